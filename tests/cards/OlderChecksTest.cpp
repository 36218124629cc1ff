/*
 * Tests the OlderChecks table and its helpers on bare TrackerCard values, with no window involved.
 * A row is looked up by the tracker's full window caption. Depending on the row, it blanks cells
 * outside its pattern, counts called cells or lines, or tries a shape's orientations, and it
 * writes its verdict as text into the card's fields. The OlderCheck fixture then runs olderCheck
 * from start to finish against card files in a temporary folder. Verdicts and counts are compared
 * as exact strings, so "09" is not the same as "9".
 */
#include <gtest/gtest.h>

#include "cards/OlderChecks.h"
#include "cards/TrackerTestSupport.h"
#include "patterns/PatternCatalogue.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

using test::ballsOf;
using test::cardWithCalled;
using test::shownLines;

// Builds the full caption as kTrackerPrefix followed by the title, the form that forCaption looks
// up.
std::string caption(const char* title) {
    return std::string(captions::kTrackerPrefix) + title;
}

// The cells each caption's mask leaves open, as the older check has always had them.
TEST(OlderChecks, EachCaptionsMaskLeavesItsPatternOpen) {
    struct Case {
        const char* title;
        const char* open;
    } cases[] = {
        {"BIG DIAMOND", "2, 6, 7, 8, 10-14, 16, 17, 18, 22"},
        {"BIG X", "0, 4, 6, 8, 12, 16, 18, 20, 24"},
        {"Four Corners", "0, 4, 20, 24"},
        {"All Around The Free", "6, 7, 8, 11, 13, 16, 17, 18"},
        {"Picture Frame", "0-5, 9, 10, 14, 15, 19-24"},
        {"BIG T", "0-5, 7, 9-15, 17, 19-24"},
        {"Small T", "2, 7, 10-14, 17, 22"},
        {"BIG Z", "0-6, 8-10, 12, 14-16, 18-24"},
        {"BIG I", "0-5, 7, 9-15, 17, 19-24"},
        {"Boat Anchor", "0, 3, 5, 9-15, 19, 20, 23"},
        {"Small Diamond", "7, 11, 12, 13, 17"},
        {"Flying Kite", "0, 1, 3, 4, 5, 6, 8, 9, 12, 15, 16, 18, 19, 20, 21, 23, 24"},
        {"3 Candles / Pitch Fork", "0, 1, 2, 7, 10-14, 17, 20, 21, 22"},
        {"Palm Tree", "0, 1, 2, 5, 10-15, 20, 21, 22"},
        {"Arrow", "2, 6, 7, 10-14, 16, 17, 22"},
        {"Checkered Board", "0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24"},
        {"One Line Anyway", "0-24"},
        {"Two Lines Any Way", "0-24"},
        {"Full Card", "0-24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const OlderCheckRow* row = OlderChecks::forCaption(caption(c.title));
        ASSERT_NE(row, nullptr);
        // Every cell called, then masked: the open cells keep their marks.
        TrackerCard card = cardWithCalled(CellSet::all());
        OlderChecks::applyMask(*row, card, {});
        const CellSet open = CellSet::parse(c.open);
        for (int i = 0; i < kCells; ++i) {
            if (open.contains(i)) {
                EXPECT_TRUE(card.isCalled(i)) << i;
            } else {
                EXPECT_EQ(card.colours[i], kBlankedCell) << i;
            }
        }
    }
    // Lookup is exact: a change of case, a trailing space, NO PATTERN and the bare caption with no
    // game all find no row.
    EXPECT_EQ(OlderChecks::forCaption("Zelpo Zavar Vuvudi - Card Tracker - big x"), nullptr);
    EXPECT_EQ(OlderChecks::forCaption("Zelpo Zavar Vuvudi - Card Tracker - BIG X "), nullptr);
    EXPECT_EQ(OlderChecks::forCaption("Zelpo Zavar Vuvudi - Card Tracker - NO PATTERN"), nullptr);
    EXPECT_EQ(OlderChecks::forCaption("Zelpo Zavar Vuvudi - Card Tracker"), nullptr);
}

TEST(OlderChecks, FlyingKiteMaskCallsTheCentreAndTheCustomMaskReadsTheNormalPreview) {
    TrackerCard kite;
    // On a blanked card, the Flying Kite mask sets the free centre to ButtonText on the called
    // colour.
    kite.BlankEverythingOut();
    OlderChecks::applyMask(*OlderChecks::forCaption(caption("Flying Kite")), kite, {});
    EXPECT_EQ(kite.colours[kFreeCell], (CellColours{cellcolour::kButtonText, cellcolour::kCalled}));

    TrackerCard custom = cardWithCalled(CellSet::all());
    // The CUSTOM PATTERN row takes the set passed in as its open cells. With only 12 open, every
    // other called cell is masked, and only 12 stays called.
    OlderChecks::applyMask(*OlderChecks::forCaption(caption("CUSTOM PATTERN")), custom, CellSet::parse("12"));
    EXPECT_EQ(custom.calledCells(), CellSet::parse("12"));
}

TEST(OlderChecks, CountVerdictComparesTheCalledCountWithThePatternSizeAsText) {
    struct Case {
        const char* called;
        const char* size;
        const char* verdict;
    } cases[] = {
        {"0, 4, 6, 8, 12, 16, 18, 20, 24", "9", "A Winner!"},
        {"0-9", "9", "Not A Good Zavar"},
        {"0-8", "09", "Not A Good Zavar"},
        {"", "", "Not A Good Zavar"},
        {"", "0", "A Winner!"},
        {"0-24", "25", "A Winner!"},
    };
    // The verdict compares the called count as decimal text with NumCountTXT for equality. Ten
    // called against "9" loses, "09" never equals "9", an empty size loses even with nothing
    // called, and "0" wins with nothing called.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.called);
        TrackerCard card = cardWithCalled(CellSet::parse(c.called));
        card.NumCountTXT = c.size;
        OlderChecks::CheckCurrentNumbersToWin(card);
        EXPECT_EQ(card.NumOfCurrentCorrectTXT, std::to_string(CellSet::parse(c.called).count()));
        OlderChecks::CheckToSeeIfCardIsAWinner(card);
        EXPECT_EQ(card.WinOrNotLBL, c.verdict);
    }
}

