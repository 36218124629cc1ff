/*
 * Renders the board, its game chooser and its card sheet window in several states and saves each
 * picture for people to look at.
 */
#include <gtest/gtest.h>

#include "app/About.h"
#include "vuvudi90/Board90Support.h"
#include "vuvudi90/ChooseGame90.h"
#include "vuvudi90/PrintPattern90.h"

namespace vuvudi {
namespace {

// Renders the 90-number board and its windows to build/screens for people to look at.
TEST(Board90Screens, BoardChooserAndCardSheetWindows) {
    test::TestServices t;
    Zavar90& b = t.forms().get<Zavar90>();
    b.Show();
    test::processEvents();
    test::saveScreen(b, "Zavar90-start");
    // Twenty-three calls, a running caller that has ticked once, a pattern, French and mute give a
    // mid-game picture.
    for (int i = 0; i < 23; ++i) b.CallANumberButton_Click();
    b.TurnAutoVuvudiONButton_Click();
    b.AutoCall_Timer();
    b.setPattern(Pattern90::TwoLines);
    b.PickLanguageFR_Click();
    b.turnmuteon_Click();
    test::saveScreen(b, "Zavar90-playing");
    b.ShowNumCall_Click();
    b.TurnAutoVuvudiOFFButton_Click();
    b.setPattern(Pattern90::FullHouse);
    test::saveScreen(b, "Zavar90-called-view");
    // Grows the window to 130 % so the saved picture shows how the board scales.
    b.resize(b.width() * 13 / 10, b.height() * 13 / 10);
    test::processEvents();
    test::saveScreen(b, "Zavar90-resized");

    b.ChooseGameButton_Click();
    ChooseGame90& c = t.forms().get<ChooseGame90>();
    test::saveScreen(c, "ChooseGame90");

    PrintPattern90& p = t.forms().get<PrintPattern90>();
    p.Show();
    test::saveScreen(p, "PrintPattern90-empty");
    p.PickACard();
    test::saveScreen(p, "PrintPattern90-sheet");
    // The one real check: the board can still be captured after all the windows above.
    EXPECT_FALSE(b.grab().isNull());
}

}  // namespace
}  // namespace vuvudi
