#pragma once

#include <string>

#include "support/WindowSupport.h"
#include "boards/ShortcutKeys.h"

namespace vuvudi::test {

inline std::string keyFile(int command) {
    return std::string("ResourceFiles/KeyboardShortCuts/") + ShortcutKeys::kFileStems[command] +
           "Shortcut.txt";
}

// The path of a key's icon or tile as the program folder names it.
inline QString keyIconPath(TestServices& t, char key) {
    return QString::fromStdString(
        t.installed.folder()
            .path(std::string("\\ResourceFiles\\KeyboardShortCuts\\") + key + ".bmp")
            .string());
}
inline QString keyTilePath(TestServices& t, char key) {
    return QString::fromStdString(
        t.installed.folder()
            .path(std::string("\\ResourceFiles\\KeyboardShortCuts\\Big\\") + key + ".bmp")
            .string());
}

// What the eight key files hold, one letter each ('-' when a file holds no key line).
inline std::string keyFiles(TestServices& t) {
    std::string keys;
    for (int n = 0; n < ShortcutKeys::kCommands; ++n) {
        const std::string content = t.files().read(keyFile(n));
        keys += content.size() == 3 && content.substr(1) == "\r\n" ? content[0] : '-';
    }
    return keys;
}

}  // namespace vuvudi::test
