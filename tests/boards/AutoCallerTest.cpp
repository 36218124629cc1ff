#include <gtest/gtest.h>

#include "boards/AutoCaller.h"

namespace vuvudi {
namespace {

using Action = AutoCaller::Action;

TEST(AutoCallerRule, StartsStoppedAtTheBoardsIntervalWithAFullCountdown) {
    for (const int first : {10, 9}) {
        const AutoCaller a(first);
        EXPECT_EQ(a.interval(), first);
        EXPECT_EQ(a.AutoTimerInterval, std::to_string(first));
        EXPECT_EQ(a.CountdownTimelbl, std::to_string(first));
    }
}

TEST(AutoCallerRule, SpeedStaysWithinTwoAndTwentySecondsOneSecondAtATime) {
    AutoCaller a(10);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(a.faster());
    EXPECT_EQ(a.AutoTimerInterval, "2");
    EXPECT_FALSE(a.faster());
    EXPECT_EQ(a.AutoTimerInterval, "2");
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(a.slower());
    EXPECT_EQ(a.AutoTimerInterval, "20");
    EXPECT_FALSE(a.slower());
    EXPECT_TRUE(a.faster());
    EXPECT_EQ(a.AutoTimerInterval, "19");
    // the speed bar step, not the change, restarts the countdown
    EXPECT_EQ(a.CountdownTimelbl, "10");
    a.restartCountdown();
    EXPECT_EQ(a.CountdownTimelbl, "19");
}

TEST(AutoCallerRule, MarksPicturesAndSentencePerInterval) {
    const struct {
        int seconds, mark, picture;
        const char* text;
    } cases[] = {{2, 18, 0, "Numbers will be called every 2 seconds."},
                 {9, 11, 7, "Numbers will be called every 9 seconds."},
                 {10, 10, 8, "Numbers will be called every 10 seconds."},
                 {20, 0, 18, "Numbers will be called every 20 seconds."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(AutoCaller::markOf(c.seconds), c.mark);
        EXPECT_EQ(AutoCaller::intervalPictureOf(c.seconds), c.picture);
        EXPECT_EQ(AutoCaller::intervalText(c.seconds), c.text);
    }
}

// At every speed the countdown runs N-1 .. 1, the call comes on the Nth tick with 0
// shown, and the countdown starts again at N.
TEST(AutoCallerRule, CallsOnEveryNthTickAtEverySpeed) {
    AutoCaller a(2);
    for (int n = 2; n <= 20; ++n) {
        SCOPED_TRACE(n);
        a.AutoTimerInterval = std::to_string(n);
        a.restartCountdown();
        for (int round = 0; round < 2; ++round) {
            for (int left = n - 1; left >= 1; --left) {
                const AutoCaller::Tick t = a.tick(true);
                EXPECT_EQ(t.action, Action::Countdown);
                EXPECT_EQ(t.left, left);
            }
            const AutoCaller::Tick call = a.tick(true);
            EXPECT_EQ(call.action, Action::Call);
            EXPECT_EQ(call.left, 0);
            a.restartCountdown();
            EXPECT_EQ(a.CountdownTimelbl, std::to_string(n));
        }
    }
}

// How the caller ends with the game: a tick of an ended game switches it off and keeps
// the countdown. (The 75-number board, which stops the caller with the call that leaves
// nothing and never starts it for such a game, is checked on the board.)
TEST(AutoCallerRule, EndsWithTheGame) {
    AutoCaller a(3);
    a.tick(true);
    a.tick(true);
    EXPECT_EQ(a.tick(true).action, Action::Call);
    a.restartCountdown();
    EXPECT_EQ(a.CountdownTimelbl, "3");
    // a tick of an ended game switches off and keeps the countdown
    const AutoCaller::Tick off = a.tick(false);
    EXPECT_EQ(off.action, Action::SwitchOff);
    EXPECT_EQ(a.CountdownTimelbl, "3");
}

// A countdown outside 1..20 is never made by the program; a tick from 0 must still
// not call, or a stray value would call twice in a row.
TEST(AutoCallerRule, ACountdownAtZeroTicksBelowZeroWithoutACall) {
    AutoCaller a(9);
    a.CountdownTimelbl = "0";
    const AutoCaller::Tick t = a.tick(true);
    EXPECT_EQ(t.action, Action::Countdown);
    EXPECT_EQ(t.left, -1);
    EXPECT_EQ(a.CountdownTimelbl, "-1");
}

}  // namespace
}  // namespace vuvudi
