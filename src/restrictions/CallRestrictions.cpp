#include "restrictions/CallRestrictions.h"

#include <algorithm>

#include "platform/BallLabel.h"

namespace vuvudi::restrictions {

bool excludeLetter(DrawState& draw, int column) {
    if (column < 0 || column > 4 || draw.letterOut(column)) return false;
    draw.removeLetterFromPool(column);
    draw.changeCallLimit(-kBallsPerLetter);
    draw.setLetterOut(column, true);
    return true;
}

int giveBackLetter(DrawState& draw, int column, Random& random) {
    if (column < 0 || column > 4) return 0;
    const bool countedOut = draw.letterOut(column);
    const int added = draw.addLetterToPool(column);
    draw.RandomItUp(random);
    draw.setLetterOut(column, false);
    if (countedOut) draw.setCallLimit(std::min(draw.callLimit() + kBallsPerLetter, kBalls75));
    return added;
}

bool hasParity(std::string_view ball, Parity parity) {
    const int n = ballNumber(ball);
    if (n == 0) return false;
    return (n % 2 == 1) == (parity == Parity::Odd);
}

int keepParity(DrawState& draw, Parity parity) {
    return draw.removeFromPool(
        [parity](const std::string& ball) { return ballNumber(ball) != 0 && !hasParity(ball, parity); });
}

}  // namespace vuvudi::restrictions
