/*
 * Saves screen pictures of the board in its main layouts, then of the called-order and language
 * pick windows. The random source is scripted, so the eleven calls, and with them the saved
 * screens, come out the same on every run. The board is taken through its fresh, normal,
 * options-bar, called-view, big-number and game-list states in turn.
 */
#include <gtest/gtest.h>


#include "platform/BallLabel.h"
#include "support/WindowSupport.h"
#include "vuvudi75/CalledNumberORDER.h"
#include "vuvudi75/LanguagePick75.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

TEST(Screens, BoardLayoutsAndSmallWindows) {
    test::TestServices t;
    t.random.script({0.37, 0.81, 0.05, 0.66, 0.23, 0.94, 0.5});
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    b.draw.MaxCallNumLBL = "75";
    test::saveScreen(b, "Zavar75V3-fresh");
    for (int i = 0; i < 11; ++i) b.CallANumberButton_Click();
    test::saveScreen(b, "Zavar75V3-normal");
    b.ShowOptionsBarButton_Click();
    test::saveScreen(b, "Zavar75V3-options");
    b.HideButton_Click();
    b.ShowNumCall_Click();
    test::saveScreen(b, "Zavar75V3-called-view");
    b.ShowNumUnCall_Click();
    b.ShowBigNumberButton_Click();
    test::saveScreen(b, "Zavar75V3-big");
    b.GameListEditButton_Click();
    test::saveScreen(b, "Zavar75V3-gamelist");
    b.HideGameListButton_Click();

    CalledNumberORDER& order = t.forms().get<CalledNumberORDER>();
    test::saveScreen(order, "CalledNumberORDER");
    LanguagePick75& pick = t.forms().get<LanguagePick75>();
    pick.LanguageSymbolSP_Click();
    test::saveScreen(pick, "LanguagePick75");
    // At the end the board must still render to a picture that is not null.
    EXPECT_FALSE(b.grab().isNull());
}

}  // namespace
}  // namespace vuvudi
