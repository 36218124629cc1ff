/*
 * Drives one 75-ball board through three restricted states, saving a screenshot of each: N and O
 * out after five calls, in normal and big view; odd-only with O back and the options bar open; and
 * an armed wild call on B13 with both wild windows. Each state builds on the one before.
 */
#include <gtest/gtest.h>

#include "restrictions/BoardRestrictionsSupport.h"
#include "restrictions/ShowWildNumbers.h"
#include "restrictions/WildNumberZavarInfo.h"

namespace vuvudi {
namespace {

struct RestrictionScreens : test::RestrictionsFixture {};

TEST_F(RestrictionScreens, LettersOutOddOnlyAndTheWildWindows) {
    apply("Full Card Game");
    board.draw.newGame(t.random);
    for (const char* ball : {"B7", "N40", "G55", "I22", "O68"}) callBall(ball);
    board.excludeLetter(2);
    board.excludeLetter(4);
    test::saveScreen(board, "Zavar75V3-letters-out");
    board.ShowBigNumberButton_Click();
    test::saveScreen(board, "Zavar75V3-letters-out-big");
    board.ShowNormalNumberButton_Click();
    // O returns first, so the odd-only screen shows only N out.
    board.callLetterAgain(4);

    board.CallODDOnlyButton_Click();
    board.ShowOptionsBarButton_Click();
    test::saveScreen(board, "Zavar75V3-odd-only");
    board.HideButton_Click();

    board.WildNumberButton_Click();
    WildNumberZavarInfo& info = t.forms().get<WildNumberZavarInfo>();
    test::saveScreen(info, "WildNumberZavarInfo");
    info.OKButton_Click();
    test::processEvents();
    callBall("B13");
    test::saveScreen(board, "Zavar75V3-wild-call");
    ShowWildNumbers* wild = t.forms().find<ShowWildNumbers>();
    // Stops the test before the dereference below if the list window is absent.
    ASSERT_NE(wild, nullptr);
    test::saveScreen(*wild, "ShowWildNumbers");
    EXPECT_TRUE(Form::shown(board.WildNumCURRENTImg));
    board.ShowBigNumberButton_Click();
    test::saveScreen(board, "Zavar75V3-wild-call-big");
}

}  // namespace
}  // namespace vuvudi
