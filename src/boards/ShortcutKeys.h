#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ProgramFolder.h"

namespace vuvudi {

// The eight board commands that take a shortcut key, in dispatch order, and the
// files that keep their keys between runs.
//
// A key is one upper-case letter A to Z. A key file is edited by hand at times, and
// its text names the key's pictures, so the reader takes a letter of any case and
// nothing else: any other text (an empty line, several characters, a digit, a path)
// leaves the key in force as it was.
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

    // The key a text stands for: a single letter, upper-cased; nullopt for any other text.
    static std::optional<std::string> acceptedKey(std::string_view text);
    // The key after reading a key file's content over the key in force: every item
    // that is a letter replaces the key, so the last such item counts.
    static std::string keyFromFile(std::string_view content, std::string inForce);

    // The small and the large picture of a key; nullopt for a text that is not a key.
    static std::optional<std::filesystem::path> keyIcon(const ProgramFolder& folder, const std::string& key);
    static std::optional<std::filesystem::path> keyTile(const ProgramFolder& folder, const std::string& key);

    // ShortCutTXT1 .. ShortCutTXT8; an empty key answers no key press.
    std::array<std::string, kCommands> ShortCutTXT{"C", "G", "R", "A", "O", "M", "S", "V"};
    // Whether a command's key changed since its file was last read or written: given
    // by assign, or other than the key the file held then.
    bool changedSinceFile(int command) const;

    // Reads one command's file (keyFromFile); a missing or unreadable file leaves the
    // key as it was.
    void load(const ProgramFolder& folder, int command);
    // Writes one command's key as one line; an empty key writes nothing. False when
    // the file could not be written.
    bool save(const ProgramFolder& folder, int command);
    // Gives a command a new key (the shortcut editor's choice or reset).
    void assign(int command, std::string key);

    // The key a command's file holds now, if it holds one.
    static std::optional<std::string> keyInFile(const ProgramFolder& folder, int command);
    // The two boards share the key files. Before writing them, each of `commands`
    // whose key did not change here since its file was read takes the key the file
    // now holds, so a change the other board saved meanwhile is kept, not undone.
    // A file key that another of `commands` holds here is left alone: one letter
    // never reaches two commands. True when a key changed.
    bool takeNewerKeysFromFiles(const ProgramFolder& folder, std::span<const int> commands);
    // All eight commands, in dispatch order.
    static const std::array<int, kCommands> kAllCommands;

    // The command whose key starts with the character of `keyCode` (the code of the
    // pressed key: the upper-case letter for a letter key), the first in dispatch
    // order; -1 for none. A command without a key is passed over.
    int commandForKey(int keyCode) const;
    // The same among `commands` only, in their order: a board that offers fewer commands.
    int commandForKey(int keyCode, std::span<const int> commands) const;

private:
    // Each key as its file held it when last read or written, and whether it was given since.
    std::array<std::string, kCommands> fileKey_ = ShortCutTXT;
    std::array<bool, kCommands> assigned_{};
};

}  // namespace vuvudi