// The four corners hold a colour counted as white. Each call adds the white count to NumCountTXT
// instead of resetting it (9 to 13, then 13 to 17), and NumToWinTXT ends at "25".
TEST(OlderChecks, TotalNumbersAddTheWhiteCellsWithoutStartingAgain) {
    TrackerCard card = cardWithCalled(CellSet::all());
    for (int i : {0, 4, 20, 24}) card.colours[i] = kAvailableCorner;  // white is white, whatever the text
    card.NumCountTXT = "9";
    card.NumToWinTXT = "3";
    OlderChecks::CheckTotalNumbersToWin(card);
    EXPECT_EQ(card.NumCountTXT, "13");
    EXPECT_EQ(card.NumToWinTXT, "25");
    OlderChecks::CheckTotalNumbersToWin(card);
    EXPECT_EQ(card.NumCountTXT, "17");
}

TEST(OlderChecks, LineVerdictsFollowTheCaption) {
    struct Case {
        const char* called;
        const char* title;
        const char* lines;
        const char* verdict;
    } cases[] = {
        {"12", "One Line Anyway", "0", "Not A Good Zavar"},
        {"12", "Two Lines Any Way", "0", "Not A Good Zavar"},
        {"10-14", "One Line Anyway", "1", "A Winner!"},
        {"10-14", "Two Lines Any Way", "1", "Only One Line So Far"},
        {"0-5, 10, 15, 20", "Two Lines Any Way", "2", "A Winner!"},
        {"0-24", "Two Lines Any Way", "12", "A Winner!"},
        {"0-11, 13-24", "One Line Anyway", "8", "A Winner!"},  // no line through a white centre
        {"0-4", "BIG X", "1", "earlier"},
    };
    // Worked counts: all 25 called gives 12 lines (5 rows, 5 columns and 2 diagonals). Leaving the
    // centre uncalled removes its row, its column and both diagonals, which leaves 8. Cells 0-5,
    // 10, 15 and 20 form column 0 and row 0, which makes 2. A caption that is not a line game
    // leaves the earlier verdict untouched.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.called);
        TrackerCard card = cardWithCalled(CellSet::parse(c.called));
        card.WinOrNotLBL = "earlier";
        OlderChecks::WaysToWinOneLine(card);
        OlderChecks::Count1TheLines(card, caption(c.title));
        EXPECT_EQ(card.LineNumTXT, c.lines);
        EXPECT_EQ(card.WinOrNotLBL, c.verdict);
    }
}

