#include <gtest/gtest.h>

#include <QTest>

#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

// The timer is driven tick by tick; no real time passes.
struct AutoCaller : ::testing::Test {
    AutoCaller() : b(t.forms().get<Zavar75V3>()) { b.draw.MaxCallNumLBL = "75"; }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) b.AutoCall_Timer();
    }
    test::TestServices t;
    Zavar75V3& b;
};

TEST_F(AutoCaller, CallsOnEveryTenthTickAndStopsWhereItWas) {
    b.TurnAutoVuvudiONButton_Click();
    EXPECT_TRUE(b.AutoCall->enabled());
    EXPECT_TRUE(Form::shown(b.AutoVuvudiTimeBanner));
    EXPECT_FALSE(Form::shown(b.TurnAutoVuvudiONButtonBIGNUMBER));
    EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiOFFButtonBIGNUMBER));
    ticks(9);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(b.CountdownTimelbl, "1");
    ticks(1);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");
    EXPECT_EQ(b.CountdownTimelbl, "10");
    EXPECT_TRUE(b.AutoCall->enabled());
    ticks(6);
    QTest::keyClick(&b, Qt::Key_V);  // Auto-Call OFF
    EXPECT_FALSE(b.AutoCall->enabled());
    EXPECT_FALSE(Form::shown(b.AutoVuvudiTimeBanner));
    EXPECT_EQ(b.CountdownTimelbl, "4");
    QTest::keyClick(&b, Qt::Key_S);  // Auto-Call ON goes on from there
    ticks(4);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "2");
}

TEST_F(AutoCaller, SpeedChangesOneSecondAtATimeWithinTwoAndTwenty) {
    b.SpeedUpButton_Click();
    EXPECT_EQ(b.AutoTimerInterval, "9");
    EXPECT_EQ(b.CountdownTimelbl, "9");
    EXPECT_FALSE(b.AutoCall->enabled());  // a stopped caller stays stopped
    for (int k = 0; k < 19; ++k) EXPECT_EQ(Form::shown(b.AutoCallCountInterval[k]), k == 7);
    for (int i = 0; i < 10; ++i) b.SpeedUpButton_Click();
    EXPECT_EQ(b.AutoTimerInterval, "2");
    EXPECT_TRUE(Form::shown(b.AutoCallCountInterval[0]));
    for (int i = 0; i < 25; ++i) b.SpeedDownButtonHORIZONTAL_Click();
    EXPECT_EQ(b.AutoTimerInterval, "20");
    EXPECT_EQ(b.settings.NumberModeTXT, "Big");

    b.TurnAutoVuvudiONButton_Click();
    b.SpeedUpButton_Click();  // a running caller restarts at the new interval
    EXPECT_TRUE(b.AutoCall->enabled());
    EXPECT_EQ(b.CountdownTimelbl, "19");
}

TEST_F(AutoCaller, TheBigLayoutPutsBothKnobsOnTheirMarks) {
    for (int i = 0; i < 3; ++i) b.SpeedUpButton_Click();  // 7 seconds
    b.ShowBigNumberButton_Click();
    EXPECT_EQ(Form::twipsTop(b.SpeedSelectedSlider), Form::px(990) * 15);
    EXPECT_EQ(Form::twipsLeft(b.SpeedSelectedSliderHorizontal), Form::px(2060) * 15);
}

TEST_F(AutoCaller, HaltsOnceSeventyFiveAreCalled) {
    for (int i = 0; i < 75; ++i) b.CallANumberButton_Click();
    b.TurnAutoVuvudiONButton_Click();
    const QString countdown = b.CountdownTimelbl;
    ticks(1);
    EXPECT_FALSE(b.AutoCall->enabled());
    EXPECT_EQ(b.CountdownTimelbl, countdown);
    EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiOFFButton));
}

TEST_F(AutoCaller, ExitStopsTheTimerFirst) {
    b.TurnAutoVuvudiONButton_Click();
    Timer* timer = b.AutoCall;
    b.ExitButton_Click();
    EXPECT_FALSE(timer->enabled());
}

}  // namespace
}  // namespace vuvudi
