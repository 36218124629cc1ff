#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/TrackerCard.h"
#include "cards/TrackerCheck.h"
#include "patterns/CellSet.h"

namespace vuvudi {

// The older way of checking a card, reached by the hidden Check Card Number button: it
// tells the game by the tracker's window caption, blanks the cells outside that game's
// pattern and judges by counting called cells, complete lines or orientations. Its
// verdicts are the texts "A Winner!", "Not A Good Zavar" and "Only One Line So Far".
enum class OlderMask {
    None,        // every cell takes part
    Open,        // blanks every cell but `open`
    FlyingKite,  // as Open, and marks the centre called
    Custom,      // blanks every cell the normal layout's preview does not show
};

enum class OlderVerdict {
    Count,         // the called cells number the pattern's size
    Lines,         // one line (or two, by the caption) complete
    Orientations,  // some orientation of the shape complete
};

// One row of the caption table, in the order the captions are compared.
struct OlderCheckRow {
    std::string_view title;  // follows "Zelpo Zavar Vuvudi - Card Tracker - "
    OlderMask maskKind;
    OlderVerdict verdictKind;
    // The winner test whose cells are left open and whose orientations are tried;
    // "" for no mask and for the custom one.
    std::string_view gameKey;

    std::string caption() const;
    // The cells the mask leaves open (all for no mask; the preview for the custom one).
    CellSet open(CellSet redSquare) const;
};

// A pattern that the tracker can show on its card by opening its cells.
struct PatternDisplay {
    std::string_view operation;
    CellSet cells;
};

class OlderChecks {
public:
    static constexpr std::string_view kWinner = "A Winner!";
    static constexpr std::string_view kNotAWinner = "Not A Good Zavar";
    static constexpr std::string_view kOneLineSoFar = "Only One Line So Far";

    // The row of a whole caption, compared exactly; nullptr when none has it.
    static const OlderCheckRow* forCaption(std::string_view caption);

    // Blanks the cells the row's pattern cannot use; the open cells keep their colours.
    static void applyMask(const OlderCheckRow& row, TrackerCard& card, CellSet redSquare);

    // ---- Verdicts ------------------------------------------------------------------------
    // NumOfCurrentCorrectTXT: the cells with the called colour.
    static void CheckCurrentNumbersToWin(TrackerCard& card);
    // A winner when the called count's text equals NumCountTXT's.
    static void CheckToSeeIfCardIsAWinner(TrackerCard& card);
    // NumToWinTXT back to "25"; NumCountTXT goes up by the open (white) cells.
    static void CheckTotalNumbersToWin(TrackerCard& card);
    // Shows the overlay of every complete line; hides none.
    static void WaysToWinOneLine(TrackerCard& card);
    // Counts the overlays shown and writes the one-line or two-line verdict.
    static void Count1TheLines(TrackerCard& card, std::string_view caption);
    // A winner when some orientation of the row's shape is complete.
    static void orientationVerdict(const OlderCheckRow& row, TrackerCard& card);
    static void verdict(const OlderCheckRow& row, TrackerCard& card, std::string_view caption);

    // ---- Pattern size and the board's previews -------------------------------------------
    // The size of the pattern a caption names; nullopt for a caption without one.
    static std::optional<std::string> patternSize(std::string_view caption);
    static void CheckNumOfTotalNumbers(TrackerCard& card, std::string_view caption);
    // The cells with a white back colour, which the board's previews can take over.
    static CellSet openCells(const TrackerCard& card);

    // ---- Showing patterns on the card ----------------------------------------------------
    static void ResetCard(TrackerCard& card);
    static void MatchUpThePatternCard(TrackerCard& card, CellSet previewCells);
    static const std::array<PatternDisplay, 11>& patternDisplays();
    static const PatternDisplay* display(std::string_view operation);
};

// What the older check ended with.
struct OlderCheckOutcome {
    bool loaded = false;
    const OlderCheckRow* row = nullptr;  // the game the caption named, when judged
    std::string message;                 // when the card was not loaded
};

// The older check of the typed card. Like the main check it starts from the board's
// game with no overlay and no banner, stops at a card that cannot be loaded (the
// frame's caption unchanged), and gives no verdict when no row has the caption or the
// board plays a custom pattern: then neither banner is shown.
OlderCheckOutcome olderCheck(TrackerCard& card, std::string_view caption, std::string_view typed,
                             const BoardView& board, const CardFileRead& file);

}  // namespace vuvudi
