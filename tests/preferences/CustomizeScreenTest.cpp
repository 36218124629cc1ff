#include <gtest/gtest.h>

#include "preferences/CustomizeScreen.h"
#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

struct CustomizeScreenWindow : ::testing::Test {
    Zavar75V3& board() { return t.forms().get<Zavar75V3>(); }
    CustomizeScreen& open() {
        board().CustomizeScreenButton_Click();
        return *t.forms().find<CustomizeScreen>();
    }
    // Which panel lists each element: 'S' shown, 'H' hidden, 'B' both.
    static std::string panels(const CustomizeScreen& w) {
        std::string text;
        for (int e = 0; e < 4; ++e) {
            const bool s = Form::shown(w.shownItem(e)), h = Form::shown(w.hiddenItem(e));
            text += s && h ? 'B' : s ? 'S' : h ? 'H' : '-';
        }
        return text;
    }
    test::TestServices t;
};

TEST_F(CustomizeScreenWindow, TheBoardOpensItMirroringItsSettings) {
    board().settings.ControlLabel = {"OFF", "ON", "Small Example Pattern", "OFF"};
    CustomizeScreen& w = open();
    EXPECT_TRUE(Form::shown(&w));
    EXPECT_EQ(w.windowTitle(), "Zelpo Zavar Vuvudi - Customize Your Screen Options");
    EXPECT_EQ(panels(w), "HSBH");  // a setting that is neither ON nor OFF lists it in both
    EXPECT_TRUE(Form::shown(w.ColorModeON));
    EXPECT_FALSE(Form::shown(w.ColorModeOFF));
    // opening again only brings it up and sets the items from the board again
    board().settings.ControlLabel[0] = "ON";
    w.ColorModeON->hide();
    EXPECT_EQ(&open(), &w);
    EXPECT_EQ(panels(w), "SSBH");
    EXPECT_FALSE(Form::shown(w.ColorModeON));  // the colour pair keeps its state
}

// Each click moves its item to the other panel, writes the setting and changes the board at once.
TEST_F(CustomizeScreenWindow, EveryItemClickChangesTheBoardAtOnce) {
    Zavar75V3& b = board();
    CustomizeScreen& w = open();
    const struct {
        void (CustomizeScreen::*click)();
        int element;
        const char* label;
        const char* panels;
    } clicks[] = {
        {&CustomizeScreen::TopToolbarShow_Click, 0, "OFF", "HSSS"},
        {&CustomizeScreen::AddZavarLettersSHOW_Click, 1, "OFF", "HHSS"},
        {&CustomizeScreen::SmallPatternSHOW_Click, 2, "OFF", "HHHS"},
        {&CustomizeScreen::NumberBoardSHOW_Click, 3, "OFF", "HHHH"},
        {&CustomizeScreen::TopToolbarHIDE_Click, 0, "ON", "SHHH"},
        {&CustomizeScreen::AddZavarLettersHIDE_Click, 1, "ON", "SSHH"},
        {&CustomizeScreen::SmallPatternHIDE_Click, 2, "ON", "SSSH"},
        {&CustomizeScreen::NumberBoardHIDE_Click, 3, "ON", "SSSS"},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.panels);
        (w.*c.click)();
        EXPECT_EQ(b.settings.ControlLabel[c.element], c.label);
        EXPECT_EQ(panels(w), c.panels);
        const bool on = std::string(c.label) == "ON";
        switch (c.element) {
            case 0:
                EXPECT_EQ(Form::shown(b.TopBar), on);
                break;
            case 1:
                for (int col = 0; col < 5; ++col) {
                    EXPECT_EQ(Form::twipsLeft(b.calledImage(1, col)), on ? 3720 : 14760);
                    EXPECT_EQ(Form::twipsLeft(b.excludedImage(1, col)), on ? 3720 : 14760);
                }
                break;
            case 2:
                EXPECT_EQ(b.V6SpeedBar->width(), Form::px(on ? 4710 : 1455));
                break;
            case 3:
                EXPECT_EQ(Form::shown(b.NumberBoardBack), on);
                break;
        }
    }
}

