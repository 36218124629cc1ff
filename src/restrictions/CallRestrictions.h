#pragma once

#include "patterns/CellSet.h"
#include "platform/Random.h"
#include "restrictions/EditorMarks.h"
#include "vuvudi75/DrawState.h"

namespace vuvudi {

// The caller's restrictions on the pool of the 75-number game: letters out of play
// and back, and odd-only or even-only calling. Every path that takes a letter out of
// play or gives it back goes through these operations, so the pool, the limit and the
// letters out always agree; the windows only show the result.
namespace restrictions {

inline constexpr int kBallsPerLetter = 15;

// Takes a letter (0..4 for B..O) out of play by hand: its balls leave the pool (the
// others keep their order) and the limit drops by 15, not below what the text gives
// (an unset limit reads 0 and becomes -15). A letter already out of play keeps its
// pool and limit (its balls are gone and its 15 already counted off, so the game never
// ends early), but from now on this request is what holds it out, so an editor's
// Cancel no longer gives it back. False when pool and limit did not change.
bool excludeLetter(DrawState& draw, int column);

// Puts a letter back in play: its balls that are neither in the pool nor called join
// the pool (each ball at most once), and the pool is re-seeded and shuffled. The limit
// rises by 15 only for a letter that was counted out, and never above the 75 balls.
// Both parities come back, whatever restriction was applied. Returns how many balls
// joined the pool.
int giveBackLetter(DrawState& draw, int column, Random& random);

// The letters a built-in pattern leaves uncalled: out of play, their balls gone from
// the pool; the pattern sets its own limit, so this one does not change it.
void leaveOutForPattern(DrawState& draw, ColumnSet letters);

// A custom pattern's letters: every letter of `out` out of play as by hand (15 off
// for each that was in play, and held out by the pattern from now on), every other
// letter out of play given back. Returns the letters given back.
ColumnSet followCustomPattern(DrawState& draw, ColumnSet out, Random& random);

// ---- The custom pattern editor's letter buttons -------------------------------------
// A new opening of the editor: what its Removes took out before counts no more.
void editorOpened(EditorMarks& marks);
// Remove: the letter out of play as by hand. Only a Remove that took the letter out
// marks it for Cancel; one of a letter out already changes nothing. False then.
bool removeInEditor(DrawState& draw, EditorMarks& marks, int column);
// Call: a letter out of play comes back; one still in play stays as it is. Its mark
// reads "OFF" either way. False when nothing came back.
bool callInEditor(DrawState& draw, EditorMarks& marks, int column, Random& random);
// Reset Pattern: every letter out of play comes back and every mark reads "OFF"; the
// generator is re-seeded. Returns the letters given back.
ColumnSet resetInEditor(DrawState& draw, EditorMarks& marks, Random& random);
// Cancel: gives back each letter a Remove of this opening took out, while that Remove
// is still what holds it out; whatever asked the letter out since (a new game, a
// built-in or custom pattern, the board's own toggle) holds it out on its own account,
// even when the letter never came back in between. Every "ONCustom" mark then reads
// "ON". Returns the letters given back.
ColumnSet cancelInEditor(DrawState& draw, EditorMarks& marks, Random& random);

enum class Parity { Odd, Even };

// The parity of a ball label (of its number); false for a text that is no ball.
bool hasParity(std::string_view ball, Parity parity);

// Keeps only the balls of one parity in the pool; the others keep their order, and
// nothing is added, shuffled or re-seeded. The lists, counter and limit stay.
// Returns how many balls left the pool.
int keepParity(DrawState& draw, Parity parity);

}  // namespace restrictions
}  // namespace vuvudi
