/*
 * Finds the wild digit of the current ball, builds the group of balls that end in it, and moves
 * the matching pool balls to the called list.
 */
#include "restrictions/WildNumbers.h"

#include "platform/BallLabel.h"

namespace vuvudi::wild {

std::optional<char> digitOf(std::string_view ball) {
    if (ballNumber(ball) == 0) return std::nullopt;
    // The last character of a label that is a ball.
    return ball.back();
}

std::vector<std::string> WildGroup(char digit) {
    std::vector<std::string> group;
    if (digit < '0' || digit > '9') return group;
    const int last = digit - '0';
    // No ball is numbered 0, so digit 0 starts at 10: '0' gives 10 to 70 (seven balls), and '3'
    // gives 3 to 73 (eight balls).
    for (int n = last == 0 ? 10 : last; n <= kBalls75; n += 10) group.push_back(ballLabel(n));
    return group;
}

std::vector<std::string> WildNumberZavarNumbers(DrawState& draw) {
    std::vector<std::string> moved;
    const std::optional<char> digit = digitOf(draw.CurrentNumberLBL);
    if (!digit) return moved;
    const std::vector<std::string>& pool = draw.UncalledList();
    // The matches are collected before any markCalled, so the loop never walks the pool while the
    // draw changes it.
    for (size_t i = pool.size(); i-- > 0;)
        if (!pool[i].empty() && pool[i].back() == *digit) moved.push_back(pool[i]);
    for (const std::string& ball : moved) draw.markCalled(ball);
    return moved;
}

std::vector<std::string> GetWildNumber(const DrawState& draw) {
    std::vector<std::string> list;
    const std::optional<char> digit = digitOf(draw.CurrentNumberLBL);
    if (!digit) return list;
    // The letter is taken from the label's first character.
    for (std::string& ball : WildGroup(*digit))
        if (!draw.letterOut(letterIndex(ball.front())) && draw.isCalled(ball))
            list.push_back(std::move(ball));
    return list;
}

}  // namespace vuvudi::wild
