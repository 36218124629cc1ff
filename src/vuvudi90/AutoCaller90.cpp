/*
 * Keeps the 90-number board's auto-call interval and countdown as text and steps them. faster and
 * slower move the interval one second at a time within 2 to 20, and tick lowers the countdown and
 * tells the window what to show.
 */
#include "vuvudi90/AutoCaller90.h"

#include "platform/Val.h"

namespace vuvudi {

const std::array<int, AutoCaller90::kMarks> AutoCaller90::kMarkTops = {
    8370, 8240, 8100, 7970, 7830, 7690, 7560, 7420, 7290, 7150,
    7020, 6880, 6750, 6620, 6480, 6350, 6210, 6070, 5940};

int AutoCaller90::interval() const {
    return static_cast<int>(Val(AutoTimerInterval));
}

bool AutoCaller90::faster() {
    const int n = interval();
    // At the bound nothing is written, so the interval text never leaves 2 to 20 through these
    // steps.
    if (n <= kFastest) return false;
    AutoTimerInterval = std::to_string(n - 1);
    return true;
}

bool AutoCaller90::slower() {
    const int n = interval();
    if (n >= kSlowest) return false;
    AutoTimerInterval = std::to_string(n + 1);
    return true;
}

std::string AutoCaller90::intervalText(int seconds) {
    return "Numbers will be called every " + std::to_string(seconds) + " seconds.";
}

AutoCaller90::Tick AutoCaller90::tick(bool gameOver) {
    if (gameOver) return {Action::SwitchOff};
    // Example: countdown "9" becomes "8" and asks for picture 8; "1" becomes "0" and asks for a
    // call; "0" becomes "-1" and does nothing.
    const int left = static_cast<int>(Val(CountdownTimelbl)) - 1;
    CountdownTimelbl = std::to_string(left);
    if (left >= 1 && left <= kSlowest) return {Action::Countdown, left};
    if (left == 0) return {Action::Call, 0};
    return {Action::Nothing};
}

}  // namespace vuvudi
