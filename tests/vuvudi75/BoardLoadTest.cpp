/*
 * Checks the state a freshly loaded board starts in: the draw, the pattern banners and letter
 * images, sound, the automatic caller and the panels. A second test switches between the normal
 * and big layouts and back, checking visibility and positions each time.
 */
#include <gtest/gtest.h>

#include "platform/BallLabel.h"
#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

TEST(Zavar75V3Load, BuildsTheStartingState) {
    test::TestServices t;
    // These two pictures are set up before the board is taken, because the board shows them while
    // it loads.
    test::standIn(t, "\\GamePatternTitles\\NoPattern.bmp");
    test::standIn(t, "\\AutoVuvudiNumbers75\\10.bmp");
    Zavar75V3& b = t.forms().get<Zavar75V3>();

    // draw state
    std::vector<std::string> boardOrder;
    // The uncalled list starts in board order, ballLabel(1) through ballLabel(75).
    for (int n = 1; n <= 75; ++n) boardOrder.push_back(ballLabel(n));
    EXPECT_EQ(b.draw.UncalledList(), boardOrder);
    EXPECT_TRUE(b.draw.CalledList().empty());
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(b.draw.MaxCallNumLBL, "MAX NumberOF Calls");  // the start window sets the limit
    EXPECT_EQ(b.draw.LastNumberLBL2, "None");
    // Loading reseeds the random source exactly once.
    EXPECT_EQ(t.random.reseeds, 1);
    // game, pattern and letters
    EXPECT_EQ(b.GameChosenTXT, "NoPattern");
    EXPECT_EQ(b.GameTittleBanner2->picturePath(), test::shows(t, "\\GamePatternTitles\\NoPattern.bmp"));
    EXPECT_EQ(b.GameTitleBannerBIGNumber->picturePath(),
              test::shows(t, "\\GamePatternTitles\\NoPattern.bmp"));
    // Three sets of five letter columns: each called image shown, each excluded image hidden.
    for (int set = 1; set <= 3; ++set)
        for (int c = 0; c < 5; ++c) {
            EXPECT_TRUE(Form::shown(b.calledImage(set, c)));
            EXPECT_FALSE(Form::shown(b.excludedImage(set, c)));
        }
    // Neither grid of 25 red squares has any square shown at load.
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(Form::shown(b.RedSquare[i]) || Form::shown(b.RedSquare2[i]));
    for (int c = 0; c < 5; ++c)
        EXPECT_FALSE(Form::shown(b.letterOverlay(0, c)) || Form::shown(b.letterOverlay(1, c)));
    // sound, view, automatic caller, panels
    EXPECT_FALSE(b.muted());
    EXPECT_EQ(b.NumbersUncalledTXT, "Uncalled");
    EXPECT_TRUE(Form::shown(b.ShowNumCall));
    EXPECT_FALSE(Form::shown(b.ShowNumUnCall));
    for (Image* tile : b.boardnum) EXPECT_TRUE(Form::shown(tile));
    EXPECT_FALSE(b.AutoCall->enabled());
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "10");
    EXPECT_EQ(b.countdownnumber->picturePath(), test::shows(t, "\\AutoVuvudiNumbers75\\10.bmp"));
    // Of the 19 interval images, only index 8 is shown.
    for (int k = 0; k < 19; ++k) EXPECT_EQ(Form::shown(b.AutoCallCountInterval[k]), k == 8);
    EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiONButton));
    EXPECT_FALSE(Form::shown(b.AutoVuvudiTimeBanner));
    EXPECT_FALSE(Form::shown(b.BoardOptionBar));
    EXPECT_FALSE(Form::shown(b.GameBackBanner));
    EXPECT_EQ(b.NextGameNameLBL->caption(), "NONE");
    EXPECT_EQ(b.gameList.GameListOnorOFFLBL, "NO");
    EXPECT_FALSE(Form::shown(b.NextGameGoButton));
    EXPECT_FALSE(Form::shown(b.NextGameGoButtonBIG));
    EXPECT_EQ(b.windowTitle(), "Zelpo Zavar Vuvudi 6.0 - 75 Number Version");
    EXPECT_EQ(b.shortcuts.ShortCutTXT[0], "C");
}

TEST(Zavar75V3Layout, SwitchesBetweenTheTwoLayoutsAndBack) {
    test::TestServices t;
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    ASSERT_EQ(b.settings.NumberModeTXT, "Normal");
    EXPECT_TRUE(Form::shown(b.NumberSidebar));
    EXPECT_FALSE(Form::shown(b.NumberSidebarBIGNUMBER));
    // The normal layout puts the number board's top at px(1080) * 15; the big layout moves it to
    // px(4750) * 15.
    EXPECT_EQ(Form::twipsTop(b.NumberBoardBack), Form::px(1080) * 15);

    // Muting before the switch lets the big layout's muted image and the final muted() check show
    // that the state carried across both switches.
    b.MuteStatusButton_Click();  // a twin's state survives the switch
    b.ShowOptionsBarButton_Click();
    b.ShowBigNumberButton_Click();
    EXPECT_EQ(b.settings.NumberModeTXT, "Big");
    EXPECT_FALSE(Form::shown(b.BoardOptionBar));  // the switch closes the options bar
    EXPECT_TRUE(Form::shown(b.BigNumberBannerBack));
    EXPECT_TRUE(Form::shown(b.NumberSidebarBIGNUMBER));
    // The big sidebar sits at the origin, and it stays there after switching back.
    EXPECT_EQ(b.NumberSidebarBIGNUMBER->pos(), QPoint(0, 0));
    EXPECT_FALSE(Form::shown(b.NumberSidebar));
    EXPECT_EQ(Form::twipsTop(b.NumberBoardBack), Form::px(4750) * 15);
    EXPECT_TRUE(Form::shown(b.CallNumberButtonSmall));
    EXPECT_FALSE(Form::shown(b.CallANumberButton));
    EXPECT_TRUE(Form::shown(b.MuteStatusButtonOFFBIGNUMBER));

    // the options bar of the big layout covers the number board while open
    b.ShowOptionsBarButtonBigNumber_Click();
    EXPECT_FALSE(Form::shown(b.NumberBoardBack));
    b.HideButton_Click();
    EXPECT_TRUE(Form::shown(b.NumberBoardBack));

    // Switching back restores the normal sidebar, the board position and the button that selects
    // the big layout.
    b.ShowNormalNumberButton_Click();
    EXPECT_EQ(b.settings.NumberModeTXT, "Normal");
    EXPECT_TRUE(Form::shown(b.NumberSidebar));
    EXPECT_FALSE(Form::shown(b.NumberSidebarBIGNUMBER));
    EXPECT_EQ(b.NumberSidebarBIGNUMBER->pos(), QPoint(0, 0));
    EXPECT_EQ(Form::twipsTop(b.NumberBoardBack), Form::px(1080) * 15);
    EXPECT_TRUE(Form::shown(b.ShowBigNumberButton));
    EXPECT_FALSE(Form::shown(b.ShowNormalNumberButton));
    EXPECT_TRUE(b.muted());
}

}  // namespace
}  // namespace vuvudi
