/*
 * Holds the fixed table of 21 winner tests, one per game key, and runs the one a check picks. Each
 * row gives a kind and up to four orientations, each a cell set plus the overlays to draw when it
 * wins. run hands the row to one of four judges by kind. Each judge changes the card in place
 * (marks, overlays, counters, banner, greyed cells) and returns a Verdict.
 */
#include "cards/WinnerTests.h"

namespace vuvudi {

namespace {

using K = WinnerTestKind;

constexpr CellSet cells(std::string_view text) {
    return CellSet::parse(text);
}

constexpr int V(int column) {
    return overlay::vertical(column);
}
constexpr int H(int row) {
    return overlay::horizontal(row);
}
constexpr int D1 = overlay::kDiagonal1;
constexpr int D2 = overlay::kDiagonal2;

// A line row keeps no orientations: lineTest walks every overlay line itself, so only toWin
// matters.
constexpr WinnerTest lines(std::string_view key, int toWin) {
    return {key, K::Lines, toWin, {}, 0, true};
}

// A fixed shape is one orientation, so the first-complete rule means every cell of the shape
// called; winLines lists overlays to draw on a win.
constexpr WinnerTest shape(std::string_view key, std::string_view shapeCells, LineSet winLines = {},
                           bool hidesLines = false) {
    return {key, K::Shape, 0, {{{cells(shapeCells), winLines}}}, 1, hidesLines};
}

// clang-format off
const std::array<WinnerTest, 21> kTests = {{
    lines("OneLine", 1),
    lines("NoPattern", 1),
    lines("TwoLines", 2),
    {"BigX", K::BigX, 2,
     {{{cells("0, 6, 12, 18, 24"), {D1}}, {cells("4, 8, 12, 16, 20"), {D2}}}}, 2, true},
    shape("4Corners", "0, 4, 20, 24"),
    shape("FullCard", "0-24"),
    {"BigT", K::Orientations, 0,
     {{{cells("0, 5, 10-15, 20"), {H(0), V(2)}},
       {cells("4, 9, 10-14, 19, 24"), {H(4), V(2)}},
       {cells("0-4, 7, 12, 17, 22"), {V(0), H(2)}},
       {cells("2, 7, 12, 17, 20-24"), {V(4), H(2)}}}}, 4, true},
    shape("SmallT", "2, 7, 10-14, 17, 22", {H(2), V(2)}, true),
    {"BigZ", K::Orientations, 0,
     {{{cells("0, 4, 5, 8, 9, 10, 12, 14, 15, 16, 19, 20, 24"), {H(0), D2, H(4)}},
       {cells("0, 4, 5, 6, 9, 10, 12, 14, 15, 18, 19, 20, 24"), {H(0), D1, H(4)}},
       {cells("0-4, 6, 12, 18, 20-24"), {V(0), D1, V(4)}},
       {cells("0-4, 8, 12, 16, 20-24"), {V(0), V(4), D2}}}}, 4, true},
    {"BigI", K::Orientations, 0,
     {{{cells("0, 4, 5, 9, 10-14, 15, 19, 20, 24"), {H(0), V(2), H(4)}},
       {cells("0-4, 7, 12, 17, 20-24"), {V(0), H(2), V(4)}}}}, 2, true},
    shape("BoatAnchor", "0, 3, 5, 9-15, 19, 20, 23"),
    shape("SmallDiamond", "7, 11-13, 17"),
    shape("BigDiamond", "2, 6-8, 10-14, 16-18, 22"),
    {"FlyingKite", K::Orientations, 0,
     {{{cells("0, 1, 5, 6, 12, 18, 24"), {}},
       {cells("3, 4, 8, 9, 12, 16, 20"), {}},
       {cells("4, 8, 12, 15, 16, 20, 21"), {}},
       {cells("0, 6, 12, 18, 19, 23, 24"), {}}}}, 4, false},
    shape("Candles/PitchFork", "0-2, 7, 10-14, 17, 20-22"),
    shape("Palm Tree", "0-2, 5, 10-15, 20-22"),
    shape("Arrow", "2, 6, 7, 10-14, 16, 17, 22"),
    shape("Checkered", "0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24"),
    shape("AllAroundTheFree", "6-8, 11, 13, 16-18"),
    shape("PictureFrame", "0-5, 9, 10, 14, 15, 19-24"),
    {"CUSTOM", K::Custom},
}};
// clang-format on

void showLines(TrackerCard& card, LineSet lines) {
    // Only switches the listed overlays on; overlays already showing stay as they are.
    for (int k = 0; k < overlay::kCount; ++k)
        if (lines.contains(k)) card.lines[k] = true;
}

// The cells a pattern cannot use turn grey; its own cells keep their colours.
void greyOutside(TrackerCard& card, CellSet pattern) {
    for (int i = 0; i < kCells; ++i)
        if (!pattern.contains(i)) card.setOutside(i);
}

Verdict lineTest(const WinnerTest& test, TrackerCard& card) {
    Verdict v;
    card.HideZavarLines();
    card.WinOrNotLBL = "No Win";
    card.LineNumTXT = "0";
    // The free centre is marked called first so any line through it can complete.
    card.markCalled(kFreeCell);
    for (int k = 0; k < overlay::kCount; ++k) {
        if (!card.complete(overlay::cells(k))) continue;
        card.lines[k] = true;
        card.WinOrNotLBL = "Win";
        TrackerCard::addOne(card.LineNumTXT);
    }
    v.lines = TrackerCard::count(card.LineNumTXT);
    card.showVerdict(v.lines >= 1);
    // For Two Lines with one complete line, the banner first shows Win, this resets it to No Win,
    // and the check below restores Win only at two lines.
    if (test.linesToWin > 1) {
        card.WinOrNotLBL = "No Win";
        card.showVerdict(false);
    }
    v.win = v.lines >= test.linesToWin;
    if (v.win) {
        card.WinOrNotLBL = "Win";
        card.showVerdict(true);
    }
    return v;
}

Verdict bigXTest(const WinnerTest& test, TrackerCard& card) {
    Verdict v;
    card.showVerdict(false);
    card.HideZavarLines();
    card.LineNumTXT = "0";
    card.markCalled(kFreeCell);
    // Both diagonals hold the centre marked above; a win needs both, so lines must equal
    // linesToWin, 2.
    for (int k = 0; k < test.orientationCount; ++k) {
        const Orientation& diagonal = test.orientations[k];
        if (!card.complete(diagonal.cells)) continue;
        showLines(card, diagonal.lines);
        TrackerCard::addOne(card.LineNumTXT);
    }
    v.lines = TrackerCard::count(card.LineNumTXT);
    v.win = v.lines == test.linesToWin;
    if (v.win) card.WinOrNotLBL = "Win";
    card.showVerdict(v.win);
    greyOutside(card, test.cells());
    return v;
}

// Orientation tests and fixed shapes: the first complete orientation wins.
Verdict orientationTest(const WinnerTest& test, TrackerCard& card) {
    Verdict v;
    if (test.hidesLines) card.HideZavarLines();
    const CellSet all = test.cells();
    // The centre counts only when some orientation of the test holds it.
    if (all.contains(kFreeCell)) card.markCalled(kFreeCell);
    // The loop stops at the first complete orientation, so a card matching two positions reports
    // only the earlier, numbered from 1.
    for (int k = 0; k < test.orientationCount && !v.win; ++k) {
        if (!card.complete(test.orientations[k].cells)) continue;
        v.win = true;
        v.orientation = k + 1;
        card.WinOrNotLBL = "Win";
        showLines(card, test.orientations[k].lines);
    }
    card.showVerdict(v.win);
    // Greys cells outside every orientation's union, not only the winner's, so all four Big T
    // positions keep their colours.
    greyOutside(card, all);
    return v;
}

// The pattern is what the board's previews show, whatever colours the cells were left
// with: cells outside it are blanked, its own cells are open, the centre counts as
// called when it belongs, and an empty pattern wins nothing.
Verdict customTest(TrackerCard& card, CellSet pattern) {
    Verdict v;
    // Outside the pattern a cell is blanked; a pattern cell left blanked reopens; a called pattern
    // cell gets black text.
    for (int i = 0; i < kCells; ++i) {
        if (!pattern.contains(i)) {
            card.blank(i);
        } else if (card.colours[i] == kBlankedCell) {
            card.makeAvailable(i);
        } else if (card.isCalled(i)) {
            card.colours[i].fore = cellcolour::kBlack;  // its number stays readable on red
        }
    }
    if (pattern.contains(kFreeCell)) card.markCalled(kFreeCell);
    int called = 0;
    for (int i : pattern.cells()) called += card.isCalled(i) ? 1 : 0;
    card.NumCountTXT = std::to_string(called);
    card.NumToWinTXT = std::to_string(pattern.count());
    // Without the empty check, a pattern of no cells would win with 0 called of 0.
    v.win = !pattern.empty() && called == pattern.count();
    if (v.win) card.WinOrNotLBL = "Win";
    card.showVerdict(v.win);
    return v;
}

}  // namespace

// Big X gives both diagonals, nine cells, as they share the centre.
CellSet WinnerTest::cells() const {
    if (kind == WinnerTestKind::Lines) return CellSet::all();
    CellSet set;
    for (int k = 0; k < orientationCount; ++k) set = set | orientations[k].cells;
    return set;
}

const std::array<WinnerTest, 21>& WinnerTests::all() {
    return kTests;
}

// Exact, case-sensitive search in table order: "custom" finds nothing, "CUSTOM" finds the last
// row.
const WinnerTest* WinnerTests::forKey(std::string_view gameKey) {
    for (const WinnerTest& test : kTests)
        if (test.gameKey == gameKey) return &test;
    return nullptr;
}

Verdict WinnerTests::run(const WinnerTest& test, TrackerCard& card, CellSet previewCells) {
    switch (test.kind) {
        case WinnerTestKind::Lines:
            return lineTest(test, card);
        case WinnerTestKind::BigX:
            return bigXTest(test, card);
        case WinnerTestKind::Orientations:
        case WinnerTestKind::Shape:
            return orientationTest(test, card);
        case WinnerTestKind::Custom:
            return customTest(card, previewCells);
    }
    return {};
}

}  // namespace vuvudi
