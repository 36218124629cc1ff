#pragma once

#include <QTest>
#include <QWidget>
#include <string>

#include "boards/ShortcutKeys.h"
#include "support/WindowSupport.h"

namespace vuvudi::test {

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

// The letter each key file stands for, read as a board reads it: the last letter in
// the file, else (no letter, no file) the command's design letter.
inline std::string lettersOnFiles(TestServices& t) {
    std::string letters;
    for (int n = 0; n < ShortcutKeys::kCommands; ++n) {
        const std::string file = keyFile(n);
        const std::string content = t.files().exists(file) ? t.files().read(file) : "";
        letters += ShortcutKeys::keyFromFile(content, ShortcutKeys::kDesignKeys[n]);
    }
    return letters;
}

// A board's eight keys, one character each ('-' for an empty key).
inline std::string boardKeys(const ShortcutKeys& keys) {
    std::string letters;
    for (const auto& k : keys.ShortCutTXT) letters += k.empty() ? '-' : k[0];
    return letters;
}

// Whether every character is a capital letter that no other character repeats.
inline bool distinctLetters(const std::string& letters) {
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters[i] < 'A' || letters[i] > 'Z' || letters.find(letters[i], i + 1) != std::string::npos)
            return false;
    return true;
}

// A click where the caller points: the control shown on top there takes it.
inline void clickAt(QWidget& window, QPoint at) {
    QWidget* target = window.childAt(at);
    if (!target) target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
}

}  // namespace vuvudi::test
