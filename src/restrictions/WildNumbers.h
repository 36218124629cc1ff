#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vuvudi75/DrawState.h"

namespace vuvudi {

// The wild-number game: the first call after the game is armed fixes a digit, the
// last digit of the ball drawn, and every ball still in the pool ending in it counts
// as called at once.
namespace wild {

// The armed flag's one armed text; any other text is not armed.
inline constexpr const char* kArmed = "ON";
inline constexpr const char* kDisarmed = "OFF";

// The wild digit of a ball label, its last digit; nothing for a text that is no ball.
std::optional<char> digitOf(std::string_view ball);

// The balls ending in a digit, ascending (so in B, I, N, G, O order): eight for the
// digits 1 to 5, seven for 6 to 9 and 0. Empty for a character that is no digit.
std::vector<std::string> WildGroup(char digit);

// The wild step on the ball drawn last (CurrentNumberLBL, kept across calls that
// draw nothing): every pool ball ending in its digit moves to the called list,
// taken from the end of the pool to its start; the counter and the limit stay.
// Returns the balls moved, in the order they were called; nothing for a current
// text that is no ball.
std::vector<std::string> WildNumberZavarNumbers(DrawState& draw);

// What the hall is shown after the step: the wild group of the current ball, in the
// group's order, less the letters out of play, and only the balls that are called,
// so the list never names a ball the board does not hold as called.
std::vector<std::string> GetWildNumber(const DrawState& draw);

}  // namespace wild
}  // namespace vuvudi
