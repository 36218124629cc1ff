#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogicSupport.h"
#include "vuvudi75/BoardSettings.h"
#include "boards/ShortcutKeys.h"

namespace vuvudi {
namespace {

using Labels = std::array<std::string, 4>;

TEST(BoardSettingsFiles, ScreenElementsKeepTheBuiltInValueForMissingOrUnknownItems) {
    const struct {
        const char* name;
        const char* content;  // nullptr: no file
        Labels expected;
    } cases[] = {
        {"valid", "OFF\r\nON\r\nOFF\r\nON\r\n", {"OFF", "ON", "OFF", "ON"}},
        {"missing", nullptr, {"ON", "ON", "ON", "ON"}},
        {"empty", "", {"ON", "ON", "ON", "ON"}},
        {"garbage", "Top Toolbar\r\n\x01\xff\r\nyes\r\nOFF\r\n", {"ON", "ON", "ON", "OFF"}},
        {"lower case", "off\r\non\r\nOFF\r\nOFF\r\n", {"ON", "ON", "OFF", "OFF"}},
        {"two on a line shift the rest", "ON,OFF\r\nOFF\r\nON\r\n", {"ON", "OFF", "OFF", "ON"}},
        {"short", "OFF\r\nON\r\n", {"OFF", "ON", "ON", "ON"}},
        {"extra items ignored", "OFF\r\nOFF\r\nOFF\r\nOFF\r\nON\r\n", {"OFF", "OFF", "OFF", "OFF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder temp;
        std::filesystem::create_directories(temp.path() / "ResourceFiles");  // installed with the program
        if (c.content) temp.write("ResourceFiles/CustomizeSettings.txt", c.content);
        ProgramFolder folder(temp.path());
        BoardSettings s;
        s.LoadCustomSettings(folder);
        EXPECT_EQ(s.ControlLabel, c.expected);
        // what was read is what the exit writes: never an element's name
        ASSERT_TRUE(s.SaveCustomSettings(folder));
        std::string written;
        for (const auto& v : c.expected) written += v + "\r\n";
        EXPECT_EQ(temp.read("ResourceFiles/CustomizeSettings.txt"), written);
    }
}

TEST(BoardSettingsFiles, LayoutAndColourTakeTheLastKnownItem) {
    const struct {
        const char* content;
        const char* mode;
        const char* colour;
    } cases[] = {
        {"Big\r\n", "Big", "COLOR"},
        {"", "Normal", "COLOR"},
        {"big\r\n", "Normal", "COLOR"},
        {"GREY\r\n", "Normal", "GREY"},
        {"grey\r\n", "Normal", "COLOR"},
        {"Normal,Big\r\n", "Big", "COLOR"},
        {"COLOR\r\nGREY\r\n", "Normal", "GREY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        test::TempFolder temp;
        temp.write("ResourceFiles/NumberMode.txt", c.content);
        temp.write("ResourceFiles/ColorStatus.txt", c.content);
        ProgramFolder folder(temp.path());
        BoardSettings s;
        s.LoadNumberMode(folder);
        s.LoadColorStatus(folder);
        EXPECT_EQ(s.NumberModeTXT, c.mode);
        EXPECT_EQ(s.ColorModeTXT, c.colour);
        ASSERT_TRUE(s.SaveNumberMode(folder) && s.SaveColorStatus(folder));
        EXPECT_EQ(temp.read("ResourceFiles/NumberMode.txt"), std::string(c.mode) + "\r\n");
        EXPECT_EQ(temp.read("ResourceFiles/ColorStatus.txt"), std::string(c.colour) + "\r\n");
    }
}

// A key file is edited by hand at times: only a letter becomes the key (upper-cased),
// and anything else leaves the key in force, so every key names a key picture.
TEST(ShortcutFiles, OnlyALetterReadFromTheFileBecomesTheKey) {
    const struct {
        const char* content;  // nullptr: no file
        const char* key;      // the repeat command's design key is G
    } cases[] = {
        {"X\r\n", "X"},     {"C,D\r\n", "D"},       {"C\r\nD\r\n", "D"},
        {"x\r\n", "X"},     {" k \n", "K"},         {"\"Y\"\r\n", "Y"},
        {"X\r\n\r\n", "X"}, {"X,YZ\r\n", "X"},      {"\r\n", "G"},
        {"", "G"},          {nullptr, "G"},         {"CD\r\n", "G"},
        {"7\r\n", "G"},     {"..\\..\\x\r\n", "G"}, {"\xc4\r\n", "G"},
        {"A.bmp\r\n", "G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        test::TempFolder temp;
        const std::string file = "ResourceFiles/KeyboardShortCuts/RepeatNumberShortcut.txt";
        std::filesystem::create_directories(temp.path() / "ResourceFiles/KeyboardShortCuts");
        if (c.content) temp.write(file, c.content);
        ProgramFolder folder(temp.path());
        ShortcutKeys keys;
        keys.load(folder, ShortcutKeys::RepeatNumber);
        EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::RepeatNumber], c.key);
        // the save writes the key in force, one line ended by CR LF
        ASSERT_TRUE(keys.save(folder, ShortcutKeys::RepeatNumber));
        EXPECT_EQ(temp.read(file), std::string(c.key) + "\r\n");
    }
}

TEST(ShortcutFiles, AnEmptyKeyIsNeverWrittenAndAnUnwritableFileIsReported) {
    test::TempFolder temp;
    std::filesystem::create_directories(temp.path() / "ResourceFiles/KeyboardShortCuts");
    temp.write("ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt", "K\r\n");
    ProgramFolder folder(temp.path());
    ShortcutKeys keys;
    keys.ShortCutTXT[ShortcutKeys::CallANumber] = "";
    EXPECT_TRUE(keys.save(folder, ShortcutKeys::CallANumber));
    EXPECT_EQ(temp.read("ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt"), "K\r\n");
    // a folder where the file should be: the write fails and says so
    std::filesystem::create_directories(temp.path() /
                                        "ResourceFiles/KeyboardShortCuts/ResetGameShortcut.txt");
    EXPECT_FALSE(keys.save(folder, ShortcutKeys::ResetGame));
}

TEST(ShortcutFiles, DispatchTakesTheFirstCommandByTheKeysFirstCharacter) {
    ShortcutKeys keys;
    const std::pair<int, int> defaults[] = {{'C', 0}, {'G', 1}, {'R', 2}, {'A', 3},  {'O', 4},
                                            {'M', 5}, {'S', 6}, {'V', 7}, {'Z', -1}, {'c', -1}};
    for (const auto& [code, command] : defaults) EXPECT_EQ(keys.commandForKey(code), command) << char(code);
    keys.ShortCutTXT[ShortcutKeys::ShowOptions] = "O";  // same key as Check Winning Card: the first wins
    EXPECT_EQ(keys.commandForKey('O'), ShortcutKeys::CheckWinningCard);
    keys.ShortCutTXT[ShortcutKeys::CheckWinningCard] = "";  // a command without a key is passed over
    EXPECT_EQ(keys.commandForKey('O'), ShortcutKeys::ShowOptions);
    keys.ShortCutTXT.fill("");
    EXPECT_EQ(keys.commandForKey(0), -1);  // no key code ever matches an empty key
    EXPECT_EQ(keys.commandForKey('C'), -1);
}

// Only a key, a single upper-case letter, names a picture in the key folders.
TEST(ShortcutFiles, OnlyAKeyNamesAPicture) {
    test::TempFolder temp;
    ProgramFolder folder(temp.path());
    const auto icon = ShortcutKeys::keyIcon(folder, "C");
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(*icon, temp.path() / "ResourceFiles/KeyboardShortCuts/C.bmp");
    EXPECT_TRUE(ShortcutKeys::keyTile(folder, "Z").has_value());
    for (const char* key : {"..\\..\\secret", "../x", "C:\\x", "a/b", "", "c", "CD", "7", "A.bmp"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(ShortcutKeys::keyIcon(folder, key).has_value());
        EXPECT_FALSE(ShortcutKeys::keyTile(folder, key).has_value());
    }
}

}  // namespace
}  // namespace vuvudi
