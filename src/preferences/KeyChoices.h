#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/ProgramFolder.h"
#include "boards/ShortcutKeys.h"

namespace vuvudi {

// The rules of the two shortcut editors: which letters a letter picker offers and
// which keys a reset gives. Commands are numbered 0..7 as in ShortcutKeys.
struct KeyChoices {
    using Keys = std::array<std::string, ShortcutKeys::kCommands>;
    // Indexed by letter, A = 0 .. Z = 25.
    using Letters = std::array<bool, 26>;

    // The commands each board answers.
    static const std::array<int, 8> kCommands75;
    static const std::array<int, 6> kCommands90;
    // Check Winning Card and Show Options: only the 75-number board answers them.
    static const std::array<int, 2> kOnlyOn75;

    // The keys "Reset All Shortcuts" gives. The 90-number board's reset leaves the two
    // commands it does not answer alone (empty here).
    static const Keys kResetKeys75;
    static const Keys kResetKeys90;

    // The letter a key stands for (0..25) when it is exactly one capital, else -1.
    static int letterOf(const std::string& key);
    // The letters that `commands` hold.
    static Letters held(const Keys& keys, std::span<const int> commands);
    // The letters that the files of `commands` hold now; a file without a key holds none.
    static Letters heldInFiles(const ProgramFolder& folder, std::span<const int> commands);
    static Letters either(const Letters& a, const Letters& b);

    // The keys after the 90-number board's reset. Each of its six commands takes its
    // default key, unless the other board's commands hold that letter (`heldElsewhere`):
    // then it keeps its key, or, when that key is no letter or clashes with a key held
    // by another command or elsewhere, takes the first letter from A that nobody holds.
    // Keys of the commands the board does not answer are returned as they came.
    static Keys reset90(const Keys& current, const Letters& heldElsewhere);
};

}  // namespace vuvudi
