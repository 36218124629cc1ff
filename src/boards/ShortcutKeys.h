#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "boards/BoardCommands.h"
#include "platform/ProgramFolder.h"

namespace vuvudi {

// The eight board commands that take a shortcut key, the files that keep their keys
// between runs, and the keys one board holds.
//
// A key is one upper-case letter A to Z. A key file is edited by hand at times, and
// its text names the key's pictures, so the reader takes a letter of any case and
// nothing else: any other text (an empty line, several characters, a digit, a path)
// leaves the key in force as it was.
//
// Both boards read and write the same eight files, and a board may hold keys it read
// long ago. Before a board writes, it settles what it holds with what the files hold
// now (settleWithFiles), so that neither board undoes the other's change and no
// letter ever ends on two commands, in a board or in the files.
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
    // Indexed by letter, A = 0 .. Z = 25.
    using Letters = std::array<bool, 26>;

    // "\ResourceFiles\KeyboardShortCuts\<stem>Shortcut.txt"
    static const std::array<const char*, kCommands> kFileStems;
    // The keys every board starts from before it reads the files.
    static const std::array<const char*, kCommands> kDesignKeys;
    // The keys "Reset All Shortcuts" gives.
    static const std::array<const char*, kCommands> kResetKeys;
    static std::string filePath(int command);

    // The key a text stands for: a single letter, upper-cased; nullopt for any other text.
    static std::optional<std::string> acceptedKey(std::string_view text);
    // The key after reading a key file's content over the key in force: every item
    // that is a letter replaces the key, so the last such item counts.
    static std::string keyFromFile(std::string_view content, std::string inForce);
    // The letter a key stands for (0..25) when it is exactly one capital, else -1.
    static int letterOf(const std::string& key);
    // The key of a letter 0..25, as letterOf reads it back.
    static std::string keyOf(int letter);

    // The small and the large picture of a key; nullopt for a text that is not a key.
    static std::optional<std::filesystem::path> keyIcon(const ProgramFolder& folder, const std::string& key);
    static std::optional<std::filesystem::path> keyTile(const ProgramFolder& folder, const std::string& key);

    // The key a command's file stands for now, as a board loading afresh would read
    // it: the file's letter, or the command's design letter when the file holds none
    // (empty, missing, unreadable, other text).
    static std::string keyOnFile(const ProgramFolder& folder, int command);

    // The keys of the board that answers `board`.
    explicit ShortcutKeys(const BoardCommands& board = BoardCommands::k75) : board_(&board) {}
    const BoardCommands& board() const { return *board_; }

    // ShortCutTXT1 .. ShortCutTXT8; an empty key answers no key press. A board keeps
    // the keys of the commands it does not answer but never reads, writes or tests them.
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

    // Settles the board's keys with the files as they are now. A key not changed here
    // since its file was read takes the file's newer key. A key changed here stays.
    // Where either would put one letter on two commands, the command that would take
    // a letter held already keeps its own, or takes the first free letter from A; the
    // keys of the commands this board does not answer, and of a command whose key
    // here is empty, are the files' and are never moved. True when a key changed.
    bool settleWithFiles(const ProgramFolder& folder);
    // Gives the board's commands their reset keys; a reset key that the files give to
    // a command this board does not answer is not taken: that command keeps its key,
    // or takes the first free letter from A.
    void reset(const ProgramFolder& folder);
    // The letters a letter picker may not offer: those the board's commands hold, and
    // those the files give to the commands it does not answer.
    Letters lettersInUse(const ProgramFolder& folder) const;

    // The board's command whose key starts with the character of `keyCode` (the code
    // of the pressed key: the upper-case letter for a letter key), the first in
    // dispatch order; -1 for none. A command without a key is passed over.
    int commandForKey(int keyCode) const;

private:
    const BoardCommands* board_;
    // Each key as its file held it when last read or written, and whether it was given since.
    std::array<std::string, kCommands> fileKey_ = ShortCutTXT;
    std::array<bool, kCommands> assigned_{};
};

}  // namespace vuvudi
