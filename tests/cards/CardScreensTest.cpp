#include <gtest/gtest.h>

#include "cards/CardTestSupport.h"
#include "cards/CardTracking.h"
#include "cards/DeleteGenCardWarning.h"
#include "cards/MaxNumExceedWarn.h"
#include "cards/PrintPatternV5.h"
#include "cards/TrackerWindowSupport.h"
#include "patterns/PatternTestSupport.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

// Renders the card generator and its two warning windows to build/screens.
TEST(Screens, CardGeneratorAndItsWarnings) {
    test::TestServices t;
    t.random.script(test::spreadValues(4099));
    PrintPatternV5& w = t.forms().get<PrintPatternV5>();
    w.show();  // the game list lays out its wrapped names once shown
    test::processEvents();
    test::saveScreen(w, "PrintPatternV5-six");
    w.ThreeCard_Click();
    test::saveScreen(w, "PrintPatternV5-three");
    test::saveScreen(t.forms().get<MaxNumExceedWarn>(), "MaxNumExceedWarn");
    test::saveScreen(t.forms().get<DeleteGenCardWarning>(), "DeleteGenCardWarning");
    EXPECT_FALSE(w.grab().isNull());
}

// The card tracker with a winning card (two lines drawn), a losing card, and prepared
// for the Big T before a number is typed.
using TrackerScreens = test::PatternFixture;

TEST_F(TrackerScreens, CardTracker) {
    const char* numbers[25] = {"3",  "11", "7",  "14", "1",  "22", "19", "27", "16", "30", "35", "41", "Free",
                               "33", "44", "52", "60", "48", "56", "47", "66", "71", "63", "75", "68"};
    std::string text;
    for (const char* n : numbers) text += std::string(n) + "\r\n";
    t.files().write("GeneratedCards/482913.txt", text);

    apply("Big T Game");
    board.CheckCardNumberButton_Click();
    CardTracking& w = t.forms().get<CardTracking>();
    test::saveScreen(w, "CardTracking-bigT-prepared");
    // One diagonal of the Big X: its line is drawn, the card does not win.
    apply("Big X Game");
    test::callBalls(board, t.random, {"B3", "I19", "G56", "O68", "B11"});
    board.CheckCardNumberButton_Click();
    w.CardNumberTXT->setText("482913");
    w.CheckCardButton_Click();
    ASSERT_TRUE(Form::shown(w.NotAGoodZavar));
    test::saveScreen(w, "CardTracking-loser");

    // Row 3 and the diagonal from the top left, and a few more.
    apply("Two Lines Anyway Game");
    test::callBalls(board, t.random, {"B7", "I27", "G48", "O63", "B3", "I19", "G56", "O68", "N41", "I22"});
    board.CheckCardNumberButton_Click();
    w.CheckCardButton_Click();
    ASSERT_TRUE(Form::shown(w.Winner));
    test::saveScreen(w, "CardTracking-winner");
}

}  // namespace
}  // namespace vuvudi
