#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogicSupport.h"
#include "vuvudi75/BoardSettings.h"
#include "vuvudi75/ShortcutKeys.h"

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

TEST(ShortcutFiles, TheLastItemIsTheKeyAndAnEmptyKeyIsNeverWritten) {
    const struct {
        const char* content;  // nullptr: no file
        const char* key;
    } cases[] = {{"X\r\n", "X"}, {"C,D\r\n", "D"}, {"C\r\nD\r\n", "D"}, {"\r\n", ""},    {"C\r\n\r\n", ""},
                 {"", "C"},      {nullptr, "C"},   {"c\r\n", "c"},      {"CD\r\n", "CD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        test::TempFolder temp;
        const std::string file = "ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt";
        std::filesystem::create_directories(temp.path() / "ResourceFiles/KeyboardShortCuts");
        if (c.content) temp.write(file, c.content);
        ProgramFolder folder(temp.path());
        ShortcutKeys keys;
        keys.load(folder, ShortcutKeys::CallANumber);
        EXPECT_EQ(keys.ShortCutTXT[0], c.key);
        ASSERT_TRUE(keys.save(folder, ShortcutKeys::CallANumber));
        if (std::string(c.key).empty())
            EXPECT_EQ(temp.read(file), c.content);  // left as it was
        else
            EXPECT_EQ(temp.read(file), std::string(c.key) + "\r\n");
    }
}

TEST(ShortcutFiles, DispatchTakesTheFirstCommandByTheKeysFirstCharacter) {
    ShortcutKeys keys;
    EXPECT_EQ(keys.commandForKey('C'), ShortcutKeys::CallANumber);
    EXPECT_EQ(keys.commandForKey('V'), ShortcutKeys::AutoCallOff);
    EXPECT_EQ(keys.commandForKey('Z'), -1);
    keys.ShortCutTXT[5] = "O";  // same key as command 5: the smaller number wins
    EXPECT_EQ(keys.commandForKey('O'), ShortcutKeys::CheckWinningCard);
    keys.ShortCutTXT[0] = "CD";
    EXPECT_EQ(keys.commandForKey('C'), ShortcutKeys::CallANumber);
    keys.ShortCutTXT[0] = "c";  // a lower-case key answers no letter key
    EXPECT_EQ(keys.commandForKey('C'), -1);
    keys.ShortCutTXT[1] = "7";
    EXPECT_EQ(keys.commandForKey('7'), ShortcutKeys::RepeatNumber);
}

// A key read from a hand-edited file must not lead the board to a picture outside
// its key folder.
TEST(ShortcutFiles, OnlyAPlainKeyNamesAPicture) {
    test::TempFolder temp;
    ProgramFolder folder(temp.path());
    EXPECT_TRUE(ShortcutKeys::keyIcon(folder, "C").has_value());
    EXPECT_TRUE(ShortcutKeys::keyTile(folder, "C").has_value());
    for (const char* key : {"..\\..\\secret", "../x", "C:\\x", "a/b", ""}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(ShortcutKeys::keyIcon(folder, key).has_value());
        EXPECT_FALSE(ShortcutKeys::keyTile(folder, key).has_value());
    }
}

}  // namespace
}  // namespace vuvudi
