/*
 * Turns keys into letter sets, so a picker can hide letters already held in memory or in key
 * files. It also computes the 90-number board's reset in two passes: defaults first, then
 * replacements for commands whose default letter is held elsewhere.
 */
#include "preferences/KeyChoices.h"

namespace vuvudi {

const std::array<int, 8> KeyChoices::kCommands75 = {0, 1, 2, 3, 4, 5, 6, 7};
const std::array<int, 6> KeyChoices::kCommands90 = {ShortcutKeys::CallANumber,     ShortcutKeys::RepeatNumber,
                                                    ShortcutKeys::OpenPatternMenu, ShortcutKeys::ResetGame,
                                                    ShortcutKeys::AutoCallOn,      ShortcutKeys::AutoCallOff};
const std::array<int, 2> KeyChoices::kOnlyOn75 = {ShortcutKeys::CheckWinningCard, ShortcutKeys::ShowOptions};

const KeyChoices::Keys KeyChoices::kResetKeys75 = {"C", "N", "P", "R", "W", "O", "A", "F"};
// The empty keys sit at the two commands reset90 never loops over.
const KeyChoices::Keys KeyChoices::kResetKeys90 = {"C", "N", "P", "R", "", "", "A", "F"};

int KeyChoices::letterOf(const std::string& key) {
    // "Q" gives 16, while "q" or "AB" gives -1, so such keys mark no letter.
    if (key.size() != 1 || key[0] < 'A' || key[0] > 'Z') return -1;
    return key[0] - 'A';
}

KeyChoices::Letters KeyChoices::held(const Keys& keys, std::span<const int> commands) {
    Letters letters{};
    // Each command indexes keys, so it must be below ShortcutKeys::kCommands.
    for (const int command : commands)
        if (const int letter = letterOf(keys[command]); letter >= 0) letters[letter] = true;
    return letters;
}

KeyChoices::Letters KeyChoices::heldInFiles(const ProgramFolder& folder, std::span<const int> commands) {
    Letters letters{};
    for (const int command : commands)
        if (const auto key = ShortcutKeys::keyInFile(folder, command))
            if (const int letter = letterOf(*key); letter >= 0) letters[letter] = true;
    return letters;
}

KeyChoices::Letters KeyChoices::either(const Letters& a, const Letters& b) {
    Letters letters{};
    for (size_t k = 0; k < letters.size(); ++k) letters[k] = a[k] || b[k];
    return letters;
}

// Example: with only C held elsewhere, the five other commands take their defaults, A among them.
// The command whose default is C then keeps its key if that is a free letter, and otherwise takes
// B, the first letter not taken.
KeyChoices::Keys KeyChoices::reset90(const Keys& current, const Letters& heldElsewhere) {
    Keys keys = current;
    std::array<bool, ShortcutKeys::kCommands> blocked{};
    Letters taken = heldElsewhere;
    // First every default that is free, so a kept key never takes a default's place.
    for (const int command : kCommands90) {
        const int letter = letterOf(kResetKeys90[command]);
        blocked[command] = heldElsewhere[letter];
        if (blocked[command]) continue;
        keys[command] = kResetKeys90[command];
        taken[letter] = true;
    }
    for (const int command : kCommands90) {
        if (!blocked[command]) continue;
        int letter = letterOf(current[command]);
        // A kept key must also be clear of the defaults given in the first pass and of keys kept
        // earlier in this loop.
        if (letter < 0 || taken[letter]) {
            letter = 0;
            while (letter < 26 && taken[letter]) ++letter;
        }
        if (letter == 26) continue;  // 26 letters for eight commands: never
        keys[command] = std::string(1, static_cast<char>('A' + letter));
        taken[letter] = true;
    }
    return keys;
}

}  // namespace vuvudi