// The Big T loses without the centre, and each Flying Kite loss lacks one cell of its box. Boat
// Anchor wins upright but not upside down, so not every turn of a shape is tried.
TEST(OlderChecks, OrientationVerdictsTryEveryOrientation) {
    struct Case {
        const char* title;
        const char* called;
        const char* verdict;
    } cases[] = {
        {"BIG T", "0-4, 7, 12, 17, 22", "A Winner!"},
        {"BIG T", "0-4, 7, 17, 22", "Not A Good Zavar"},  // the centre not called
        {"Flying Kite", "18, 19, 23, 24, 0, 6, 12", "A Winner!"},
        {"Flying Kite", "18, 19, 24, 0, 6, 12", "Not A Good Zavar"},
        {"BIG I", "0, 4, 5, 9, 10-14, 15, 19, 20, 24", "A Winner!"},
        {"BIG I", "0, 4, 9, 10-14, 15, 19, 20, 24", "Not A Good Zavar"},
        {"BIG Z", "0-4, 8, 12, 16, 20-24", "A Winner!"},
        {"Boat Anchor", "0, 3, 5, 9-15, 19, 20, 23", "A Winner!"},
        {"Boat Anchor", "4, 1, 9, 5, 10-14, 19, 15, 24, 21", "Not A Good Zavar"},  // upside down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.called);
        TrackerCard card = cardWithCalled(CellSet::parse(c.called));
        OlderChecks::verdict(*OlderChecks::forCaption(caption(c.title)), card, caption(c.title));
        EXPECT_EQ(card.WinOrNotLBL, c.verdict);
    }
}

// Every row with a pattern size must report it through its tracker caption, except the four keys
// that are judged by orientation and rows without a size. That leaves 13 sized rows.
TEST(OlderChecks, PatternSizeByCaptionIsTheCataloguesSize) {
    int sized = 0;
    for (const BuiltInPattern& row : PatternCatalogue::all()) {
        SCOPED_TRACE(std::string(row.gameKey));
        const std::optional<std::string> size =
            OlderChecks::patternSize(PatternCatalogue::trackerCaption(row));
        const bool unsized = row.gameKey == "BigT" || row.gameKey == "BigZ" || row.gameKey == "BigI" ||
                             row.gameKey == "FlyingKite" || !row.hasPatternSize();
        if (unsized) {
            EXPECT_FALSE(size);
        } else {
            EXPECT_EQ(size, std::string(row.patternSize));
            ++sized;
        }
    }
    EXPECT_EQ(sized, 13);
    TrackerCard card;
    card.NumCountTXT = "7";
    // The size is taken only from an exact caption: the lowercase one leaves "7", while BIG
    // DIAMOND sets "13", the count of its mask's open cells (1 + 3 + 5 + 3 + 1).
    OlderChecks::CheckNumOfTotalNumbers(card, "Zelpo Zavar Vuvudi - Card Tracker - big diamond");
    EXPECT_EQ(card.NumCountTXT, "7");
    OlderChecks::CheckNumOfTotalNumbers(card, "Zelpo Zavar Vuvudi - Card Tracker - BIG DIAMOND");
    EXPECT_EQ(card.NumCountTXT, "13");
}

