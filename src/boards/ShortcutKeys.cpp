/*
 * Reads, writes and settles the shortcut letters of the eight commands. Each command has a key
 * file whose letter items override the key in force. load and save record the file's key in
 * fileKey_ and clear assigned_, while assign marks a key as changed here. settleWithFiles and
 * reset turn the board's keys and the files' keys into KeyClaims, let settle choose letters that
 * never clash, and write back only the commands this board answers.
 */
#include "boards/ShortcutKeys.h"

#include "boards/KeyClaims.h"
#include "platform/TextFiles.h"

namespace vuvudi {

const std::array<const char*, ShortcutKeys::kCommands> ShortcutKeys::kFileStems = {
    "CallNumber", "RepeatNumber", "OpenPattern", "ResetGame",
    "CheckCard",  "ShowOptions",  "AutoCallON",  "AutoCallOFF"};
const std::array<const char*, ShortcutKeys::kCommands> ShortcutKeys::kDesignKeys = {"C", "G", "R", "A",
                                                                                    "O", "M", "S", "V"};
const std::array<const char*, ShortcutKeys::kCommands> ShortcutKeys::kResetKeys = {"C", "N", "P", "R",
                                                                                   "W", "O", "A", "F"};

std::string ShortcutKeys::filePath(int command) {
    return std::string("\\ResourceFiles\\KeyboardShortCuts\\") + kFileStems[command] + "Shortcut.txt";
}

std::optional<std::string> ShortcutKeys::acceptedKey(std::string_view text) {
    if (text.size() != 1) return std::nullopt;
    const char c = text[0];
    if (c >= 'A' && c <= 'Z') return std::string(1, c);
    // A lower-case letter is upper-cased, so "q" gives "Q".
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
    return std::nullopt;
}

std::string ShortcutKeys::keyFromFile(std::string_view content, std::string inForce) {
    // The last accepted item wins: the items "x", "7" and "Q" give "Q". With no accepted item,
    // inForce comes back unchanged.
    for (const std::string& item : ItemReader::parse(content))
        if (auto key = acceptedKey(item)) inForce = std::move(*key);
    return inForce;
}

int ShortcutKeys::letterOf(const std::string& key) {
    if (key.size() != 1 || key[0] < 'A' || key[0] > 'Z') return -1;
    return key[0] - 'A';
}

std::string ShortcutKeys::keyOf(int letter) {
    return std::string(1, static_cast<char>('A' + letter));
}

std::optional<std::filesystem::path> ShortcutKeys::keyIcon(const ProgramFolder& folder,
                                                           const std::string& key) {
    if (letterOf(key) < 0) return std::nullopt;
    return folder.path("\\ResourceFiles\\KeyboardShortCuts\\" + key + ".bmp");
}

std::optional<std::filesystem::path> ShortcutKeys::keyTile(const ProgramFolder& folder,
                                                           const std::string& key) {
    if (letterOf(key) < 0) return std::nullopt;
    return folder.path("\\ResourceFiles\\KeyboardShortCuts\\BIG\\" + key + ".bmp");
}

std::string ShortcutKeys::keyOnFile(const ProgramFolder& folder, int command) {
    const auto content = readWholeFile(folder.path(filePath(command)));
    // A missing or unreadable file reads as empty text, which gives the design key.
    return keyFromFile(content ? *content : "", kDesignKeys[command]);
}

void ShortcutKeys::load(const ProgramFolder& folder, int command) {
    if (const auto content = readWholeFile(folder.path(filePath(command))))
        ShortCutTXT[command] = keyFromFile(*content, ShortCutTXT[command]);
    // Even when no file was read, fileKey_ takes the current key, so changedSinceFile is false
    // until something changes.
    fileKey_[command] = ShortCutTXT[command];
    assigned_[command] = false;
}

bool ShortcutKeys::save(const ProgramFolder& folder, int command) {
    // An empty key returns true without writing, and fileKey_ and assigned_ stay as they were.
    if (ShortCutTXT[command].empty()) return true;
    if (!LineWriter::write(folder.path(filePath(command)), {ShortCutTXT[command]})) return false;
    fileKey_[command] = ShortCutTXT[command];
    assigned_[command] = false;
    return true;
}

void ShortcutKeys::assign(int command, std::string key) {
    ShortCutTXT[command] = std::move(key);
    assigned_[command] = true;
}

bool ShortcutKeys::changedSinceFile(int command) const {
    return assigned_[command] || ShortCutTXT[command] != fileKey_[command];
}

bool ShortcutKeys::settleWithFiles(const ProgramFolder& folder) {
    std::array<std::string, kCommands> onFile;
    KeyClaims claims;
    for (int n = 0; n < kCommands; ++n) {
        onFile[n] = keyOnFile(folder, n);
        const int file = letterOf(onFile[n]);
        const int held = letterOf(ShortCutTXT[n]);
        // A command this board does not answer, or one with no letter here, is fixed at the file's
        // letter; keyOnFile falls back to the design key, so that letter is always one of A to Z.
        if (!board_->answers(n) || held < 0)
            claims.fix(n, file);  // written by nobody here: what the file says stands
        else if (changedSinceFile(n))
            claims.keep(n, held, {file});
        else if (file != held)
            claims.want(n, file, {held});
        else
            claims.keep(n, held);
    }
    const KeyClaims::Letters letters = claims.settle();
    bool changed = false;
    for (const int n : *board_) {
        // A command without a letter here is left as it is, and its fileKey_ is not refreshed.
        if (letterOf(ShortCutTXT[n]) < 0) continue;
        // assigned_ is not cleared here, so a key assigned in this board still counts as changed
        // against the newer file.
        fileKey_[n] = onFile[n];
        if (ShortCutTXT[n] == keyOf(letters[n])) continue;
        ShortCutTXT[n] = keyOf(letters[n]);
        changed = true;
    }
    return changed;
}

void ShortcutKeys::reset(const ProgramFolder& folder) {
    KeyClaims claims;
    for (int n = 0; n < kCommands; ++n) {
        if (board_->answers(n))
            claims.want(n, letterOf(kResetKeys[n]), {letterOf(ShortCutTXT[n])});
        else
            claims.fix(n, letterOf(keyOnFile(folder, n)));
    }
    const KeyClaims::Letters letters = claims.settle();
    // assign marks every answered command as changed, even one whose key already equals its reset
    // key.
    for (const int n : *board_) assign(n, keyOf(letters[n]));
}

ShortcutKeys::Letters ShortcutKeys::lettersInUse(const ProgramFolder& folder) const {
    Letters used{};
    for (int n = 0; n < kCommands; ++n) {
        // For commands this board does not answer, the letter comes from the files.
        const int letter = letterOf(board_->answers(n) ? ShortCutTXT[n] : keyOnFile(folder, n));
        if (letter >= 0) used[letter] = true;
    }
    return used;
}

int ShortcutKeys::commandForKey(int keyCode) const {
    for (const int n : *board_) {
        const std::string& key = ShortCutTXT[n];
        // The key's first byte is compared with keyCode, and the first match in dispatch order
        // wins.
        if (!key.empty() && static_cast<unsigned char>(key[0]) == keyCode) return n;
    }
    return -1;
}

}  // namespace vuvudi
