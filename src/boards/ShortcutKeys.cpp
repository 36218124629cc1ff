#include "boards/ShortcutKeys.h"

#include "platform/TextFiles.h"

namespace vuvudi {

const std::array<const char*, ShortcutKeys::kCommands> ShortcutKeys::kFileStems = {
    "CallNumber", "RepeatNumber", "OpenPattern", "ResetGame",
    "CheckCard",  "ShowOptions",  "AutoCallON",  "AutoCallOFF"};
const std::array<const char*, ShortcutKeys::kCommands> ShortcutKeys::kDesignKeys = {"C", "G", "R", "A",
                                                                                    "O", "M", "S", "V"};

const std::array<int, ShortcutKeys::kCommands> ShortcutKeys::kAllCommands = {0, 1, 2, 3, 4, 5, 6, 7};

std::string ShortcutKeys::filePath(int command) {
    return std::string("\\ResourceFiles\\KeyboardShortCuts\\") + kFileStems[command] + "Shortcut.txt";
}

std::optional<std::string> ShortcutKeys::acceptedKey(std::string_view text) {
    if (text.size() != 1) return std::nullopt;
    const char c = text[0];
    if (c >= 'A' && c <= 'Z') return std::string(1, c);
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
    return std::nullopt;
}

std::string ShortcutKeys::keyFromFile(std::string_view content, std::string inForce) {
    for (const std::string& item : ItemReader::parse(content))
        if (auto key = acceptedKey(item)) inForce = std::move(*key);
    return inForce;
}

namespace {

bool isKey(const std::string& key) {
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace

std::optional<std::filesystem::path> ShortcutKeys::keyIcon(const ProgramFolder& folder,
                                                           const std::string& key) {
    if (!isKey(key)) return std::nullopt;
    return folder.path("\\ResourceFiles\\KeyboardShortCuts\\" + key + ".bmp");
}

std::optional<std::filesystem::path> ShortcutKeys::keyTile(const ProgramFolder& folder,
                                                           const std::string& key) {
    if (!isKey(key)) return std::nullopt;
    return folder.path("\\ResourceFiles\\KeyboardShortCuts\\BIG\\" + key + ".bmp");
}

void ShortcutKeys::load(const ProgramFolder& folder, int command) {
    if (const auto content = readWholeFile(folder.path(filePath(command))))
        ShortCutTXT[command] = keyFromFile(*content, ShortCutTXT[command]);
    fileKey_[command] = ShortCutTXT[command];
    assigned_[command] = false;
}

bool ShortcutKeys::save(const ProgramFolder& folder, int command) {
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

std::optional<std::string> ShortcutKeys::keyInFile(const ProgramFolder& folder, int command) {
    const auto content = readWholeFile(folder.path(filePath(command)));
    if (!content) return std::nullopt;
    std::string key = keyFromFile(*content, "");
    if (key.empty()) return std::nullopt;
    return key;
}

bool ShortcutKeys::takeNewerKeysFromFiles(const ProgramFolder& folder, std::span<const int> commands) {
    bool any = false;
    for (const int command : commands) {
        if (changedSinceFile(command)) continue;
        const auto key = keyInFile(folder, command);
        if (!key || *key == ShortCutTXT[command]) continue;
        bool held = false;
        for (const int other : commands) held = held || (other != command && ShortCutTXT[other] == *key);
        if (held) continue;
        ShortCutTXT[command] = *key;
        fileKey_[command] = *key;
        any = true;
    }
    return any;
}

int ShortcutKeys::commandForKey(int keyCode) const {
    for (int n = 0; n < kCommands; ++n) {
        const std::string& key = ShortCutTXT[n];
        if (!key.empty() && static_cast<unsigned char>(key[0]) == keyCode) return n;
    }
    return -1;
}

int ShortcutKeys::commandForKey(int keyCode, std::span<const int> commands) const {
    for (int n : commands) {
        const std::string& key = ShortCutTXT[n];
        if (!key.empty() && static_cast<unsigned char>(key[0]) == keyCode) return n;
    }
    return -1;
}

}  // namespace vuvudi