TEST(OlderChecks, OpenCellsAreTheWhiteOnes) {
    // Open cells are the white ones. After blanking, none are open; the 4 Corners display opens 0,
    // 4, 20 and 24, and marking 4 called and setting 20 outside leaves only 0 and 24.
    TrackerCard card = cardWithCalled(CellSet::parse("1"));
    card.BlankEverythingOut();
    EXPECT_TRUE(OlderChecks::openCells(card).empty());
    card.HideExtraCardTracker4CornersPattern();
    card.markCalled(4);
    card.setOutside(20);
    EXPECT_EQ(OlderChecks::openCells(card), CellSet::parse("0, 24"));
}

// The pattern displays open cells and never close one; Big Z adds the cells that its
// other orientations need to the upright Z shown on the board.
TEST(OlderChecks, PatternDisplaysOpenTheirCells) {
    for (const PatternDisplay& display : OlderChecks::patternDisplays()) {
        SCOPED_TRACE(std::string(display.operation));
        TrackerCard card;
        // The card is blanked and centre 12 opened by hand, so the expected set shows that a
        // display only adds cells to what is already open.
        card.BlankEverythingOut();
        card.makeAvailable(12);
        card.MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(display.cells);
        EXPECT_EQ(OlderChecks::openCells(card), display.cells | CellSet::parse("12"));
    }
    const std::pair<const char*, const char*> unions[] = {
        {"ShowTheCardTrackerBIGTPattern", "BigT"},
        {"ShowTheCardTrackerFLYINGKITEPattern", "FlyingKite"},
        {"ShowTheCardTrackerPictureFramePattern", "PictureFrame"},
        {"ShowTheCardTrackerPitchFork", "Candles/PitchFork"},
        {"ShowTheCardTrackerCheckeredBoardPattern", "Checkered"}};
    // For these five displays, the cells shown equal the winner test's cells for the same game
    // key.
    for (const auto& [operation, key] : unions)
        EXPECT_EQ(OlderChecks::display(operation)->cells, WinnerTests::forKey(key)->cells()) << operation;

    TrackerCard card;
    card.BlankEverythingOut();
    OlderChecks::MatchUpThePatternCard(card, PatternCatalogue::byKey("BigZ")->boardCells);
    card.MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(
        OlderChecks::display("ShowTheCardTrackerBIGZPattern")->cells);
    // Board cells and display together leave every cell open except 7, 11, 13 and 17; fromBits of
    // the inverted bits gives that complement.
    EXPECT_EQ(OlderChecks::openCells(card), CellSet::fromBits(~CellSet::parse("7, 11, 13, 17").bits()));
    // ResetCard opens all 25 cells again.
    OlderChecks::ResetCard(card);
    EXPECT_EQ(OlderChecks::openCells(card), CellSet::all());
}

// The whole older check on the plain card 111111 (numbers 1..25 by CellIndex).
struct OlderCheck : ::testing::Test {
    test::TempFolder root;
    ProgramFolder folder{root.path()};
    TrackerCard card;

    // Card 222222 holds only the numbers 60 and 61. The card is loaded with empty arguments before
    // any check.
    OlderCheck() {
        std::string text;
        for (const std::string& item : test::plainCardItems()) text += item + "\r\n";
        root.write("GeneratedCards/111111.txt", text);
        root.write("GeneratedCards/222222.txt", "60\r\n61\r\n");
        card.Form_Load({}, {});
    }

    // Builds a board view holding only the game key and the balls for the called cells, reads the
    // typed card file and runs the whole older check under the given title.
    OlderCheckOutcome check(const std::string& key, const char* title, CellSet called,
                            const std::string& typed = "111111") {
        BoardView board;
        board.gameKey = key;
        board.calledList = ballsOf(called);
        return olderCheck(card, caption(title), typed, board, readTrackerCard(folder, typed));
    }
};

