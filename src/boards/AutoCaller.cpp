/*
 * Holds the caller's interval and countdown as decimal text and turns them back into numbers with
 * ValInt on each use. faster and slower move the interval one second within 2 to 20, and tick
 * counts the countdown down once a second.
 */
#include "boards/AutoCaller.h"

#include "platform/Val.h"

namespace vuvudi {

AutoCaller::AutoCaller(int firstInterval)
    : AutoTimerInterval(std::to_string(firstInterval)), CountdownTimelbl(AutoTimerInterval) {}

int AutoCaller::interval() const {
    return ValInt(AutoTimerInterval);
}

bool AutoCaller::faster() {
    const int n = interval();
    if (n <= kFastest) return false;
    AutoTimerInterval = std::to_string(n - 1);
    return true;
}

bool AutoCaller::slower() {
    const int n = interval();
    if (n >= kSlowest) return false;
    AutoTimerInterval = std::to_string(n + 1);
    return true;
}

std::string AutoCaller::intervalText(int seconds) {
    return "Numbers will be called every " + std::to_string(seconds) + " seconds.";
}

AutoCaller::Tick AutoCaller::tick(bool gameCanDraw) {
    // When the game can draw no more, the countdown is not lowered and is reported as it stands.
    if (!gameCanDraw) return {Action::SwitchOff, ValInt(CountdownTimelbl)};
    const int left = ValInt(CountdownTimelbl) - 1;
    CountdownTimelbl = std::to_string(left);
    // With an interval of 3, ticks give 2 and 1, then 0 and Call; the window then calls
    // restartCountdown, since a further tick would count on to -1.
    return {left == 0 ? Action::Call : Action::Countdown, left};
}

}  // namespace vuvudi
