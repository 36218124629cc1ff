#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ProgramFolder.h"

namespace vuvudi {

// The eight board commands that take a shortcut key, in dispatch order, and the
// files that keep their keys between runs.
struct ShortcutKeys {
    static constexpr int kCommands = 8;
    enum Command {
        CallANumber = 0,
        RepeatNumber,
        OpenPatternMenu,
        ResetGame,
        CheckWinningCard,
        ShowOptions,
        AutoCallOn,
        AutoCallOff,
    };
    // "\ResourceFiles\KeyboardShortCuts\<stem>Shortcut.txt"
    static const std::array<const char*, kCommands> kFileStems;
    static const std::array<const char*, kCommands> kDesignKeys;
    static std::string filePath(int command);
    // The small and the large picture of a key. A key read from a hand-edited file
    // names a picture only when it is one letter A to Z (nullopt otherwise).
    static std::optional<std::filesystem::path> keyIcon(const ProgramFolder& folder, const std::string& key);
    static std::optional<std::filesystem::path> keyTile(const ProgramFolder& folder, const std::string& key);

    // ShortCutTXT1 .. ShortCutTXT8; an empty key answers no key press.
    std::array<std::string, kCommands> ShortCutTXT{"C", "G", "R", "A", "O", "M", "S", "V"};

    // Reads one command's file: every item replaces the key, so the last one counts;
    // a missing or empty file leaves the key as it was.
    void load(const ProgramFolder& folder, int command);
    // Writes one command's key as one line; an empty key writes nothing. False when
    // the file could not be written.
    bool save(const ProgramFolder& folder, int command) const;

    // The command whose key starts with the character of `keyCode` (the upper-case
    // letter or digit code of the pressed key), the first in dispatch order; -1 for none.
    int commandForKey(int keyCode) const;
};

}  // namespace vuvudi
