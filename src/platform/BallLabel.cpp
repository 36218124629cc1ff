/*
 * Converts between ball numbers 1..75 and labels whose letter comes from the number's column.
 */
#include "platform/BallLabel.h"

namespace vuvudi {

std::string ballLabel(int ball) {
    if (ball < 1 || ball > kBalls75) return {};
    return std::string(1, kLetters[columnOf(ball)]) + std::to_string(ball);
}

int ballNumber(std::string_view label) {
    if (label.size() < 2 || label.size() > 3) return 0;
    int n = 0;
    for (size_t i = 1; i < label.size(); ++i) {
        if (label[i] < '0' || label[i] > '9') return 0;
        n = n * 10 + (label[i] - '0');
    }
    // A leading zero is refused, and the round trip rejects a wrong letter: "B42" gives 0, as 42
    // is in column N.
    if (label[1] == '0') return 0;
    return ballLabel(n) == label ? n : 0;
}

int letterIndex(char letter) {
    for (int i = 0; i < 5; ++i)
        if (kLetters[i] == letter) return i;
    return -1;
}

}  // namespace vuvudi
