#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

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
    // Sets the interval from the 10 seconds of a fresh board.
    void setInterval(int seconds) {
        while (b.autoCaller.interval() > seconds) b.SpeedUpButton_Click();
        while (b.autoCaller.interval() < seconds) b.SpeedDownButton_Click();
    }
    QString countdownShown(int seconds) {
        return test::shows(t, "\\AutoVuvudiNumbers75\\" + std::to_string(seconds) + ".bmp");
    }
    bool running() const {
        const bool on = b.AutoCall->enabled();
        // both pairs and the banner always tell the same; a fresh board shows both
        // pictures of a pair, the ON picture on top
        EXPECT_EQ(Form::shown(b.TurnAutoVuvudiONButton), !on);
        EXPECT_EQ(Form::shown(b.TurnAutoVuvudiONButtonBIGNUMBER), !on);
        if (on) {
            EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiOFFButton) &&
                        Form::shown(b.TurnAutoVuvudiOFFButtonBIGNUMBER));
        }
        EXPECT_EQ(Form::shown(b.AutoVuvudiTimeBanner), on);
        return on;
    }
    test::TestServices t;
    Zavar75V3& b;
};

TEST_F(AutoCaller, AFreshBoardIsStoppedAtTenSeconds) {
    EXPECT_FALSE(running());
    EXPECT_EQ(b.autoCaller.AutoTimerInterval, "10");
    EXPECT_EQ(b.countdownnumber->picturePath(), countdownShown(10));
    for (int k = 0; k < 19; ++k) EXPECT_EQ(Form::shown(b.AutoCallCountInterval[k]), k == 8);
    EXPECT_EQ(Form::twipsTop(b.SpeedSelectedSlider), Form::px(1400) * 15);
    EXPECT_EQ(Form::twipsLeft(b.SpeedSelectedSliderHorizontal), Form::px(1650) * 15);
}

TEST_F(AutoCaller, CallsOnTheTenthTickCountingDownAndGoesOnWhereItStopped) {
    b.TurnAutoVuvudiONButton_Click();
    EXPECT_TRUE(running());
    for (int left = 9; left >= 1; --left) {
        ticks(1);
        EXPECT_EQ(b.countdownnumber->picturePath(), countdownShown(left));
    }
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
    ticks(1);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");
    EXPECT_EQ(b.countdownnumber->picturePath(), countdownShown(0));  // 0 stands until the next tick
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "10");
    EXPECT_TRUE(running());
    ticks(1);
    EXPECT_EQ(b.countdownnumber->picturePath(), countdownShown(9));

    ticks(5);
    QTest::mouseClick(b.TurnAutoVuvudiOFFButtonBIGNUMBER, Qt::LeftButton);
    EXPECT_FALSE(running());
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "4");
    b.TurnAutoVuvudiOFFButton_Click();  // stopping a stopped caller changes nothing
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "4");
    QTest::mouseClick(b.TurnAutoVuvudiONButtonBIGNUMBER, Qt::LeftButton);
    b.TurnAutoVuvudiONButton_Click();  // nor does starting a running one
    EXPECT_TRUE(running());
    ticks(3);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");
    ticks(1);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "2");
}

// Every speed from 2 to 20 seconds is shown in both layouts, and the running caller
// calls on every Nth tick at it.
TEST_F(AutoCaller, ShowsEverySpeedInBothLayouts) {
    b.TurnAutoVuvudiONButton_Click();
    int calls = 0;
    for (int n = 2; n <= 20; ++n) {
        SCOPED_TRACE(n);
        setInterval(n);
        EXPECT_TRUE(running());
        EXPECT_EQ(b.autoCaller.CountdownTimelbl, std::to_string(n));
        EXPECT_EQ(b.countdownnumber->picturePath(), countdownShown(n));
        for (int k = 0; k < 19; ++k) EXPECT_EQ(Form::shown(b.AutoCallCountInterval[k]), k == n - 2);
        EXPECT_EQ(b.AutoCallHorizontalSpeed->picturePath(),
                  test::shows(t, "\\ResourceFiles\\AutoCallHorizontalSpeeds\\" + std::to_string(n) + ".bmp"));
        for (int round = 0; round < 2; ++round) {
            ticks(n - 1);
            EXPECT_EQ(b.draw.callCount(), calls);
            ticks(1);
            EXPECT_EQ(b.draw.callCount(), ++calls);
        }
    }
}

