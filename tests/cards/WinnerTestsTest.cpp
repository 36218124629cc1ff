/*
 * Tests the WinnerTests table and WinnerTests::run. forKey maps a game key to a test, and the
 * tests check that its cells agree with PatternCatalogue. run judges a TrackerCard built by
 * cardWithCalled and writes the result onto it: the win and loss banners, the verdict and count
 * texts, the overlays and the cell colours. The line games, Big X, the shaped games with
 * orientations, and custom previews each get their own cases, including what a card left over from
 * an earlier run keeps or loses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards/TrackerTestSupport.h"
#include "cards/WinnerTests.h"
#include "patterns/PatternCatalogue.h"

namespace vuvudi {
namespace {

using test::cardWithCalled;
using test::shownLines;

// Comparing bit masks in a set ignores order and folds duplicate orientations into one.
std::set<std::uint32_t> bitsOf(const std::vector<CellSet>& sets) {
    std::set<std::uint32_t> out;
    for (CellSet s : sets) out.insert(s.bits());
    return out;
}

// The tests carry their own cells; they must be the catalogue's patterns, turned the
// ways the catalogue allows, each the pattern's size.
TEST(WinnerTests, EveryBuiltInGameHasATestOnTheCataloguesCells) {
    for (const BuiltInPattern& row : PatternCatalogue::all()) {
        SCOPED_TRACE(std::string(row.gameKey));
        const WinnerTest* test = WinnerTests::forKey(row.gameKey);
        ASSERT_NE(test, nullptr);
        // Line tests carry no cells to compare against the catalogue.
        if (test->kind == WinnerTestKind::Lines) continue;
        if (test->kind == WinnerTestKind::BigX) {
            EXPECT_EQ(test->cells(), row.boardCells);
            continue;
        }
        // The first orientation must be exactly the catalogue's board cells.
        EXPECT_EQ(test->orientations[0].cells, row.boardCells);
        std::vector<CellSet> sets;
        for (int k = 0; k < test->orientationCount; ++k) {
            EXPECT_EQ(test->orientations[k].cells.count(), row.boardCells.count());
            sets.push_back(test->orientations[k].cells);
        }
        // The orientations must equal the catalogue's forms, compared as sets of masks.
        EXPECT_EQ(bitsOf(sets), bitsOf(PatternCatalogue::forms(row)));
        if (row.hasPatternSize()) {
            EXPECT_EQ(std::to_string(row.boardCells.count()), row.patternSize);
        }
    }
    // Keys are matched exactly: "None" has no test, and neither does a key with different case or
    // a trailing space.
    EXPECT_EQ(WinnerTests::forKey("None"), nullptr);
    EXPECT_EQ(WinnerTests::forKey("bigx"), nullptr);
    EXPECT_EQ(WinnerTests::forKey("BigX "), nullptr);
    // The empty pattern is judged as One Line Anyway.
    ASSERT_NE(WinnerTests::forKey("NoPattern"), nullptr);
    EXPECT_EQ(WinnerTests::forKey("NoPattern")->kind, WinnerTestKind::Lines);
    EXPECT_EQ(WinnerTests::forKey("NoPattern")->linesToWin, 1);
}

// Every shaped game: each orientation wins alone with its own overlays; one cell short
// of it loses; numbers called outside the pattern change nothing and end grey; the
// centre is called exactly when the pattern holds it.
TEST(WinnerTests, EveryShapeWinsWhenCompleteAndLosesOneCellShort) {
    for (const WinnerTest& test : WinnerTests::all()) {
        // Line and custom games are tested further below.
        if (test.kind == WinnerTestKind::Lines || test.kind == WinnerTestKind::Custom) continue;
        SCOPED_TRACE(std::string(test.gameKey));
        const CellSet pattern = test.cells();
        // Every cell not in the pattern; these cells are called as well and must end grey.
        const CellSet outside = CellSet::fromBits(~pattern.bits());
        // Big X needs both diagonals at once; the others one orientation.
        const int ways = test.kind == WinnerTestKind::BigX ? 1 : test.orientationCount;
        for (int k = 0; k < ways; ++k) {
            SCOPED_TRACE("orientation " + std::to_string(k + 1));
            const CellSet winning = test.kind == WinnerTestKind::BigX ? pattern : test.orientations[k].cells;
            // The centre is left uncalled so the test can check whether run marks it.
            const CellSet withoutCentre = CellSet::fromBits(winning.bits() & ~(1u << kFreeCell));

            // The orientation's cells are called together with every cell outside the pattern.
            TrackerCard card = cardWithCalled(withoutCentre | outside);
            const Verdict v = WinnerTests::run(test, card, {});
            EXPECT_TRUE(v.win);
            EXPECT_TRUE(card.Winner);
            EXPECT_FALSE(card.NotAGoodZavar);
            EXPECT_EQ(card.WinOrNotLBL, "Win");
            if (test.kind == WinnerTestKind::BigX) {
                EXPECT_EQ(shownLines(card), (LineSet{overlay::kDiagonal1, overlay::kDiagonal2}));
            } else {
                EXPECT_EQ(v.orientation, k + 1);
                EXPECT_EQ(shownLines(card), test.orientations[k].lines);
            }
            for (int i : outside.cells()) EXPECT_EQ(card.colours[i].back, cellcolour::kOutside) << i;
            EXPECT_EQ(card.isCalled(kFreeCell), pattern.contains(kFreeCell));

            // Each short card drops one non-centre cell and calls nothing outside the pattern.
            for (int missing : withoutCentre.cells()) {
                TrackerCard shortCard =
                    cardWithCalled(CellSet::fromBits(withoutCentre.bits() & ~(1u << missing)));
                // Set beforehand so the test can show that a loss leaves this text alone.
                shortCard.WinOrNotLBL = "Winner Or Not";
                EXPECT_FALSE(WinnerTests::run(test, shortCard, {}).win) << "without cell " << missing;
                EXPECT_FALSE(shortCard.Winner);
                EXPECT_TRUE(shortCard.NotAGoodZavar);
                EXPECT_EQ(shortCard.WinOrNotLBL, "Winner Or Not") << "a loss writes no verdict";
            }
        }
    }
}

// A shape cell in any state but called counts as not called.
TEST(WinnerTests, OnlyTheCalledColourCounts) {
    const WinnerTest& diamond = *WinnerTests::forKey("SmallDiamond");
    for (CellColours state :
         {kAvailableCell, kBlankedCell, CellColours{0, cellcolour::kOutside}, CellColours{0, 0x0000FE}}) {
        TrackerCard card = cardWithCalled(CellSet::parse("7, 11, 13, 17"));
        card.colours[13] = state;
        EXPECT_FALSE(WinnerTests::run(diamond, card, {}).win);
    }
}

struct LineCase {
    const char* called;
    int lines;
    LineSet overlays;
};

TEST(WinnerTests, LineGamesCountEveryCompleteLineThroughTheFreeCentre) {
    using namespace overlay;
    // Each case gives the called cells, the number of complete lines, and the overlays those lines
    // show. The centre always counts as called, so "0-11, 13-24" completes all 12 lines.
    const LineCase cases[] = {
        {"", 0, {}},
        {"2, 7, 17, 22", 1, {horizontal(2)}},  // row 3 by the centre
        {"10, 11, 13, 14", 1, {vertical(2)}},  // column N by the centre
        {"0, 6, 18, 24", 1, {kDiagonal1}},
        {"20-24", 1, {vertical(4)}},
        {"19-23", 0, {}},  // O1-O4 and G5: no line
        {"0-4, 5, 10, 15, 20", 2, {vertical(0), horizontal(0)}},
        {"0-11, 13-24", 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.called);
        // The same cases are run for each line game; a win needs at least linesToWin lines, so
        // under TwoLines only the 2-line and 12-line cases win.
        for (const char* key : {"OneLine", "NoPattern", "TwoLines"}) {
            SCOPED_TRACE(key);
            const WinnerTest& test = *WinnerTests::forKey(key);
            TrackerCard card = cardWithCalled(CellSet::parse(c.called));
            // Shows that run clears overlays left by an earlier card.
            card.lines.fill(true);  // an earlier card's overlays go first
            const Verdict v = WinnerTests::run(test, card, {});
            const bool win = c.lines >= test.linesToWin;
            EXPECT_EQ(v.lines, c.lines);
            EXPECT_EQ(card.LineNumTXT, std::to_string(c.lines));
            EXPECT_EQ(shownLines(card), c.overlays);
            EXPECT_EQ(v.win, win);
            EXPECT_EQ(card.Winner, win);
            EXPECT_EQ(card.NotAGoodZavar, !win);
            EXPECT_EQ(card.WinOrNotLBL, win ? "Win" : "No Win");
            EXPECT_TRUE(card.isCalled(kFreeCell));
            // Line games grey out no cell.
            for (int i = 0; i < kCells; ++i) EXPECT_NE(card.colours[i].back, cellcolour::kOutside);
        }
    }
}

TEST(WinnerTests, BigXNeedsBothDiagonalsAndGreysTheRest) {
    const WinnerTest& bigX = *WinnerTests::forKey("BigX");
    // Diagonal 1 is complete through the centre; diagonal 2 is missing 4 and 20, and 1 and 2 lie
    // on neither diagonal.
    TrackerCard card = cardWithCalled(CellSet::parse("0, 6, 18, 24, 1, 2"));
    card.WinOrNotLBL = "Win";  // from an earlier card
    const Verdict v = WinnerTests::run(bigX, card, {});
    EXPECT_FALSE(v.win);
    // The line count is the number of complete diagonals: 1.
    EXPECT_EQ(card.LineNumTXT, "1");
    EXPECT_EQ(shownLines(card), LineSet{overlay::kDiagonal1});
    EXPECT_TRUE(card.NotAGoodZavar);
    // A loss leaves the earlier verdict text.
    EXPECT_EQ(card.WinOrNotLBL, "Win");
    // Every cell on neither diagonal turns grey, the called cells 1 and 2 included.
    for (int i : CellSet::parse("1, 2, 3, 5, 7, 9, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23").cells())
        EXPECT_EQ(card.colours[i].back, cellcolour::kOutside) << i;
    // Cell 4 is on diagonal 2, so it stays available.
    EXPECT_EQ(card.colours[4], kAvailableCell);
}

TEST(WinnerTests, TheFirstCompleteOrientationWinsWithItsOwnLines) {
    using namespace overlay;
    // orientation is the 1-based index of the first complete orientation, or 0 for a loss. A full
    // card wins with orientation 1 because the orientations are tried in order.
    struct Case {
        const char* key;
        const char* called;
        int orientation;
        LineSet lines;
    } cases[] = {
        {"BigT", "0-11, 13-24", 1, {horizontal(0), vertical(2)}},
        {"BigT", "2, 7, 17, 20-24", 4, {vertical(4), horizontal(2)}},
        {"BigT", "0, 5, 10, 11, 13, 15, 20", 0, {}},  // row 1 and column N but for N5
        {"BigZ", "0-11, 13-24", 1, {horizontal(0), kDiagonal2, horizontal(4)}},
        {"BigZ", "0-4, 6, 18, 20-24", 3, {vertical(0), kDiagonal1, vertical(4)}},
        {"BigZ", "0-4, 8, 16, 20-24", 4, {vertical(0), vertical(4), kDiagonal2}},
        {"BigI", "0-11, 13-24", 1, {horizontal(0), vertical(2), horizontal(4)}},
        {"BigI", "0-4, 7, 17, 20-23", 0, {}},  // column O without O5
        {"FlyingKite", "0-11, 13-24", 1, {}},
        {"FlyingKite", "0, 1, 5, 6, 18", 0, {}},  // the head without the tail's end
        {"SmallT", "2, 7, 10, 11, 13, 14, 17, 22", 1, {horizontal(2), vertical(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.called);
        TrackerCard card = cardWithCalled(CellSet::parse(c.called));
        const Verdict v = WinnerTests::run(*WinnerTests::forKey(c.key), card, {});
        EXPECT_EQ(v.win, c.orientation > 0);
        EXPECT_EQ(v.orientation, c.orientation);
        EXPECT_EQ(shownLines(card), c.lines);
    }
}

// A loss right after a win shows the other banner, though the hidden verdict text
// keeps "Win".
TEST(WinnerTests, ALossAfterAWinShowsNotAGoodZavar) {
    const WinnerTest& arrow = *WinnerTests::forKey("Arrow");
    // Every cell of the arrow is called, so the first run wins.
    TrackerCard card = cardWithCalled(CellSet::parse("2, 6, 7, 10, 11, 13, 14, 16, 17, 22"));
    ASSERT_TRUE(WinnerTests::run(arrow, card, {}).win);
    // Making all cells available again clears the marks, so the second run loses.
    card.AllSpacesAvailableOnCard();
    EXPECT_FALSE(WinnerTests::run(arrow, card, {}).win);
    EXPECT_FALSE(card.Winner);
    EXPECT_TRUE(card.NotAGoodZavar);
    EXPECT_EQ(card.WinOrNotLBL, "Win");
}

struct CustomCase {
    const char* name;
    const char* preview1;
    const char* preview2;
    const char* called;
    bool win;
    const char* patternCells;
    const char* calledCells;
};

// The pattern is what either preview shows. An empty one wins nothing; the centre
// alone wins; cells outside it are blanked and lose their marks.
TEST(WinnerTests, CustomPatternWinsWhenEveryPreviewCellIsCalled) {
    // Each case gives the two previews, the called cells, whether it wins, and the expected to-win
    // and called counts. With an empty pattern nothing wins even on a full card. The centre alone
    // wins with nothing called. In "row 3 called", cells 0 and 24 lie outside the pattern, so they
    // are blanked and do not add to the count of 5.
    const CustomCase cases[] = {
        {"empty pattern", "", "", "0-11, 13-24", false, "0", "0"},
        {"the centre alone", "12", "", "", true, "1", "1"},
        {"row 3, one short", "2, 7, 12, 17, 22", "2, 7, 12, 17, 22", "2, 7, 17", false, "5", "4"},
        {"row 3 called", "2, 7, 12, 17, 22", "", "2, 7, 17, 22, 0, 24", true, "5", "5"},
        {"only on the big preview", "", "0, 13", "0, 13", true, "2", "2"},
        {"full card", "0-24", "0-24", "0-11, 13-24", true, "25", "25"},
    };
    const WinnerTest& custom = *WinnerTests::forKey("CUSTOM");
    for (const CustomCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pattern is every cell shown on either preview.
        const CellSet pattern = CellSet::parse(c.preview1) | CellSet::parse(c.preview2);
        TrackerCard card = cardWithCalled(CellSet::parse(c.called));
        const Verdict v = WinnerTests::run(custom, card, pattern);
        EXPECT_EQ(v.win, c.win);
        EXPECT_EQ(card.Winner, c.win);
        EXPECT_EQ(card.NotAGoodZavar, !c.win);
        EXPECT_EQ(card.NumToWinTXT, c.patternCells);
        EXPECT_EQ(card.NumCountTXT, c.calledCells);
        for (int i = 0; i < kCells; ++i) {
            if (!pattern.contains(i)) {
                EXPECT_EQ(card.colours[i], kBlankedCell) << i;
            }
        }
        // The centre counts as called only when the pattern holds it.
        EXPECT_EQ(card.isCalled(kFreeCell), pattern.contains(kFreeCell));
        EXPECT_TRUE(shownLines(card).empty());
    }
}

// A pattern cell that is still blanked when the test runs is part of the pattern all
// the same: it must be called for a win.
TEST(WinnerTests, CustomPatternCellsLeftBlankedStillCount) {
    TrackerCard card;
    // Every cell is blanked first, then cell 0 is marked called.
    card.BlankEverythingOut();
    card.markCalled(0);
    const Verdict v = WinnerTests::run(*WinnerTests::forKey("CUSTOM"), card, CellSet::parse("0, 1"));
    EXPECT_FALSE(v.win);
    EXPECT_EQ(card.NumToWinTXT, "2");
    // Cell 1 is in the pattern, so it is reopened as available and still has to be called; the
    // count to win stays 2.
    EXPECT_EQ(card.colours[1], kAvailableCell);
    EXPECT_EQ(card.colours[0].fore, cellcolour::kBlack) << "a called pattern number stays readable";
}

}  // namespace
}  // namespace vuvudi