TEST_F(OlderCheck, JudgesTheGameTheCaptionNames) {
    // The count to win is preset, because the count verdict compares against NumCountTXT.
    card.NumCountTXT = "9";
    const OlderCheckOutcome win = check("BigX", "BIG X", CellSet::parse("0, 4, 6, 8, 16, 18, 20, 24, 1"));
    ASSERT_TRUE(win.loaded);
    EXPECT_EQ(card.CardDemoCaption, "C Number - 111111");
    // The eight X cells plus the free centre make 9. Cell 1 is blanked by the mask, so it is not
    // counted.
    EXPECT_EQ(card.NumOfCurrentCorrectTXT, "9");
    EXPECT_EQ(card.WinOrNotLBL, "A Winner!");
    EXPECT_TRUE(card.Winner);
    EXPECT_EQ(card.colours[1], kBlankedCell);

    // The next card has none of those numbers: no mark of the first survives.
    const OlderCheckOutcome loss =
        check("BigX", "BIG X", CellSet::parse("0, 4, 6, 8, 16, 18, 20, 24, 1"), "222222");
    ASSERT_TRUE(loss.loaded);
    // Only the free centre counts as called on the second card.
    EXPECT_EQ(card.NumOfCurrentCorrectTXT, "1");
    EXPECT_EQ(card.WinOrNotLBL, "Not A Good Zavar");
    EXPECT_TRUE(card.NotAGoodZavar);
    EXPECT_FALSE(card.Winner);
}

TEST_F(OlderCheck, TwoLinesWithOneLineShowNeitherBanner) {
    // Cells 0-4 make one column line, which is shown as an overlay line without either banner.
    check("TwoLines", "Two Lines Any Way", CellSet::parse("0-4"));
    EXPECT_EQ(card.WinOrNotLBL, "Only One Line So Far");
    EXPECT_TRUE(card.lines[overlay::vertical(0)]);
    EXPECT_FALSE(card.Winner);
    EXPECT_FALSE(card.NotAGoodZavar);
}

TEST_F(OlderCheck, FullCardIsJudgedByItsCount) {
    card.NumCountTXT = "25";
    check("FullCard", "Full Card", CellSet::all());
    EXPECT_EQ(card.WinOrNotLBL, "A Winner!");
    // Cells 0-23 are 24 called against a size of 25, which is not a win.
    check("FullCard", "Full Card", CellSet::parse("0-23"));
    EXPECT_EQ(card.WinOrNotLBL, "Not A Good Zavar");
}

// No verdict is kept from an earlier check: an unknown caption, a custom game and a
// missing card show neither banner.
TEST_F(OlderCheck, WithoutAGameToJudgeNeitherBannerShows) {
    struct Case {
        const char* key;
        const char* title;
        const char* typed;
    } cases[] = {
        {"BigX", "big x", "111111"}, {"NoPattern", "NO PATTERN", "111111"}, {"CUSTOM", "BIG X", "111111"},
        {"BigX", "BIG X", "999999"}, {"BigX", "BIG X", "../111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.title + " " + c.typed);
        // Each case first makes a fresh Big X win, so there is a verdict left to clear. The frame
        // caption is then set to a marker, which shows whether the failing check touched the
        // frame.
        card.NumCountTXT = "9";
        ASSERT_TRUE(check("BigX", "BIG X", CellSet::all()).loaded);
        ASSERT_TRUE(card.Winner);
        const std::string before = card.CardDemoCaption;
        card.CardDemoCaption = "C Number - 000000";
        const OlderCheckOutcome outcome = check(c.key, c.title, CellSet::all(), c.typed);
        EXPECT_EQ(outcome.row, nullptr);
        EXPECT_FALSE(card.Winner);
        EXPECT_FALSE(card.NotAGoodZavar);
        EXPECT_TRUE(shownLines(card).empty());
        if (!outcome.loaded) {
            EXPECT_EQ(card.CardDemoCaption, "C Number - 000000") << "a missing card leaves the frame alone";
            EXPECT_TRUE(card.calledCells().empty());
            EXPECT_NE(outcome.message.find("does not exist"), std::string::npos);
        } else {
            EXPECT_EQ(card.CardDemoCaption, before);
            // A custom game blanks what its (here empty) pattern leaves out; the others
            // mask nothing.
            const CellColours marked{cellcolour::kBlack, cellcolour::kCalled};
            EXPECT_EQ(card.colours[1], std::string(c.key) == "CUSTOM" ? kBlankedCell : marked);
        }
    }
}

}  // namespace
}  // namespace vuvudi