TEST_F(CustomizeScreenWindow, TheSchemeChangesAtOnceAndOnlyTheExitPictureSavesIt) {
    Zavar75V3& b = board();
    CustomizeScreen& w = open();
    w.ColorModeON_Click();
    EXPECT_EQ(b.settings.ColorModeTXT, "GREY");
    EXPECT_TRUE(b.backgroundPicturePath().contains("Zavar75BackGREY.jpg"));
    EXPECT_TRUE(b.NumberSidebar->picturePath().contains("SidebarGrey.jpg"));
    EXPECT_FALSE(Form::shown(w.ColorModeON));
    EXPECT_TRUE(Form::shown(w.ColorModeOFF));
    w.close();  // the close box saves nothing
    test::processEvents();
    EXPECT_EQ(t.files().read("ResourceFiles/ColorStatus.txt"), "COLOR\r\n");

    CustomizeScreen& again = open();
    EXPECT_TRUE(Form::shown(again.ColorModeOFF));  // loaded from the board's scheme
    again.ColorModeOFF_Click();
    EXPECT_TRUE(b.backgroundPicturePath().contains("Zavar75Backblue.jpg"));
    again.ColorModeON_Click();
    again.ExitButton_Click();
    test::processEvents();
    EXPECT_FALSE(t.forms().find<CustomizeScreen>());
    EXPECT_EQ(t.files().read("ResourceFiles/ColorStatus.txt"), "GREY\r\n");
    EXPECT_EQ(t.files().read("ResourceFiles/CustomizeSettings.txt"), "ON\r\nON\r\nON\r\nON\r\n");
}

// The screen items reach their file at the board's exit, and the next board starts with all.
TEST_F(CustomizeScreenWindow, ChoicesComeBackWhenTheBoardStartsAgain) {
    CustomizeScreen& w = open();
    w.TopToolbarShow_Click();
    w.SmallPatternSHOW_Click();
    w.NumberBoardSHOW_Click();
    w.ColorModeON_Click();
    board().ExitButton_Click();  // the window stays open; the board writes its files
    test::processEvents();
    EXPECT_TRUE(t.forms().find<CustomizeScreen>());
    EXPECT_EQ(t.files().read("ResourceFiles/CustomizeSettings.txt"), "OFF\r\nON\r\nOFF\r\nOFF\r\n");
    EXPECT_EQ(t.files().read("ResourceFiles/ColorStatus.txt"), "GREY\r\n");

    Zavar75V3& next = board();
    EXPECT_FALSE(Form::shown(next.TopBar));
    EXPECT_FALSE(Form::shown(next.NumberBoardBack));
    EXPECT_EQ(next.V6SpeedBar->width(), Form::px(1455));
    EXPECT_TRUE(next.backgroundPicturePath().contains("Zavar75BackGREY.jpg"));
    next.ShowBigNumberButton_Click();  // a layout keeps a hidden number board hidden
    next.ShowNormalNumberButton_Click();
    EXPECT_FALSE(Form::shown(next.NumberBoardBack));
    // a click in the window left open acts on the new board
    w.NumberBoardHIDE_Click();
    EXPECT_TRUE(Form::shown(next.NumberBoardBack));
}

TEST_F(CustomizeScreenWindow, AnUnknownSchemeShowsBothPicturesUntilOneIsClicked) {
    board().settings.ColorModeTXT = "grey";
    CustomizeScreen& w = open();
    EXPECT_TRUE(Form::shown(w.ColorModeON) && Form::shown(w.ColorModeOFF));
    w.ColorModeOFF_Click();
    EXPECT_EQ(board().settings.ColorModeTXT, "COLOR");
    EXPECT_FALSE(Form::shown(w.ColorModeOFF));
}

}  // namespace
}  // namespace vuvudi
