#pragma once

#include <array>
#include <string>

namespace vuvudi {

// The automatic caller of the 90-number board: the interval between calls (2 to 20
// seconds, chosen on the speed bar) and the countdown to the next call. Whether it
// runs is the window's on/off switch; this holds the numbers and the tick's rule.
class AutoCaller90 {
public:
    static constexpr int kFastest = 2;
    static constexpr int kSlowest = 20;
    static constexpr int kMarks = 19;  // speed bar marks, mark i for 20 - i seconds

    std::string AutoTimerInterval = "9";
    std::string CountdownTimelbl = "9";

    int interval() const;
    // One second shorter / longer; false (nothing changes) at the bound.
    bool faster();
    bool slower();
    // The countdown starts again at the full interval.
    void restartCountdown() { CountdownTimelbl = AutoTimerInterval; }

    // The speed bar mark and the interval picture of an interval.
    static int markOf(int seconds) { return kSlowest - seconds; }
    static int intervalPictureOf(int seconds) { return seconds - kFastest; }
    // The tops of the marks in twips, mark 0 (20 seconds) at the bottom.
    static const std::array<int, kMarks> kMarkTops;
    // "Numbers will be called every 9 seconds."
    static std::string intervalText(int seconds);

    // What one tick of the running caller does.
    enum class Action {
        SwitchOff,  // all 90 numbers are called: the caller turns itself off
        Countdown,  // show countdown picture `picture`
        Call,       // the countdown reached 0: show picture 0, call, restart
        Nothing,    // a countdown outside 0..20: no picture, no call
    };
    struct Tick {
        Action action;
        int picture = -1;
    };
    // Lowers the countdown by one (unless the game is over) and says what to show.
    Tick tick(bool gameOver);
};

}  // namespace vuvudi