TEST_F(AutoCaller, SpeedChangesOneSecondAtATimeWithinTwoAndTwenty) {
    b.SpeedUpButton_Click();
    EXPECT_EQ(b.autoCaller.AutoTimerInterval, "9");
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "9");
    EXPECT_EQ(b.countdownnumber->picturePath(), countdownShown(9));
    EXPECT_EQ(Form::twipsTop(b.SpeedSelectedSlider), Form::px(Form::px(1400) * 15 - 140) * 15);
    EXPECT_FALSE(running());  // a stopped caller stays stopped
    for (int i = 0; i < 10; ++i) b.SpeedUpButton_Click();
    EXPECT_EQ(b.autoCaller.AutoTimerInterval, "2");
    EXPECT_TRUE(Form::shown(b.AutoCallCountInterval[0]));
    for (int i = 0; i < 25; ++i) b.SpeedDownButtonHORIZONTAL_Click();
    EXPECT_EQ(b.autoCaller.AutoTimerInterval, "20");
    EXPECT_EQ(b.settings.NumberModeTXT, "Big");  // the bar restates its layout
    EXPECT_TRUE(Form::shown(b.AutoCallCountInterval[18]));

    // at a bound nothing changes, a running caller's countdown included
    b.TurnAutoVuvudiONButton_Click();
    ticks(3);
    b.SpeedDownButton_Click();
    EXPECT_EQ(b.autoCaller.AutoTimerInterval, "20");
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "17");
    EXPECT_EQ(b.settings.NumberModeTXT, "Normal");
    EXPECT_TRUE(running());

    // a running caller restarts its countdown at the new interval
    setInterval(10);
    ticks(7);
    b.SpeedUpButtonHORIZONTAL_Click();
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "9");
    EXPECT_TRUE(running());
    ticks(1);
    EXPECT_EQ(b.countdownnumber->picturePath(), countdownShown(8));
}

TEST_F(AutoCaller, TheBigLayoutPutsBothKnobsOnTheirMarksAndKeepsTheRunningState) {
    b.TurnAutoVuvudiONButton_Click();
    setInterval(7);
    b.ShowBigNumberButton_Click();
    EXPECT_EQ(Form::twipsTop(b.SpeedSelectedSlider), Form::px(990) * 15);
    EXPECT_EQ(Form::twipsLeft(b.SpeedSelectedSliderHorizontal), Form::px(2060) * 15);
    EXPECT_EQ(b.AutoCallHorizontalSpeed->picturePath(),
              test::shows(t, "\\ResourceFiles\\AutoCallHorizontalSpeeds\\7.bmp"));
    EXPECT_TRUE(running());
    b.SpeedUpButtonHORIZONTAL_Click();  // the horizontal knob moves toward the fast end
    EXPECT_EQ(Form::twipsLeft(b.SpeedSelectedSliderHorizontal), Form::px(Form::px(2060) * 15 + 130) * 15);
    EXPECT_EQ(Form::twipsTop(b.SpeedSelectedSlider), Form::px(990) * 15);
    b.ShowNormalNumberButton_Click();
    EXPECT_TRUE(running());
}

