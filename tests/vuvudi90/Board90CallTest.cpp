#include <gtest/gtest.h>

#include "vuvudi90/Board90Support.h"

namespace vuvudi {
namespace {

using test::shownOf;

struct Board90Call : test::Board90Fixture, ::testing::Test {
    // The number the next call draws: with every Rnd `r` each shuffle swap and the pick
    // follow the script, so the test reads the pick back from the lists.
    std::string callOnce() {
        b.CallANumberButton_Click();
        return b.draw.CurrentNumberLBL;
    }
    int number(const std::string& text) { return std::stoi(text); }
    void callAll() {
        while (!b.draw.gameOver()) b.CallANumberButton_Click();
    }
};

TEST_F(Board90Call, FirstAndSecondCallShowTheNumbersCountAndSpeak) {
    t.random.script({0.37, 0.81, 0.05, 0.66});
    const std::string first = callOnce();
    const int n = number(first);
    EXPECT_EQ(b.draw.PREVNUMBERLBL, "X");
    EXPECT_EQ(shownOf(b.BigPREVNum), std::vector<int>{0});  // None Yet
    EXPECT_EQ(shownOf(b.BigNumNEW), std::vector<int>{n});
    EXPECT_EQ(shownOf(b.CallCount), std::vector<int>{1});
    EXPECT_FALSE(Form::shown(b.BigShortCutSymbol));
    EXPECT_FALSE(Form::shown(b.BoardNumber[n - 1]));
    EXPECT_EQ(test::tilesShown(b), 89);
    ASSERT_EQ(t.sound.played.size(), 1u);
    EXPECT_EQ(t.sound.played[0], t.installed.folder().path("\\EnglishNumbers\\" + first + "EN.WAV"));

    const std::string second = callOnce();
    EXPECT_NE(second, first);
    EXPECT_EQ(b.draw.PREVNUMBERLBL, first);
    EXPECT_EQ(shownOf(b.BigPREVNum), std::vector<int>{n});
    EXPECT_EQ(shownOf(b.BigNumNEW), std::vector<int>{number(second)});
    EXPECT_EQ(shownOf(b.CallCount), std::vector<int>{2});
    // Each call re-seeds twice: before the pick and after the call.
    EXPECT_GE(t.random.reseeds, 4);
}

// After the 90th call a call draws nothing and says nothing; the previous picture
// catches up with the last number, and the last tile is set again for the view.
TEST_F(Board90Call, AfterNinetyCallsNothingMoreIsDrawn) {
    t.random.script({0.99, 0.4, 0.0, 0.7});
    callAll();
    EXPECT_TRUE(b.draw.List1.empty());
    EXPECT_EQ(b.draw.List2.size(), 90u);
    EXPECT_EQ(test::tilesShown(b), 0);
    EXPECT_EQ(shownOf(b.CallCount), std::vector<int>{90});
    const std::string last = b.draw.CurrentNumberLBL;
    const std::size_t spoken = t.sound.played.size();
    EXPECT_EQ(spoken, 90u);

    // Switching to the uncalled view with none left shows the whole board.
    b.ShowNumUnCall_Click();
    EXPECT_EQ(test::tilesShown(b), 90);
    b.CallANumberButton_Click();
    EXPECT_EQ(t.sound.played.size(), spoken);
    EXPECT_EQ(b.draw.numcount, "90");
    EXPECT_EQ(shownOf(b.BigNumNEW), std::vector<int>{number(last)});
    EXPECT_EQ(shownOf(b.BigPREVNum), std::vector<int>{number(last)});
    EXPECT_EQ(test::tilesShown(b), 89);
    EXPECT_FALSE(Form::shown(b.BoardNumber[number(last) - 1]));
}

// A call that finds the game over while the automatic caller shows on switches it off
// fully, so its switch, status line and timer agree.
TEST_F(Board90Call, AGameOverCallSwitchesTheAutomaticCallerOff) {
    callAll();
    b.TurnAutoVuvudiONButton_Click();
    ASSERT_TRUE(b.AutoCall->enabled());
    b.CallANumberButton_Click();
    EXPECT_FALSE(b.AutoCall->enabled());
    EXPECT_FALSE(b.autoCallerOn());
    EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiONButton));
    EXPECT_EQ(b.Label5->caption(), "Autocaller Is OFF");
    EXPECT_FALSE(Form::shown(b.AutoCallTimerBack));
}

TEST_F(Board90Call, ViewsShowExactlyTheTilesOfTheirList) {
    b.ShowNumCall_Click();
    EXPECT_TRUE(b.calledView());
    EXPECT_EQ(test::tilesShown(b), 0);
    t.random.script({0.12, 0.93, 0.5});
    for (int k = 0; k < 7; ++k) {
        const int n = number(callOnce());
        EXPECT_TRUE(Form::shown(b.BoardNumber[n - 1]));  // a call in the called view lights it
    }
    const auto called = DrawState90::tilesOf(b.draw.List2);
    for (int k = 0; k < 90; ++k) EXPECT_EQ(Form::shown(b.BoardNumber[k]), called[k]) << k;
    b.ShowNumUnCall_Click();
    EXPECT_FALSE(b.calledView());
    for (int k = 0; k < 90; ++k) EXPECT_EQ(Form::shown(b.BoardNumber[k]), !called[k]) << k;
    // Back and forth gives the same two pictures.
    b.ShowNumCall_Click();
    b.ShowNumUnCall_Click();
    EXPECT_EQ(test::tilesShown(b), 83);
    // In the called view after all 90: every tile lit.
    b.ShowNumCall_Click();
    callAll();
    EXPECT_EQ(test::tilesShown(b), 90);
}

TEST_F(Board90Call, ANumberNamesItsOwnTileOnly) {
    const struct {
        const char* text;
        int tile;  // -1: no tile
    } cases[] = {{"1", 0}, {"90", 89}, {"X", -1}, {"0", -1}, {"91", -1}, {"07", -1}, {" 7", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (Image* tile : b.BoardNumber) tile->show();
        b.draw.CurrentNumberLBL = c.text;
        b.CheckNumberBoard();
        EXPECT_EQ(test::tilesShown(b), c.tile < 0 ? 90 : 89);
        if (c.tile >= 0) {
            EXPECT_FALSE(Form::shown(b.BoardNumber[c.tile]));
        }
    }
}

}  // namespace
}  // namespace vuvudi
