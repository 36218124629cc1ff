/*
 * Judges a tracker card the older way. olderCheck copies the board's called numbers and prepares
 * the card, then loads the typed card file, stopping with the file's message on failure. Next it
 * finds the caption's row in a fixed table and blanks the cells outside that game's pattern. It
 * then counts called cells and applies the row's verdict kind (count, lines or orientations)
 * before showing the banner. All results pass through the card's text fields, which hold counters
 * as decimal strings raised by TrackerCard::addOne. A second table lists the named pattern
 * displays that the tracker can open on its card.
 */
#include "cards/OlderChecks.h"

#include "patterns/PatternCatalogue.h"

namespace vuvudi {

namespace {

using M = OlderMask;
using V = OlderVerdict;

// kDisplays is constexpr, so each range text here is parsed at compile time.
constexpr CellSet cells(std::string_view text) {
    return CellSet::parse(text);
}

// clang-format off
constexpr std::array<OlderCheckRow, 20> kRows = {{
    {"BIG DIAMOND", M::Open, V::Count, "BigDiamond"},
    {"BIG X", M::Open, V::Count, "BigX"},
    {"Four Corners", M::Open, V::Count, "4Corners"},
    {"All Around The Free", M::Open, V::Count, "AllAroundTheFree"},
    {"Picture Frame", M::Open, V::Count, "PictureFrame"},
    {"BIG T", M::Open, V::Orientations, "BigT"},
    {"Small T", M::Open, V::Count, "SmallT"},
    {"BIG Z", M::Open, V::Orientations, "BigZ"},
    {"BIG I", M::Open, V::Orientations, "BigI"},
    {"Boat Anchor", M::Open, V::Orientations, "BoatAnchor"},
    {"Small Diamond", M::Open, V::Count, "SmallDiamond"},
    {"Flying Kite", M::FlyingKite, V::Orientations, "FlyingKite"},
    {"3 Candles / Pitch Fork", M::Open, V::Count, "Candles/PitchFork"},
    {"Palm Tree", M::Open, V::Count, "Palm Tree"},
    {"Arrow", M::Open, V::Count, "Arrow"},
    {"Checkered Board", M::Open, V::Count, "Checkered"},
    {"CUSTOM PATTERN", M::Custom, V::Count, ""},
    {"One Line Anyway", M::None, V::Lines, ""},
    {"Two Lines Any Way", M::None, V::Lines, ""},
    // A full card is judged by its count too: every one of its 25 cells called.
    {"Full Card", M::None, V::Count, ""},
}};

// Each entry pairs an operation name, spelt exactly as the tracker asks for it, with the cell
// indexes it opens. display() matches that name exactly.
constexpr std::array<PatternDisplay, 11> kDisplays = {{
    {"ShowTheCardTrackerPictureFramePattern", cells("0-5, 9, 10, 14, 15, 19-24")},
    {"ShowTheCardTrackerBIGTPattern", cells("0-5, 7, 9-15, 17, 19-24")},
    {"ShowTheCardTrackerBIGZPattern", cells("1-3, 6, 18, 21-23")},
    {"ShowTheCardTrackerBOATANCHORPattern", cells("0, 3, 5, 9-15, 19, 20, 23")},
    {"ShowTheCardTrackerSamllDiamondPattern", cells("7, 11-13, 17")},
    {"ShowTheCardTrackerBIGDiamondPattern", cells("2, 6-8, 10-14, 16-18, 22")},
    {"ShowTheCardTrackerFLYINGKITEPattern", cells("0, 1, 3-6, 8, 9, 12, 15, 16, 18-21, 23, 24")},
    {"ShowTheCardTrackerPitchFork", cells("0-2, 7, 10-14, 17, 20-22")},
    {"ShowTheCardTrackerPALMTREEPattern", cells("0-2, 5, 10-15, 20-22")},
    {"ShowTheCardTrackerARROWPattern", cells("2, 6, 7, 10-14, 16, 17, 22")},
    {"ShowTheCardTrackerCheckeredBoardPattern", cells("0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24")},
}};

// The games whose size the tracker finds by its caption, in the order it tries them.
constexpr std::array<std::string_view, 13> kSizedGames = {
    "BigX", "4Corners", "AllAroundTheFree", "PictureFrame", "FullCard", "SmallT", "BoatAnchor",
    "SmallDiamond", "BigDiamond", "Candles/PitchFork", "Palm Tree", "Arrow", "Checkered"};
// clang-format on

}  // namespace

// forCaption compares against this whole string, so the title only matches when the tracker prefix
// is identical too.
std::string OlderCheckRow::caption() const {
    return std::string(captions::kTrackerPrefix) + std::string(title);
}

// For Open and FlyingKite rows the open cells are those of the winner test for gameKey. For
// example, "BigX" yields BigX's test cells, and FlyingKite uses its test's cells the same way. The
// Custom kind ignores gameKey and returns the red square passed in.
CellSet OlderCheckRow::open(CellSet redSquare) const {
    switch (maskKind) {
        case OlderMask::None:
            return CellSet::all();
        case OlderMask::Custom:
            return redSquare;
        case OlderMask::Open:
        case OlderMask::FlyingKite:
            break;
    }
    // When no winner test has the key, every cell stays open and the mask blanks nothing.
    const WinnerTest* test = WinnerTests::forKey(gameKey);
    return test ? test->cells() : CellSet::all();
}

// Searches the 20 rows in table order and returns the first exact match, so row order decides
// ties.
const OlderCheckRow* OlderChecks::forCaption(std::string_view caption) {
    for (const OlderCheckRow& row : kRows)
        if (row.caption() == caption) return &row;
    return nullptr;
}

// The open set is computed only for rows that mask. Each cell outside it is blanked, while cells
// inside keep whatever colours the earlier checks gave them.
void OlderChecks::applyMask(const OlderCheckRow& row, TrackerCard& card, CellSet redSquare) {
    if (row.maskKind == OlderMask::None) return;
    const CellSet open = row.open(redSquare);
    for (int i = 0; i < kCells; ++i)
        if (!open.contains(i)) card.blank(i);
    // These colours mark the free cell called, so the called-cell count that follows includes it.
    if (row.maskKind == OlderMask::FlyingKite)
        card.colours[kFreeCell] = {cellcolour::kButtonText, cellcolour::kCalled};
}

// The counter restarts at "0" and is raised once for each called cell. With 12 called cells it
// ends as the text "12".
void OlderChecks::CheckCurrentNumbersToWin(TrackerCard& card) {
    card.NumOfCurrentCorrectTXT = "0";
    for (int i = 0; i < kCells; ++i)
        if (card.isCalled(i)) TrackerCard::addOne(card.NumOfCurrentCorrectTXT);
}

void OlderChecks::CheckToSeeIfCardIsAWinner(TrackerCard& card) {
    // This is a text comparison: "12" equals "12" only if both fields were written the same way,
    // and no numeric parse is done.
    card.WinOrNotLBL = card.NumOfCurrentCorrectTXT == card.NumCountTXT ? kWinner : kNotAWinner;
}

void OlderChecks::CheckTotalNumbersToWin(TrackerCard& card) {
    card.NumToWinTXT = "25";
    for (const CellColours& c : card.colours)
        if (c.back == cellcolour::kWhite) TrackerCard::addOne(card.NumCountTXT);
}

void OlderChecks::WaysToWinOneLine(TrackerCard& card) {
    // Overlays are only ever switched on here. Lines already marked shown stay shown and count in
    // Count1TheLines.
    for (int k = 0; k < overlay::kCount; ++k)
        if (card.complete(overlay::cells(k))) card.lines[k] = true;
}

// For example, with two lines shown, LineNumTXT becomes "2". Under the two-line caption, "1" gives
// "Only One Line So Far" and "2" or more gives a winner. Any other caption leaves WinOrNotLBL
// unchanged.
void OlderChecks::Count1TheLines(TrackerCard& card, std::string_view caption) {
    card.LineNumTXT = "0";
    for (bool shown : card.lines)
        if (shown) TrackerCard::addOne(card.LineNumTXT);
    const std::string& lines = card.LineNumTXT;
    const std::string prefix(captions::kTrackerPrefix);
    if (caption == prefix + "Two Lines Any Way")
        card.WinOrNotLBL = lines == "0" ? kNotAWinner : lines == "1" ? kOneLineSoFar : kWinner;
    else if (caption == prefix + "One Line Anyway")
        card.WinOrNotLBL = lines == "0" ? kNotAWinner : kWinner;
}

// The || skips complete() once one orientation has won. With no winner test for the row's key, the
// card is judged not a winner.
void OlderChecks::orientationVerdict(const OlderCheckRow& row, TrackerCard& card) {
    bool win = false;
    if (const WinnerTest* test = WinnerTests::forKey(row.gameKey))
        for (int k = 0; k < test->orientationCount; ++k)
            win = win || card.complete(test->orientations[k].cells);
    card.WinOrNotLBL = win ? kWinner : kNotAWinner;
}

// The Lines kind needs the caption, because one verdict kind serves both the one-line row and the
// two-line row.
void OlderChecks::verdict(const OlderCheckRow& row, TrackerCard& card, std::string_view caption) {
    switch (row.verdictKind) {
        case OlderVerdict::Count:
            CheckToSeeIfCardIsAWinner(card);
            break;
        case OlderVerdict::Lines:
            WaysToWinOneLine(card);
            Count1TheLines(card, caption);
            break;
        case OlderVerdict::Orientations:
            orientationVerdict(row, card);
            break;
    }
}

// Tries the games in kSizedGames order and returns the patternSize of the first whose tracker
// caption equals the caption. Keys missing from the catalogue are skipped.
std::optional<std::string> OlderChecks::patternSize(std::string_view caption) {
    for (std::string_view key : kSizedGames) {
        const BuiltInPattern* row = PatternCatalogue::byKey(key);
        if (row && PatternCatalogue::trackerCaption(*row) == caption) return std::string(row->patternSize);
    }
    return std::nullopt;
}

void OlderChecks::CheckNumOfTotalNumbers(TrackerCard& card, std::string_view caption) {
    // An unknown caption leaves NumCountTXT as it was.
    if (std::optional<std::string> size = patternSize(caption)) card.NumCountTXT = *size;
}

// White-backed cells are the ones no mask blanked.
CellSet OlderChecks::openCells(const TrackerCard& card) {
    CellSet set;
    for (int i = 0; i < kCells; ++i)
        if (card.colours[i].back == cellcolour::kWhite) set.insert(i);
    return set;
}

void OlderChecks::ResetCard(TrackerCard& card) {
    card.AllSpacesAvailableOnCard();
}

void OlderChecks::MatchUpThePatternCard(TrackerCard& card, CellSet previewCells) {
    card.MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(previewCells);
}

const std::array<PatternDisplay, 11>& OlderChecks::patternDisplays() {
    return kDisplays;
}

const PatternDisplay* OlderChecks::display(std::string_view operation) {
    for (const PatternDisplay& d : kDisplays)
        if (d.operation == operation) return &d;
    return nullptr;
}

OlderCheckOutcome olderCheck(TrackerCard& card, std::string_view caption, std::string_view typed,
                             const BoardView& board, const CardFileRead& file) {
    OlderCheckOutcome outcome;
    // The called list is copied and the card prepared before the load, so a card that cannot be
    // loaded still shows the board's game, with no overlay and no banner.
    card.CopyCalledNumberList(board.calledList);
    card.prepareFor(board.gameKey, board.previewCells());

    // On failure the outcome keeps loaded false and no row, and carries the file's message.
    if (!loadGeneratedCard(card, file)) {
        outcome.message = file.message;
        return outcome;
    }
    outcome.loaded = true;

    // The frame caption changes only after a successful load.
    card.CardDemoCaption = std::string(TrackerCard::kDesignFrameCaption) + std::string(typed);
    card.CheckForCalledNumbers();
    card.CheckTheCardForListMatches();

    // A custom game has no caption of its own: the caption still names the last
    // built-in game, which must not judge this card. Its pattern still masks the card.
    const bool custom = board.gameKey == "CUSTOM";
    // For a custom board the row stays null, so nothing after this judges the card.
    const OlderCheckRow* row = custom ? nullptr : OlderChecks::forCaption(caption);
    if (row) OlderChecks::applyMask(*row, card, board.redSquare);
    // The custom mask comes straight from the board's preview: every cell the preview does not
    // contain is blanked.
    if (custom)
        for (int i = 0; i < kCells; ++i)
            if (!board.previewCells().contains(i)) card.blank(i);
    // Runs after all blanking and before the called cells are counted.
    card.CheckToSeeIfTheFREEisNeeded();
    OlderChecks::CheckCurrentNumbersToWin(card);
    // A loaded card with no row returns with loaded true and row null, and both banners hidden.
    if (!row) {
        card.hideBanners();
        return outcome;
    }
    // The verdict text is written first, then the banner follows from it. The row is recorded only
    // for a judged card.
    OlderChecks::verdict(*row, card, caption);
    card.CheckForWinnerBanner();
    outcome.row = row;
    return outcome;
}

}  // namespace vuvudi
