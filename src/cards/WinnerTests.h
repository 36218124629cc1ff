#pragma once

#include <array>
#include <string_view>

#include "cards/TrackerCard.h"
#include "patterns/CellSet.h"

namespace vuvudi {

// How a winner test judges the card.
enum class WinnerTestKind {
    Lines,         // complete lines of all twelve, at least `linesToWin` of them
    BigX,          // both diagonals
    Orientations,  // the first complete orientation wins
    Shape,         // one fixed shape, every cell called
    Custom,        // the cells the board's pattern previews show
};

// One position of a shape and the overlays that trace it when it wins.
struct Orientation {
    CellSet cells;
    LineSet lines;
};

// One row of the table of winner tests, chosen by the board's GameKey.
struct WinnerTest {
    std::string_view gameKey;
    WinnerTestKind kind;
    int linesToWin = 0;
    // Orientations in the order tried; a shape is orientation 1 alone.
    std::array<Orientation, 4> orientations{};
    int orientationCount = 0;
    bool hidesLines = false;  // hides every overlay before judging

    // Every cell that some orientation (or line) of the test uses.
    CellSet cells() const;
};

// What a test found; the card itself carries the new colours, overlays, banners and
// counters.
struct Verdict {
    bool win = false;
    int lines = 0;        // complete lines counted (line tests and Big X)
    int orientation = 0;  // 1.. the winning orientation; 0 for none
};

// The card tracker's winner tests, one per GameKey. Each judges from the cell colours
// alone (a cell counts only when it has the called colour), makes the free centre
// count when its shape holds it, shows exactly one banner and greys the cells its
// pattern cannot use.
class WinnerTests {
public:
    // The rows in the order the check compares the GameKey with them.
    static const std::array<WinnerTest, 21>& all();
    // The test of a GameKey, compared exactly; nullptr for any other key ("None").
    static const WinnerTest* forKey(std::string_view gameKey);
    // Runs the test on the card. `previewCells`, the cells either board preview shows,
    // is the pattern of the custom test and is not read by the others.
    static Verdict run(const WinnerTest& test, TrackerCard& card, CellSet previewCells);
};

}  // namespace vuvudi
