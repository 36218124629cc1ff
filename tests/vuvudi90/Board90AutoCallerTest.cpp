#include <gtest/gtest.h>

#include "vuvudi90/Board90Support.h"

namespace vuvudi {
namespace {

using test::shownOf;

struct Board90AutoCaller : test::Board90Fixture, ::testing::Test {
    void setInterval(int seconds) {
        while (b.autoCaller.interval() > seconds) b.SpeedUpButton_Click();
        while (b.autoCaller.interval() < seconds) b.SpeedDownButton_Click();
    }
};

TEST_F(Board90AutoCaller, OnAndOffSwitchTheTimerPanelAndStatusTogether) {
    b.TurnAutoVuvudiONButton_Click();
    EXPECT_TRUE(b.AutoCall->enabled());
    EXPECT_EQ(b.AutoCall->interval(), 1000);
    EXPECT_TRUE(b.autoCallerOn());
    EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiOFFButton));
    EXPECT_EQ(b.Label5->caption(), "Autocaller Is ON");
    EXPECT_TRUE(Form::shown(b.AutoCallTimerBack));
    EXPECT_TRUE(Form::shown(b.countdowninterval));
    EXPECT_EQ(b.countdowninterval->caption(), "Numbers will be called every 9 seconds.");
    b.AutoCall_Timer();
    b.AutoCall_Timer();
    b.TurnAutoVuvudiOFFButton_Click();
    EXPECT_FALSE(b.AutoCall->enabled());
    EXPECT_EQ(b.Label5->caption(), "Autocaller Is OFF");
    EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiONButton));
    EXPECT_FALSE(Form::shown(b.TurnAutoVuvudiOFFButton));
    EXPECT_TRUE(shownOf(b.countdownnumber).empty());
    EXPECT_FALSE(Form::shown(b.AutoCallTimerBack));
    EXPECT_FALSE(Form::shown(b.countdowninterval));
    // Off keeps the countdown; on again goes on from it.
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "7");
    b.TurnAutoVuvudiONButton_Click();
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "7");
}

// With an interval of 3 seconds the countdown shows 02, 01, then 00 at the call, and the
// countdown starts again at 3.
TEST_F(Board90AutoCaller, CountsDownAndCallsEveryInterval) {
    setInterval(3);
    b.TurnAutoVuvudiONButton_Click();
    b.AutoCall_Timer();
    EXPECT_EQ(shownOf(b.countdownnumber), std::vector<int>{2});
    b.AutoCall_Timer();
    EXPECT_EQ(shownOf(b.countdownnumber), std::vector<int>{1});
    b.CallANumberButton_Click();  // a call by hand does not restart the countdown
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "1");
    b.AutoCall_Timer();
    EXPECT_EQ(shownOf(b.countdownnumber), std::vector<int>{0});
    EXPECT_EQ(b.draw.numcount, "2");
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "3");
    EXPECT_TRUE(b.AutoCall->enabled());
}

TEST_F(Board90AutoCaller, TheTickAfterTheNinetiethCallSwitchesItOff) {
    while (!b.draw.gameOver()) b.CallANumberButton_Click();
    b.TurnAutoVuvudiONButton_Click();
    b.AutoCall_Timer();
    EXPECT_FALSE(b.autoCallerOn());
    EXPECT_FALSE(b.AutoCall->enabled());
    EXPECT_EQ(b.Label5->caption(), "Autocaller Is OFF");
    EXPECT_TRUE(shownOf(b.countdownnumber).empty());
}

// The speed buttons move knob, picture and sentence together, restart the countdown
// and leave the caller as it was; at a bound they change nothing.
TEST_F(Board90AutoCaller, SpeedButtonsFollowTheIntervalWithinItsBounds) {
    b.TurnAutoVuvudiONButton_Click();
    b.AutoCall_Timer();
    b.SpeedDownButton_Click();
    EXPECT_EQ(b.autoCaller.AutoTimerInterval, "10");
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "10");
    EXPECT_EQ(shownOf(b.AutoCallCountInterval), std::vector<int>{8});
    EXPECT_EQ(b.SpeedSelectedSlider->y(), b.speedsetting[10]->y());
    EXPECT_EQ(b.countdowninterval->caption(), "Numbers will be called every 10 seconds.");
    EXPECT_TRUE(b.AutoCall->enabled());

    setInterval(2);
    b.AutoCall_Timer();
    b.SpeedUpButton_Click();
    EXPECT_EQ(b.autoCaller.AutoTimerInterval, "2");
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "1");  // not restarted at the bound
    EXPECT_EQ(b.SpeedSelectedSlider->y(), b.speedsetting[18]->y());

    b.TurnAutoVuvudiOFFButton_Click();
    setInterval(20);
    b.SpeedDownButton_Click();
    EXPECT_EQ(b.autoCaller.AutoTimerInterval, "20");
    EXPECT_EQ(b.SpeedSelectedSlider->y(), b.speedsetting[0]->y());
    EXPECT_FALSE(b.AutoCall->enabled());
}

// The knob stands on the mark of its interval, the fast end at the top of the bar.
TEST_F(Board90AutoCaller, TheKnobStandsOnTheMarkOfEachInterval) {
    const struct { int seconds, top; } cases[] = {{2, 5940}, {9, 6880}, {10, 7020}, {20, 8370}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        setInterval(c.seconds);
        EXPECT_EQ(Form::twipsTop(b.SpeedSelectedSlider), Form::px(c.top) * 15);
        EXPECT_EQ(shownOf(b.AutoCallCountInterval), std::vector<int>{c.seconds - 2});
    }
}

}  // namespace
}  // namespace vuvudi
