/*
 * Checks the AutoCaller90 timing model without a window. Its interval is held as text in
 * AutoTimerInterval, and faster or slower step it one second within 2 to 20. Static helpers turn
 * an interval into a slider mark, that mark's top, a picture index and a sentence. tick counts
 * CountdownTimelbl down and returns an action with a picture.
 */
#include <gtest/gtest.h>

#include "vuvudi90/AutoCaller90.h"

namespace vuvudi {
namespace {

// Thirty steps pass either bound, so each loop ends clamped there; a refused step returns false.
TEST(AutoCaller90, SpeedStaysWithinTwoAndTwentySeconds) {
    AutoCaller90 a;
    EXPECT_EQ(a.interval(), 9);
    for (int i = 0; i < 30; ++i) a.faster();
    EXPECT_EQ(a.AutoTimerInterval, "2");
    EXPECT_FALSE(a.faster());
    for (int i = 0; i < 30; ++i) a.slower();
    EXPECT_EQ(a.AutoTimerInterval, "20");
    EXPECT_FALSE(a.slower());
    EXPECT_TRUE(a.faster());
    EXPECT_EQ(a.AutoTimerInterval, "19");
}

TEST(AutoCaller90, MarksPicturesAndSentencePerInterval) {
    // In every row mark is 20 minus the seconds and picture is the seconds minus 2, so 9 seconds
    // gives mark 11 and picture 7.
    const struct {
        int seconds, mark, top, picture;
    } cases[] = {{2, 18, 5940, 0}, {9, 11, 6880, 7}, {10, 10, 7020, 8}, {20, 0, 8370, 18}};
    for (const auto& c : cases) {
        EXPECT_EQ(AutoCaller90::markOf(c.seconds), c.mark);
        EXPECT_EQ(AutoCaller90::kMarkTops[AutoCaller90::markOf(c.seconds)], c.top);
        EXPECT_EQ(AutoCaller90::intervalPictureOf(c.seconds), c.picture);
    }
    EXPECT_EQ(AutoCaller90::intervalText(9), "Numbers will be called every 9 seconds.");
    EXPECT_EQ(AutoCaller90::intervalText(20), "Numbers will be called every 20 seconds.");
}

// With an interval of N the pictures run N-1 .. 1, then the call at 0.
TEST(AutoCaller90, TicksCountDownToACallAndStopAfterTheGame) {
    AutoCaller90 a;
    a.AutoTimerInterval = "3";
    a.restartCountdown();
    EXPECT_EQ(a.tick(false).picture, 2);
    EXPECT_EQ(a.tick(false).picture, 1);
    const auto call = a.tick(false);
    EXPECT_EQ(call.action, AutoCaller90::Action::Call);
    EXPECT_EQ(call.picture, 0);
    // restartCountdown sets the countdown back to the interval text.
    a.restartCountdown();
    EXPECT_EQ(a.CountdownTimelbl, "3");
    // Passing true for a finished game switches the caller off instead of counting.
    EXPECT_EQ(a.tick(true).action, AutoCaller90::Action::SwitchOff);
    EXPECT_EQ(a.CountdownTimelbl, "3");  // the countdown keeps its value
    // A countdown already at 0 yields Nothing rather than a second call.
    a.CountdownTimelbl = "0";
    EXPECT_EQ(a.tick(false).action, AutoCaller90::Action::Nothing);
}

}  // namespace
}  // namespace vuvudi
