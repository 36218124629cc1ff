/*
 * Checks how the board reads and writes its settings files. CustomizeSettings.txt holds four
 * ON/OFF lines, which in the cases here set the top bar, the letter columns' left edge, the speed
 * bar width and the number board. NumberMode.txt chooses the Normal or Big layout and
 * ColorStatus.txt the colour scheme. Each case writes its files before asking for the board,
 * because the board reads them when it loads. Exit writes the values the board holds back to these
 * files.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

// Gives the left edge, in twips, of set 1's called-letter image in the given column.
int setOneLeft(const Zavar75V3& b, int column) {
    return Form::twipsLeft(b.calledImage(1, column));
}

TEST(BoardSettings, ScreenElementsFromTheFileAreAppliedAtLoad) {
    // Each case pairs a file text with the expected state; a file with fewer than four lines, even
    // an empty one, treats the missing lines as ON, as the last two cases show.
    const struct {
        const char* content;
        bool topBar;
        int lettersLeft;
        int speedBarWidth;
        bool numberBoard;
    } cases[] = {
        {"OFF\r\nOFF\r\nOFF\r\nOFF\r\n", false, 14760, 1455, false},
        {"OFF\r\nON\r\nOFF\r\nOFF\r\n", false, 3720, 1455, false},
        {"ON\r\nOFF\r\nON\r\nON\r\n", true, 14760, 4710, true},
        {"", true, 3720, 4710, true},
        {"OFF\r\nON\r\n", false, 3720, 4710, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        test::TestServices t;
        t.files().write("ResourceFiles/CustomizeSettings.txt", c.content);
        Zavar75V3& b = t.forms().get<Zavar75V3>();
        EXPECT_EQ(Form::shown(b.TopBar), c.topBar);
        for (int col = 0; col < 5; ++col) {
            // The expected twips go through Form::px and back at 15 per pixel, so they round the
            // same way as the measured position does.
            EXPECT_EQ(setOneLeft(b, col), Form::px(c.lettersLeft) * 15);
            EXPECT_EQ(Form::twipsLeft(b.excludedImage(1, col)), Form::px(c.lettersLeft) * 15);
            if (c.lettersLeft == 14760) {
                EXPECT_GE(b.calledImage(1, col)->x(), b.width());  // parked unseen
            }
        }
        EXPECT_EQ(b.V6SpeedBar->width(), Form::px(c.speedBarWidth));
        EXPECT_EQ(Form::shown(b.NumberBoardBack), c.numberBoard);
    }
}

TEST(BoardSettings, HiddenSmallPatternStaysCutOffAfterTheBigLayout) {
    test::TestServices t;
    t.files().write("ResourceFiles/CustomizeSettings.txt", "ON\r\nON\r\nOFF\r\nON\r\n");
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    b.ShowBigNumberButton_Click();
    EXPECT_FALSE(Form::shown(b.V6SpeedBar));
    b.ShowNormalNumberButton_Click();
    EXPECT_TRUE(Form::shown(b.V6SpeedBar));
    EXPECT_EQ(b.V6SpeedBar->width(), Form::px(1455));
}

TEST(BoardSettings, SavedLayoutAndColourSchemeAreApplied) {
    test::TestServices t;
    t.files().write("ResourceFiles/NumberMode.txt", "Big\r\n");
    t.files().write("ResourceFiles/ColorStatus.txt", "GREY\r\n");
    test::standIn(t, "\\ResourceFiles\\ColorGreySettings\\SidebarGrey.jpg");
    test::standIn(t, "\\ResourceFiles\\ColorGreySettings\\GameListBackGREY.jpg");
    test::standIn(t, "\\ResourceFiles\\ColorGreySettings\\Zavar75BackGREY.jpg");
    test::standIn(t, "\\ResourceFiles\\ColorGreySettings\\Sidebarblue.jpg");
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    EXPECT_EQ(b.settings.NumberModeTXT, "Big");
    EXPECT_TRUE(Form::shown(b.NumberSidebarBIGNUMBER));
    EXPECT_TRUE(Form::shown(b.ShowOptionsBarButtonBigNumber));
    EXPECT_EQ(b.settings.ColorModeTXT, "GREY");
    const QString grey = test::shows(t, "\\ResourceFiles\\ColorGreySettings\\SidebarGrey.jpg");
    EXPECT_EQ(b.NumberSidebar->picturePath(), grey);
    EXPECT_EQ(b.NumberSidebarBIGNUMBER->picturePath(), grey);
    EXPECT_EQ(b.GameBackBanner->picturePath(),
              test::shows(t, "\\ResourceFiles\\ColorGreySettings\\GameListBackGREY.jpg"));
    EXPECT_EQ(b.backgroundPicturePath(),
              test::shows(t, "\\ResourceFiles\\ColorGreySettings\\Zavar75BackGREY.jpg"));

    // The blue background is removed before switching to colour, to show that a missing picture
    // leaves the grey one in place while the sidebar still changes.
    std::filesystem::remove(t.installed.folder().path("\\ResourceFiles\\ColorGreySettings\\Zavar75Backblue.jpg"));
    b.settings.ColorModeTXT = "COLOR";  // as the Customize Screen window does
    b.MakeItCOLOR();
    EXPECT_EQ(b.NumberSidebar->picturePath(),
              test::shows(t, "\\ResourceFiles\\ColorGreySettings\\Sidebarblue.jpg"));
    // a missing background keeps the one shown before
    EXPECT_EQ(b.backgroundPicturePath(),
              test::shows(t, "\\ResourceFiles\\ColorGreySettings\\Zavar75BackGREY.jpg"));
}

// Lower-case "big" and "grey" are not recognised, so the board keeps Normal and COLOR; the empty
// customize file reads as all ON, and exit writes all four lines back in full.
TEST(BoardSettings, UnknownTextsChangeNothingAndTheBuiltInValuesAreWrittenBack) {
    test::TestServices t;
    t.files().write("ResourceFiles/CustomizeSettings.txt", "");
    t.files().write("ResourceFiles/NumberMode.txt", "big\r\n");
    t.files().write("ResourceFiles/ColorStatus.txt", "grey\r\n");
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    EXPECT_EQ(b.settings.NumberModeTXT, "Normal");
    EXPECT_TRUE(Form::shown(b.NumberSidebar));
    EXPECT_EQ(b.settings.ColorModeTXT, "COLOR");
    b.ExitButton_Click();
    EXPECT_EQ(t.files().read("ResourceFiles/CustomizeSettings.txt"), "ON\r\nON\r\nON\r\nON\r\n");
    EXPECT_EQ(t.files().read("ResourceFiles/NumberMode.txt"), "Normal\r\n");
    EXPECT_EQ(t.files().read("ResourceFiles/ColorStatus.txt"), "COLOR\r\n");
}

// Exit writes the labels, layout, colour and shortcut texts as the board holds them; shortcut 0
// goes to CallNumberShortcut.txt, and once entry 7 is emptied the AutoCallOFF file must stay byte
// for byte as it was.
TEST(BoardSettings, ExitWritesWhatTheBoardHolds) {
    test::TestServices t;
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    b.settings.ControlLabel = {"OFF", "ON", "ON", "OFF"};
    b.ShowBigNumberButton_Click();
    b.settings.ColorModeTXT = "GREY";
    b.shortcuts.ShortCutTXT[0] = "X";
    b.shortcuts.ShortCutTXT[7] = "";
    const std::string offBefore = t.files().read("ResourceFiles/KeyboardShortCuts/AutoCallOFFShortcut.txt");
    b.ExitButton_Click();
    EXPECT_EQ(t.files().read("ResourceFiles/CustomizeSettings.txt"), "OFF\r\nON\r\nON\r\nOFF\r\n");
    EXPECT_EQ(t.files().read("ResourceFiles/NumberMode.txt"), "Big\r\n");
    EXPECT_EQ(t.files().read("ResourceFiles/ColorStatus.txt"), "GREY\r\n");
    EXPECT_EQ(t.files().read("ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt"), "X\r\n");
    EXPECT_EQ(t.files().read("ResourceFiles/KeyboardShortCuts/AutoCallOFFShortcut.txt"), offBefore);
}

}  // namespace
}  // namespace vuvudi
