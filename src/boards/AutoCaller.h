#pragma once

#include <string>

namespace vuvudi {

// The automatic caller of either board: the interval between calls (2 to 20 seconds,
// chosen on a speed bar), the countdown to the next call and the rule of its
// one-second tick. Whether it runs is the window's on/off switch; the window also
// shows the countdown and makes the call.
//
// The boards differ in their first interval and in how the caller ends with the game:
// the 75-number board never starts the caller for a game that can draw no more and
// stops it with the call that leaves nothing; the 90-number board's caller starts
// whatever is left and is switched off by the first tick after its 90th call.
class AutoCaller {
public:
    static constexpr int kFastest = 2;
    static constexpr int kSlowest = 20;
    static constexpr int kMarks = kSlowest - kFastest + 1;  // speed bar marks, mark i for 20 - i seconds

    // The countdown starts at the full interval.
    explicit AutoCaller(int firstInterval);

    std::string AutoTimerInterval;
    std::string CountdownTimelbl;

    int interval() const;
    // One second shorter / longer; false (nothing changes, the countdown neither) at the
    // bound. A change leaves the countdown to the window's speed bar step.
    bool faster();
    bool slower();
    // The countdown starts again at the full interval.
    void restartCountdown() { CountdownTimelbl = AutoTimerInterval; }

    // The speed bar mark and the interval picture of an interval.
    static int markOf(int seconds) { return kSlowest - seconds; }
    static int intervalPictureOf(int seconds) { return seconds - kFastest; }
    // "Numbers will be called every 9 seconds."
    static std::string intervalText(int seconds);

    // What one tick of the running caller does.
    enum class Action {
        SwitchOff,  // the game can draw no more: the caller turns itself off
        Countdown,  // show the countdown `left`
        Call,       // the countdown reached 0: show it, call, then restartCountdown()
    };
    struct Tick {
        Action action;
        int left = 0;
    };
    // Lowers the countdown by one (unless the game can draw no more) and says what to do.
    Tick tick(bool gameCanDraw);
};

}  // namespace vuvudi
