#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"

namespace vuvudi {

// The game in play on the 90-number board: the numbers still to call (List1, in any
// order), the numbers called in call order (List2), the call count and the current
// and previous number. Numbers are kept as their decimal texts "1" to "90".
//
// Invariant: the two lists together hold each of "1" to "90" exactly once, numcount
// is the size of List2 and CurrentNumberLBL is the last number of List2 ("X" before
// the first call of a game).
class DrawState90 {
public:
    static constexpr int kNumbers = 90;
    static constexpr const char* kNone = "X";

    std::vector<std::string> List1;
    std::vector<std::string> List2;
    std::string numcount = "0";
    std::string CurrentNumberLBL = kNone;
    std::string PREVNUMBERLBL = kNone;

    enum class Outcome { GameOver, Empty, Drawn };

    // A new game: "1" to "90" in ascending order still to call, none called, count
    // "0", no current or previous number. Neither re-seeds nor shuffles.
    void newGame();

    // Re-seeds the generator and shuffles List1 by two swapping passes.
    void RandomItUp(Random& random);

    // The call's first step: the current number becomes the previous one, also when
    // the game is over.
    void beginCall() { PREVNUMBERLBL = CurrentNumberLBL; }

    // The draw: after the 90th call nothing changes (GameOver); otherwise the list is
    // shuffled (re-seeding first) and the number at Int(Rnd x n) moves to List2 and
    // becomes the current number, and the count goes up by one.
    Outcome PickALetter(Random& random);

    bool gameOver() const { return numcount == "90"; }

    // The number 1..90 a text names: exactly "1" to "90", no blank, sign or leading zero.
    static std::optional<int> numberOf(std::string_view text);
    // The count 0..90 a text names, by the same rule with "0" allowed.
    static std::optional<int> countOf(std::string_view text);

    // Which tiles (index = number - 1) a list lights: those whose text it holds.
    static std::array<bool, kNumbers> tilesOf(const std::vector<std::string>& list);
};

}  // namespace vuvudi
