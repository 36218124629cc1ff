/*
 * Unit tests for DrawState, which keeps the pool of uncalled balls, the called list, the call
 * count and the call limit, and draws through an injected random source. FreshDraw resets the
 * state, scripts 0.0 and sets the limit to 75, so each draw takes index 0, the first ball of the
 * pool, unless a test scripts other values. The tests cover the draw rule, the LimitReached and
 * PoolEmpty outcomes, shuffling, taking letters out and bringing them back, wild balls, the change
 * listener, and the newGame and restore paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/BallLabel.h"
#include "support/LogicSupport.h"
#include "vuvudi75/DrawState.h"

namespace vuvudi {
namespace {

// Compares balls as multisets, so order does not matter but a duplicate ball would still show.
std::multiset<std::string> balls(const std::vector<std::string>& list) {
    return {list.begin(), list.end()};
}

// The 75 labels in board order, from ballLabel(1) to ballLabel(75).
std::vector<std::string> boardOrder() {
    std::vector<std::string> all;
    for (int n = 1; n <= 75; ++n) all.push_back(ballLabel(n));
    return all;
}

struct FreshDraw : ::testing::Test {
    FreshDraw() {
        draw.ResetTheVuvudi(random);
        draw.MaxCallNumLBL = "75";
    }
    test::ScriptedRandom random{{0.0}};
    DrawState draw;
};

TEST_F(FreshDraw, StartsWithAllBallsInBoardOrderAndNothingCalled) {
    EXPECT_EQ(draw.UncalledList(), boardOrder());
    EXPECT_TRUE(draw.CalledList().empty());
    EXPECT_EQ(draw.NumberOFCallsLBL, "0");
    // The reset reseeds the random source exactly once.
    EXPECT_EQ(random.reseeds, 1);
}

TEST_F(FreshDraw, FirstCallTakesTheBallAtIntOfRTimesCount) {
    random.script({0.5});  // Int(0.5 x 75) = 37 -> "N38"
    draw.beginCall();
    EXPECT_EQ(draw.CallANumberNOW(random), DrawState::Outcome::Drawn);
    EXPECT_EQ(draw.CurrentNumberLBL, "N38");
    EXPECT_EQ(draw.LastNumberLBL, "N38");
    // On the first call the second last-number label holds the "Last Number" caption, since there
    // is no previous ball yet.
    EXPECT_EQ(draw.LastNumberLBL2, "Last Number");
    EXPECT_FALSE(draw.hasPreviousBall());
    EXPECT_EQ(draw.NumberOFCallsLBL, "1");
    EXPECT_EQ(draw.UncalledList().size(), 74u);
    EXPECT_EQ(draw.CalledList(), std::vector<std::string>{"N38"});
    EXPECT_FALSE(draw.inPool("N38"));

    // With 0.0 the second call takes the first ball left, B1, and N38 moves to the previous-ball
    // label.
    random.script({0.0});
    draw.beginCall();
    draw.CallANumberNOW(random);
    EXPECT_EQ(draw.LastNumberLBL2, "N38");
    EXPECT_TRUE(draw.hasPreviousBall());
    EXPECT_EQ(draw.CurrentNumberLBL, "B1");
}

TEST_F(FreshDraw, SeventyFiveCallsEmptyThePoolAndTheNextChangesNothing) {
    // Values near 1 and near 0 exercise both ends of the index range; all 75 draws must succeed,
    // and no called ball may stay in the pool.
    random.script({0.999999, 0.3, 0.0, 0.61});
    for (int i = 0; i < 75; ++i) {
        ASSERT_EQ(draw.CallANumberNOW(random), DrawState::Outcome::Drawn);
        // the pool never holds a called ball
        for (const auto& ball : draw.CalledList()) ASSERT_FALSE(draw.inPool(ball));
    }
    EXPECT_TRUE(draw.UncalledList().empty());
    EXPECT_EQ(draw.NumberOFCallsLBL, "75");
    EXPECT_EQ(balls(draw.CalledList()), balls(boardOrder()));

    const auto called = draw.CalledList();
    const std::string current = draw.CurrentNumberLBL;
    // A 76th call reports LimitReached and changes neither the list, the count nor the current
    // ball.
    EXPECT_EQ(draw.CallANumberNOW(random), DrawState::Outcome::LimitReached);
    EXPECT_EQ(draw.CalledList(), called);
    EXPECT_EQ(draw.NumberOFCallsLBL, "75");
    EXPECT_EQ(draw.CurrentNumberLBL, current);
}

TEST_F(FreshDraw, ALimitBelowTheBallsStopsTheDraw) {
    // Taking out B and O leaves 75 - 30 = 45 balls, equal to the limit, so after 45 draws the
    // limit and the empty pool meet and LimitReached wins.
    draw.MaxCallNumLBL = "45";
    draw.takeLetterOut(0);
    draw.takeLetterOut(4);
    for (int i = 0; i < 45; ++i) ASSERT_EQ(draw.CallANumberNOW(random), DrawState::Outcome::Drawn);
    EXPECT_EQ(draw.CallANumberNOW(random), DrawState::Outcome::LimitReached);
    EXPECT_EQ(draw.NumberOFCallsLBL, "45");
}

// With fewer balls than the limit allows, a call that finds the pool empty must not
// show the hall a call count without a number.
TEST_F(FreshDraw, AnEmptyPoolBelowTheLimitLeavesTheCounter) {
    // Removing the odd balls leaves the 37 even ones from 2 to 74, below the limit of 75, so the
    // 38th call reports PoolEmpty and the count stays at 37.
    draw.removeFromPool([](const std::string& ball) { return ballNumber(ball) % 2 == 1; });  // even only
    ASSERT_EQ(draw.UncalledList().size(), 37u);
    for (int i = 0; i < 37; ++i) ASSERT_EQ(draw.CallANumberNOW(random), DrawState::Outcome::Drawn);
    EXPECT_EQ(draw.CallANumberNOW(random), DrawState::Outcome::PoolEmpty);
    EXPECT_EQ(draw.NumberOFCallsLBL, "37");
    EXPECT_EQ(draw.CalledList().size(), 37u);
}

// With no limit set, callLimit() reads 0, so even the first call reports LimitReached.
TEST(DrawState, DesignTextsReadAsNoLimitSoNothingIsDrawn) {
    test::ScriptedRandom random;
    DrawState draw;
    draw.ResetTheVuvudi(random);
    EXPECT_EQ(draw.callLimit(), 0);
    EXPECT_EQ(draw.CallANumberNOW(random), DrawState::Outcome::LimitReached);
    EXPECT_EQ(draw.NumberOFCallsLBL, "0");
}

// Each shuffle, whether scripted at 0, near 1 or with mixed values, must keep the same balls and
// reseed once; shuffling an empty state leaves it empty.
TEST_F(FreshDraw, ShufflesKeepTheSameBalls) {
    for (const std::vector<double>& script :
         {std::vector<double>{0.0}, {0.999999}, {0.13, 0.77, 0.5, 0.02, 0.91}}) {
        random.script(script);
        const auto before = balls(draw.UncalledList());
        const int reseeds = random.reseeds;
        draw.RandomItUp(random);
        EXPECT_EQ(balls(draw.UncalledList()), before);
        EXPECT_EQ(random.reseeds, reseeds + 1);
    }
    DrawState empty;
    empty.RandomItUp(random);
    EXPECT_TRUE(empty.UncalledList().empty());
}

// Since B1 is already called, taking out B removes 14 balls and bringing it back returns the same
// 14; a second bring-back returns 0. markCalled adds the wild ball B11 only once, and the listener
// fires once for each operation.
TEST_F(FreshDraw, PoolOperationsKeepTheInvariantAndNotifyOnce) {
    int changes = 0;
    draw.setChangeListener([&] { ++changes; });
    draw.CallANumberNOW(random);  // B1
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(draw.takeLetterOut(0), 14);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(draw.letterOut(0));
    EXPECT_EQ(draw.bringLetterBack(0), 14);  // B1 is called and stays out
    EXPECT_EQ(draw.bringLetterBack(0), 0);   // nothing twice
    EXPECT_FALSE(draw.letterOut(0));
    EXPECT_TRUE(draw.markCalled("B11"));
    EXPECT_FALSE(draw.markCalled("B11"));
    EXPECT_EQ(draw.NumberOFCallsLBL, "1");  // wild balls do not count
    EXPECT_EQ(draw.CalledList(), (std::vector<std::string>{"B1", "B11"}));
    for (const auto& ball : draw.CalledList()) EXPECT_FALSE(draw.inPool(ball));
}

// newGame restores board order and keeps both the limit of 60 and the last ball B1;
// restoreAllNumbers also brings back the N balls and clears the previous-ball label.
TEST_F(FreshDraw, NewGameAndRestoreStartAgainButKeepTheLimit) {
    draw.MaxCallNumLBL = "60";
    draw.CallANumberNOW(random);
    draw.newGame(random);
    EXPECT_EQ(draw.UncalledList(), boardOrder());
    EXPECT_TRUE(draw.CalledList().empty());
    EXPECT_EQ(draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(draw.MaxCallNumLBL, "60");
    EXPECT_EQ(draw.LastNumberLBL, "B1");

    draw.CallANumberNOW(random);
    draw.takeLetterOut(2);
    draw.restoreAllNumbers(random);
    EXPECT_EQ(balls(draw.UncalledList()), balls(boardOrder()));
    EXPECT_TRUE(draw.CalledList().empty());
    EXPECT_EQ(draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(draw.LastNumberLBL2, "");
    EXPECT_EQ(draw.MaxCallNumLBL, "60");
}

}  // namespace
}  // namespace vuvudi
