#include <gtest/gtest.h>

#include "restrictions/BoardRestrictionsSupport.h"

namespace vuvudi {
namespace {

using test::excludedLetters;
using test::overlaid;
using test::shownCells;

struct LetterToggles : test::RestrictionsFixture {};

// Every set of toggles takes the letter out of play and back, and every display of
// the letter follows, whichever set was clicked.
TEST_F(LetterToggles, AnySetExcludesAndCallsAgainWithEveryDisplay) {
    for (int set = 1; set <= 3; ++set)
        for (int c = 0; c < 5; ++c) {
            SCOPED_TRACE(testing::Message() << "set " << set << " letter " << kLetters[c]);
            apply("Full Card Game");
            board.draw.newGame(t.random);  // board order
            const std::string first = ballLabel(15 * c + 3);
            callBall(first);
            click(board.calledImage(set, c));

            EXPECT_EQ(excludedLetters(board, 1).letters(), std::string(1, kLetters[c]));
            EXPECT_EQ(excludedLetters(board, 2).letters(), std::string(1, kLetters[c]));
            EXPECT_EQ(excludedLetters(board, 3).letters(), std::string(1, kLetters[c]));
            EXPECT_EQ(overlaid(board, 0).letters(), std::string(1, kLetters[c]));
            EXPECT_EQ(overlaid(board, 1).letters(), std::string(1, kLetters[c]));
            EXPECT_EQ(poolBallsOf(c), 0);
            EXPECT_EQ(board.draw.UncalledList().size(), 60u);
            EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
            EXPECT_EQ(litTiles(), without(fromList(false), c));
            for (int i = 5 * c; i < 5 * c + 5; ++i) {
                EXPECT_FALSE(Form::shown(board.RedSquare[i]));
                EXPECT_FALSE(Form::shown(board.RedSquare2[i]));
            }
            EXPECT_EQ(shownCells(board.RedSquare).count(), 20);

            click(board.excludedImage(set, c));
            EXPECT_TRUE(excludedLetters(board, 1).empty());
            EXPECT_TRUE(excludedLetters(board, 2).empty());
            EXPECT_TRUE(excludedLetters(board, 3).empty());
            EXPECT_TRUE(overlaid(board, 0).empty());
            EXPECT_TRUE(overlaid(board, 1).empty());
            EXPECT_EQ(poolBallsOf(c), 14);  // the called ball stays out
            EXPECT_FALSE(board.draw.inPool(first));
            EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
            EXPECT_EQ(litTiles(), fromList(false));
            EXPECT_EQ(shownCells(board.RedSquare).count(), 20);  // the column's cells stay hidden
        }
}

// The custom pattern editor's Done sets the toggles, then excludes every grey letter,
// one already out of play too: only the first exclusion counts.
TEST_F(LetterToggles, ExcludingALetterAlreadyOutChangesNeitherPoolNorLimit) {
    board.excludeLetter(0);
    const auto pool = board.draw.UncalledList();
    for (int set = 1; set <= 3; ++set) board.setLetterToggle(set, 0, false);
    board.excludeLetter(0);
    EXPECT_EQ(board.draw.UncalledList(), pool);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    // The game runs its 60 calls, not 45.
    for (int i = 0; i < 70; ++i) board.CallANumberButton_Click();
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "60");
}

// Even when the toggles show a letter called, the draw state says whether it is out.
TEST_F(LetterToggles, TheGuardReadsTheDrawStateNotTheToggles) {
    apply("Big X Game");  // N out of play, limit 60
    board.setLetterToggle(1, 2, true);
    board.excludeLetter(2);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    board.callLetterAgain(2);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
    EXPECT_EQ(board.draw.UncalledList().size(), 75u);
    board.callLetterAgain(2);  // in play already: no ball twice, no rise past the balls
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
    EXPECT_EQ(board.draw.UncalledList().size(), 75u);
}

// A pattern that leaves N out, B taken out by hand, then the resets.
TEST_F(LetterToggles, PatternLetterAndHandExclusionThroughTheResets) {
    apply("Big X Game");
    callBall("G50");
    board.excludeLetter(0);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "45");
    EXPECT_EQ(board.draw.UncalledList().size() + board.draw.CalledList().size(), 45u);
    board.excludeLetter(2);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "45");
    board.callLetterAgain(2);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    EXPECT_EQ(poolBallsOf(2), 15);
    EXPECT_EQ(shownCells(board.RedSquare), CellSet::parse("6, 8, 16, 18, 20, 24"));

    board.ResetGame_Click();  // Big X again: N out, B back in play
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    EXPECT_EQ(board.draw.UncalledList().size(), 60u);
    EXPECT_EQ(poolBallsOf(2), 0);
    EXPECT_EQ(excludedLetters(board, 2).letters(), "N");
    EXPECT_TRUE(excludedLetters(board, 1).contains(2));
    board.excludeLetter(0);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "45");  // counted again in the new game

    board.RestoreAllNumbersButton_Click();
    EXPECT_EQ(board.draw.UncalledList().size(), 75u);
    EXPECT_TRUE(board.draw.CalledList().empty());
    EXPECT_TRUE(overlaid(board, 0).empty());
    for (int set = 1; set <= 3; ++set) EXPECT_TRUE(excludedLetters(board, set).empty());
    board.excludeLetter(3);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "30");  // the restore keeps the limit, G counts off it
    EXPECT_EQ(board.draw.UncalledList().size(), 60u);

    board.ResetEverythingButton_Click();  // the game without pattern: every letter in play
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
    EXPECT_EQ(board.draw.UncalledList().size(), 75u);
    for (int set = 1; set <= 3; ++set) EXPECT_TRUE(excludedLetters(board, set).empty());
    board.excludeLetter(3);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
}