// A game that can draw no more stops the caller and shows it stopped, whatever ended
// it: the limit of a pattern below 75, all 75 called, or an empty pool.
TEST_F(AutoCaller, StopsAndShowsItStoppedWhenTheGameCanDrawNoMore) {
    const struct {
        const char* name;
        const char* limit;
        int calls;
        bool emptyPool;
    } cases[] = {{"all called", "75", 75, false},
                 {"limit of a pattern", "30", 30, false},
                 {"empty pool", "75", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestServices t;
        Zavar75V3& b = t.forms().get<Zavar75V3>();
        b.draw.MaxCallNumLBL = c.limit;
        for (int i = 0; i < c.calls; ++i) b.CallANumberButton_Click();
        if (c.emptyPool) b.draw.removeFromPool([](const std::string&) { return true; });

        b.TurnAutoVuvudiONButton_Click();  // nothing to call: it does not start
        EXPECT_FALSE(b.AutoCall->enabled());
        EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiONButton));
        EXPECT_FALSE(Form::shown(b.AutoVuvudiTimeBanner));

        b.AutoCall->setEnabled(true);  // a caller left running when the game ran out
        b.AutoVuvudiTimeBanner->show();
        b.AutoCall_Timer();
        EXPECT_FALSE(b.AutoCall->enabled());
        EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiONButton) && Form::shown(b.TurnAutoVuvudiONButtonBIGNUMBER));
        EXPECT_FALSE(Form::shown(b.TurnAutoVuvudiOFFButton) ||
                     Form::shown(b.TurnAutoVuvudiOFFButtonBIGNUMBER));
        EXPECT_FALSE(Form::shown(b.AutoVuvudiTimeBanner));
        EXPECT_EQ(b.autoCaller.CountdownTimelbl, "10");
        EXPECT_EQ(b.draw.NumberOFCallsLBL, std::to_string(c.calls));

        b.draw.newGame(t.random);  // a new game lets it start again
        b.TurnAutoVuvudiONButton_Click();
        EXPECT_TRUE(b.AutoCall->enabled());
        b.TurnAutoVuvudiOFFButton_Click();
    }
}

TEST_F(AutoCaller, TheCallThatEndsTheGameStopsTheCallerAtOnce) {
    b.draw.MaxCallNumLBL = "30";
    for (int i = 0; i < 29; ++i) b.CallANumberButton_Click();
    setInterval(2);
    b.TurnAutoVuvudiONButton_Click();
    ticks(2);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "30");
    EXPECT_FALSE(running());
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "2");
}

// The countdown must go on, and show the right number, without its picture file.
TEST_F(AutoCaller, AMissingCountdownOrSpeedPictureIsDrawn) {
    std::filesystem::remove(t.installed.path() / "AutoVuvudiNumbers75/9.bmp");
    std::filesystem::remove(t.installed.path() / "ResourceFiles/AutoCallHorizontalSpeeds/9.bmp");
    b.SpeedUpButton_Click();
    EXPECT_EQ(b.countdownnumber->picturePath(), "artwork:Countdown9");
    EXPECT_EQ(b.AutoCallHorizontalSpeed->picturePath(), "artwork:Speed9");
    b.TurnAutoVuvudiONButton_Click();
    ticks(9);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");
}

TEST(Screens, BoardAutomaticCaller) {
    test::TestServices t;
    t.random.script({0.37, 0.81, 0.05});
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    b.draw.MaxCallNumLBL = "75";
    b.SpeedUpButton_Click();
    b.SpeedUpButton_Click();
    b.TurnAutoVuvudiONButton_Click();
    for (int i = 0; i < 11; ++i) b.AutoCall_Timer();
    test::saveScreen(b, "Zavar75V3-autocaller");
    b.ShowBigNumberButton_Click();
    b.SpeedUpButtonHORIZONTAL_Click();
    b.AutoCall_Timer();
    test::saveScreen(b, "Zavar75V3-autocaller-big");
    b.TurnAutoVuvudiOFFButton_Click();
    EXPECT_FALSE(b.grab().isNull());
}

}  // namespace
}  // namespace vuvudi
