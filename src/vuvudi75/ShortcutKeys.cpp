/*
 * Keeps the shortcut key of each of the eight board commands. Each command's key lives in its own
 * file named from kFileStems. load takes the file's last item, and save writes the key as one
 * line. commandForKey maps a key press to the first command holding that key. Key pictures are
 * looked up only for single letters.
 */
#include "vuvudi75/ShortcutKeys.h"

#include "platform/TextFiles.h"

namespace vuvudi {

// Listed in Command order, since filePath indexes it by command number.
const std::array<const char*, ShortcutKeys::kCommands> ShortcutKeys::kFileStems = {
    "CallNumber", "RepeatNumber", "OpenPattern", "ResetGame",
    "CheckCard",  "ShowOptions",  "AutoCallON",  "AutoCallOFF"};
const std::array<const char*, ShortcutKeys::kCommands> ShortcutKeys::kDesignKeys = {"C", "G", "R", "A",
                                                                                    "O", "M", "S", "V"};

std::string ShortcutKeys::filePath(int command) {
    // Command 0 gives "\ResourceFiles\KeyboardShortCuts\CallNumberShortcut.txt".
    return std::string("\\ResourceFiles\\KeyboardShortCuts\\") + kFileStems[command] + "Shortcut.txt";
}

namespace {

// The key folders hold one picture per letter A to Z (found in either case), so no
// other key text becomes a picture path.
bool isKeyLetter(const std::string& key) {
    // Exactly one ASCII letter passes; an empty key or a text such as "F1" does not.
    return key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= 'a' && key[0] <= 'z'));
}

}  // namespace

std::optional<std::filesystem::path> ShortcutKeys::keyIcon(const ProgramFolder& folder,
                                                           const std::string& key) {
    if (!isKeyLetter(key)) return std::nullopt;
    return folder.fileIn("\\ResourceFiles\\KeyboardShortCuts\\", key, ".bmp");
}

std::optional<std::filesystem::path> ShortcutKeys::keyTile(const ProgramFolder& folder,
                                                           const std::string& key) {
    if (!isKeyLetter(key)) return std::nullopt;
    return folder.fileIn("\\ResourceFiles\\KeyboardShortCuts\\BIG\\", key, ".bmp");
}

void ShortcutKeys::load(const ProgramFolder& folder, int command) {
    const auto items = ItemReader::read(folder.path(filePath(command)));
    // When the file cannot be read or holds no items, the key stays as it was.
    if (items && !items->empty()) ShortCutTXT[command] = items->back();
}

bool ShortcutKeys::save(const ProgramFolder& folder, int command) const {
    // An empty key leaves the file untouched and counts as success.
    if (ShortCutTXT[command].empty()) return true;
    return LineWriter::write(folder.path(filePath(command)), {ShortCutTXT[command]});
}

int ShortcutKeys::commandForKey(int keyCode) const {
    for (int n = 0; n < kCommands; ++n) {
        const std::string& key = ShortCutTXT[n];
        // Only the key's first character is compared, read as unsigned char so a byte above 127
        // does not become negative.
        if (!key.empty() && static_cast<unsigned char>(key[0]) == keyCode) return n;
    }
    return -1;
}

}  // namespace vuvudi
