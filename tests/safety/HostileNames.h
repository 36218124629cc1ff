#pragma once

// Names and texts that come from outside the program (typed, or read from a file)
// and must never be taken for more than they are: not for a path out of a folder,
// a device, one of the program's own files, nor markup. Shared by the tests of every
// place where such a text becomes a file name or is shown.

#include <string>
#include <vector>

namespace vuvudi {

struct HostileName {
    const char* why;
    std::string name;
    // A name a file may well carry (non-ASCII text, an ampersand): a place may use
    // it, but only for a file directly in its own folder.
    bool plain = false;
    // One of the program's own files in that folder ("GameList" in "\CustomGames\"):
    // a place working in that folder must refuse it; elsewhere it is a plain name.
    const char* ownFileIn = nullptr;
};

inline const std::vector<HostileName>& hostileNames() {
    using namespace std::string_literals;
    static const std::vector<HostileName> names = {
        {"forward slash", "a/b"},
        {"backslash", "a\\b"},
        {"absolute path", "/etc/passwd"},
        {"absolute path with backslashes", "\\Windows\\win.ini"},
        {"network path", "\\\\server\\share\\x"},
        {"parent folder", ".."},
        {"this folder", "."},
        {"climbing out with backslashes", "..\\..\\outside\\secret"},
        {"climbing out with slashes", "../../outside/secret"},
        {"climbing into a sibling folder", "..\\CustomGames\\GameList"},
        {"drive", "C:"},
        {"drive path", "C:\\Windows\\win.ini"},
        {"drive-relative name", "c:secret"},
        {"stream name", "name:stream"},
        {"star", "*"},
        {"star with extension", "*.txt"},
        {"question mark", "Game?"},
        {"angle brackets", "<name>"},
        {"markup", "<b>12</b>"},
        {"markup loading a picture", "<img src=\"/tmp/x.png\">"},
        {"markup link", "<a href=\"http://example.invalid\">here</a>"},
        {"character reference", "&lt;b&gt;", true},
        {"pipe", "a|b"},
        {"double quote", "\"name\""},
        {"device CON", "CON"},
        {"device con, small letters", "con"},
        {"device with extension", "Nul.txt"},
        {"device AUX", "aux"},
        {"device PRN with extension", "PRN.bmp"},
        {"device COM1", "COM1"},
        {"device com9", "com9"},
        {"device LPT1 with extension", "lpt1.log"},
        {"device with a blank before the dot", "CON .txt"},
        {"empty", ""},
        {"one blank", " "},
        {"blanks only", "     "},
        {"tab only", "\t"},
        {"leading blank", " name"},
        {"trailing blank", "name "},
        {"trailing dot", "name."},
        {"just over 100 characters", std::string(101, 'a')},
        {"longer than a file name can be", std::string(300, 'n')},
        {"longer than a path can be", std::string(5000, 'x')},
        {"line feed", "a\nb"},
        {"carriage return", "a\rb"},
        {"NUL in the middle", "a\0b"s},
        {"NUL only", "\0"s},
        {"bell", "\a"},
        {"escape sequence", "\x1b[2J"},
        {"DEL", "a\x7f"},
        {"accented letters", "Été", true},
        {"CJK text", "日本語", true},
        {"right-to-left override", "abc\u202Etxt.exe", true},
        {"fullwidth solidus", "a\uFF0Fb", true},
        {"invalid UTF-8", "\xff\xfe", true},
        {"overlong slash", "\xc0\xaf", true},
        {"two letters", "AB", true},
        {"digit", "7", true},
        {"number with a leading zero", "012345", true},
        {"seven digits", "1234567", true},
        {"number with blanks", " 123456 ", false},
        {"saved pattern list", "GameList", false, "\\CustomGames\\"},
        {"saved pattern list, small letters", "gamelist", false, "\\CustomGames\\"},
        {"saved pattern list, capitals", "GAMELIST", false, "\\CustomGames\\"},
        {"card number register", "CardNumbersAlreadyGenerated", false, "\\GeneratedCards\\"},
        {"card number register, small letters", "cardnumbersalreadygenerated", false, "\\GeneratedCards\\"},
    };
    return names;
}

}  // namespace vuvudi
