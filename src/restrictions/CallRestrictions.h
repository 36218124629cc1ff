#pragma once

#include "platform/Random.h"
#include "vuvudi75/DrawState.h"

namespace vuvudi {

// The caller's restrictions on the pool of the 75-number game: a letter out of play
// and back, and odd-only or even-only calling. Each works on the draw state alone;
// the board shows the result.
namespace restrictions {

inline constexpr int kBallsPerLetter = 15;

// Takes a letter (0..4 for B..O) out of play: its balls leave the pool (the others
// keep their order) and the limit drops by 15, not below what the text gives (an
// unset limit reads 0 and becomes -15). A letter already out of play changes
// nothing: its balls are gone and its 15 already counted off, so the game never
// ends early. False when nothing changed.
bool excludeLetter(DrawState& draw, int column);

// Puts a letter back in play: its balls that are neither in the pool nor called
// join the pool (each ball at most once), and the pool is re-seeded and shuffled.
// The limit rises by 15 only for a letter that was counted out, and never above
// the 75 balls. Both parities come back, whatever restriction was applied.
// Returns how many balls joined the pool.
int giveBackLetter(DrawState& draw, int column, Random& random);

enum class Parity { Odd, Even };

// The parity of a ball label (of its number); false for a text that is no ball.
bool hasParity(std::string_view ball, Parity parity);

// Keeps only the balls of one parity in the pool; the others keep their order, and
// nothing is added, shuffled or re-seeded. The lists, counter and limit stay.
// Returns how many balls left the pool.
int keepParity(DrawState& draw, Parity parity);

}  // namespace restrictions
}  // namespace vuvudi
