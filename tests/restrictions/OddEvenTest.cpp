#include <gtest/gtest.h>

#include "restrictions/BoardRestrictionsSupport.h"

namespace vuvudi {
namespace {

struct OddEven : test::RestrictionsFixture {
    static std::set<int> ofParity(bool even) {
        std::set<int> numbers;
        for (int n = 1; n <= 75; ++n)
            if ((n % 2 == 0) == even) numbers.insert(n);
        return numbers;
    }
};

TEST_F(OddEven, EachButtonKeepsItsParityAndHidesTheOther) {
    board.CallEvenOnlyButton_Click();
    EXPECT_EQ(fromList(false), ofParity(true));
    EXPECT_EQ(litTiles(), ofParity(true));
    EXPECT_FALSE(Form::shown(board.CallODDOnlyButton));
    EXPECT_TRUE(Form::shown(board.CallEvenOnlyButton));
    board.CallEvenOnlyButton_Click();
    EXPECT_EQ(board.draw.UncalledList().size(), 37u);

    board.RestoreAllNumbersButton_Click();
    EXPECT_TRUE(Form::shown(board.CallODDOnlyButton));
    EXPECT_EQ(board.draw.UncalledList().size(), 75u);
    board.CallODDOnlyButton_Click();
    EXPECT_EQ(fromList(false), ofParity(false));
    EXPECT_EQ(litTiles(), ofParity(false));
    EXPECT_FALSE(Form::shown(board.CallEvenOnlyButton));
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
}

// A called ball of the kept parity stays dark in the "Uncalled" view, and the "Called"
// view keeps showing the calls; the dark row of a letter out of play stays dark.
TEST_F(OddEven, RelightShowsWhatTheViewShowsFromTheLists) {
    board.draw.newGame(t.random);
    callBall("B12");
    callBall("N33");
    callBall("G48");
    board.CallEvenOnlyButton_Click();
    EXPECT_FALSE(board.draw.inPool("B12"));
    EXPECT_EQ(board.draw.CalledList().size(), 3u);
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "3");
    EXPECT_EQ(litTiles(), fromList(false));
    EXPECT_EQ(litTiles().count(12), 0u);

    board.ShowNumCall_Click();
    board.excludeLetter(3);  // G48 goes dark with its row
    board.CallODDOnlyButton_Click();
    EXPECT_EQ(litTiles(), (std::set<int>{12, 33}));
    board.ShowNumUnCall_Click();
    EXPECT_EQ(litTiles(), fromList(false));
}

TEST_F(OddEven, ALetterCalledAgainBringsBothParitiesAndTheButtonsStay) {
    board.excludeLetter(0);
    board.CallEvenOnlyButton_Click();
    EXPECT_EQ(poolBallsOf(0), 0);
    EXPECT_EQ(board.draw.UncalledList().size(), 30u);
    board.callLetterAgain(0);
    EXPECT_EQ(poolBallsOf(0), 15);
    EXPECT_EQ(litTiles(), fromList(false));
    EXPECT_FALSE(Form::shown(board.CallODDOnlyButton));
    // A new game refills the pool; the hidden button stays hidden.
    apply("No Pattern Game");
    EXPECT_EQ(board.draw.UncalledList().size(), 75u);
    EXPECT_FALSE(Form::shown(board.CallODDOnlyButton));
    board.CallEvenOnlyButton_Click();
    EXPECT_EQ(board.draw.UncalledList().size(), 37u);
}

}  // namespace
}  // namespace vuvudi