// A custom pattern applied by name shows its all-grey letter out of play but leaves
// its balls drawable: calling it again adds no ball twice and counts nothing back.
TEST_F(LetterToggles, ACustomGreyLetterCalledAgainKeepsEachBallOnce) {
    std::string words;
    for (int i = 0; i < 25; ++i) words += std::string(i < 5 ? "grey" : "blue") + "\r\n";
    t.files().write("CustomGames/NoBs.txt", words);
    apply("Big X Game");
    ASSERT_EQ(apply("NoBs"), GamePlan::Branch::Custom);
    ASSERT_EQ(excludedLetters(board, 2).letters(), "B");
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");

    // The grey letter is out of play as it is shown: 75 for the new game, less B's 15.
    EXPECT_EQ(board.draw.UncalledList().size(), 60u);

    click(board.YesCallBButton2);
    EXPECT_EQ(board.draw.UncalledList().size(), 75u);
    EXPECT_EQ(
        std::set<std::string>(board.draw.UncalledList().begin(), board.draw.UncalledList().end()).size(),
        75u);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
    EXPECT_TRUE(excludedLetters(board, 1).empty());

    click(board.donotcallBbutton3);  // counted out once again
    EXPECT_EQ(board.draw.UncalledList().size(), 60u);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
}

TEST_F(LetterToggles, TilesFollowTheCalledView) {
    board.draw.newGame(t.random);
    callBall("I17");
    callBall("I20");
    callBall("B4");
    board.ShowNumCall_Click();  // the "Called" view
    board.excludeLetter(1);
    EXPECT_EQ(litTiles(), (std::set<int>{4}));  // the whole row goes dark, its called balls too
    board.callLetterAgain(1);
    EXPECT_EQ(litTiles(), (std::set<int>{4, 17, 20}));
    EXPECT_EQ(board.draw.UncalledList().size(), 72u);
    board.ShowNumUnCall_Click();
    EXPECT_EQ(litTiles(), fromList(false));
}

TEST_F(LetterToggles, AllFiveOutLeaveNothingToDraw) {
    for (int c = 0; c < 5; ++c) board.excludeLetter(c);
    EXPECT_TRUE(board.draw.UncalledList().empty());
    EXPECT_EQ(board.draw.MaxCallNumLBL, "0");
    EXPECT_TRUE(litTiles().empty());
    board.CallANumberButton_Click();
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
}

}  // namespace
}  // namespace vuvudi
