/*
 * Implements the letter and parity restrictions on a DrawState. Every operation first checks that
 * the column is 0..4 and then works only through DrawState's own calls (letters out, pool, call
 * limit, exclusion), so these three change together. The editor operations are built on
 * excludeLetter and giveBackLetter. They record in EditorMarks the exclusion that each Remove
 * produced, so that Cancel later gives back only the letters that this same exclusion still holds
 * out.
 */
#include "restrictions/CallRestrictions.h"

#include <algorithm>

#include "platform/BallLabel.h"

namespace vuvudi::restrictions {

namespace {

bool isLetter(int column) {
    return column >= 0 && column < 5;
}

}  // namespace

bool excludeLetter(DrawState& draw, int column) {
    if (!isLetter(column)) return false;
    // Read before takeLetterOut, which runs even for a letter already out so that this request
    // becomes its holder. Only a letter that was in play lowers the limit: a limit of 60 becomes
    // 45 and the call returns true.
    const bool wasOut = draw.letterOut(column);
    draw.takeLetterOut(column);
    if (wasOut) return false;
    draw.changeCallLimit(-kBallsPerLetter);
    return true;
}

int giveBackLetter(DrawState& draw, int column, Random& random) {
    if (!isLetter(column)) return 0;
    // Read before bringLetterBack, so the limit rises only for a letter that was out. With a limit
    // of 70, min(85, kBalls75) keeps it at the cap.
    const bool countedOut = draw.letterOut(column);
    const int added = draw.bringLetterBack(column);
    draw.RandomItUp(random);
    if (countedOut) draw.setCallLimit(std::min(draw.callLimit() + kBallsPerLetter, kBalls75));
    return added;
}

void leaveOutForPattern(DrawState& draw, ColumnSet letters) {
    for (int c = 0; c < 5; ++c)
        if (letters.contains(c)) draw.takeLetterOut(c);
}

ColumnSet followCustomPattern(DrawState& draw, ColumnSet out, Random& random) {
    ColumnSet back;
    // A letter in `out` goes through excludeLetter even when it is already out, so the pattern
    // becomes its holder. A letter that is in play and not in `out` is left alone.
    for (int c = 0; c < 5; ++c) {
        if (out.contains(c)) {
            excludeLetter(draw, c);
        } else if (draw.letterOut(c)) {
            giveBackLetter(draw, c, random);
            back.insert(c);
        }
    }
    return back;
}

void editorOpened(EditorMarks& marks) {
    marks.removal.fill(0);
}

bool removeInEditor(DrawState& draw, EditorMarks& marks, int column) {
    // A letter out already is held by what took it out, not by this Remove.
    if (!isLetter(column) || draw.letterOut(column)) return false;
    // Exclusion runs first so that `removal` stores the exclusion this Remove produced, which
    // Cancel later compares against.
    excludeLetter(draw, column);
    marks.text[column] = EditorMarks::kRemoved;
    marks.removal[column] = draw.exclusion(column);
    return true;
}

bool callInEditor(DrawState& draw, EditorMarks& marks, int column, Random& random) {
    if (!isLetter(column)) return false;
    // The mark and removal are cleared before the early return, so a Call on a letter in play
    // still drops any pending Cancel for it.
    marks.text[column] = EditorMarks::kCalled;
    marks.removal[column] = 0;
    if (!draw.letterOut(column)) return false;
    giveBackLetter(draw, column, random);
    return true;
}

ColumnSet resetInEditor(DrawState& draw, EditorMarks& marks, Random& random) {
    ColumnSet back;
    for (int c = 0; c < 5; ++c)
        if (callInEditor(draw, marks, c, random)) back.insert(c);
    // Re-seeds after the loop, even when no letter came back.
    random.randomize();
    return back;
}

ColumnSet cancelInEditor(DrawState& draw, EditorMarks& marks, Random& random) {
    ColumnSet back;
    for (int c = 0; c < 5; ++c) {
        if (marks.text[c] != EditorMarks::kRemoved) continue;
        // A removal of 0 means no Remove of this opening. A different exclusion means something
        // else has taken the letter out since.
        if (marks.removal[c] != 0 && draw.exclusion(c) == marks.removal[c]) {
            giveBackLetter(draw, c, random);
            back.insert(c);
        }
        // Every removed mark becomes cancelled, whether or not its letter came back.
        marks.text[c] = EditorMarks::kCancelled;
        marks.removal[c] = 0;
    }
    return back;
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
