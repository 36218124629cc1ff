/*
 * Checks the built-in table of twenty bingo patterns against copies written out here by hand. One
 * copy holds each row's names, call limit, size, left-out letters and cell counts; the other holds
 * each row's printed banner and blocked cells. The tests also check rules that tie the fields of a
 * row together: the call limit against the left-out letters, the written size against the board
 * cells, and the print mask against the chooser preview. Further tests cover how the turned forms
 * build the preview, exact name and key lookups, the window captions with their reverse lookup for
 * printing, and the CellSet and ColumnSet notation parsers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "patterns/PatternCatalogue.h"

namespace vuvudi {
namespace {

// The catalogue as the pattern tables give it, written out independently of the
// code's table.
struct Expected {
    // Game name as the chooser lists it; byName must match it exactly.
    const char* name;
    // Lookup key for byKey. It may hold spaces or a slash, as "Palm Tree" and "Candles/PitchFork"
    // do.
    const char* key;
    const char* title;
    // Bitmap file name, which titlePicturePath places under \GamePatternTitles\.
    const char* picture;
    // Highest call number as text; it must equal 75 less 15 for each left-out letter.
    const char* limit;
    const char* size;  // "" = not written
    // Letters of BINGO whose numbers are never called, in the same notation as ColumnSet::parse.
    const char* lettersNotCalled;
    // Cells on the pattern's own board, counted.
    int boardCount;
    // Cells the chooser preview shows, counted; 0 means no preview at all.
    int chooserCount;
    // Name of the example card picture, or "" where the game has none.
    const char* exampleCard;
};

// Rows are in position order, so kExpected[i] must describe PatternCatalogue::at(i).
const Expected kExpected[] = {
    {"No Pattern Game", "NoPattern", "NO PATTERN", "NoPattern.bmp", "75", "", "", 0, 0, ""},
    {"Big X Game", "BigX", "BIG X", "BigX.bmp", "60", "9", "N", 9, 9, ""},
    {"4 Corners Game", "4Corners", "Four Corners", "FourCorners.bmp", "30", "4", "ING", 4, 4, ""},
    {"One Line Anyway Game", "OneLine", "One Line Anyway", "OneLine.bmp", "75", "", "", 5, 0,
     "ZavarCardOneLine"},
    {"Two Lines Anyway Game", "TwoLines", "Two Lines Any Way", "TwoLines.bmp", "75", "", "", 9, 0,
     "ZavarCardsTwoLines"},
    {"Full Card Game", "FullCard", "Full Card", "FullCard.bmp", "75", "25", "", 25, 0, "ZavarCardFullCard"},
    {"Big T Game", "BigT", "BIG T", "BigT.bmp", "75", "9", "", 9, 21, "ZavarCardBigT"},
    {"Small t Game", "SmallT", "Small T", "SmallT.bmp", "75", "9", "", 9, 9, ""},
    {"Big Z Game", "BigZ", "BIG Z", "BigZ.bmp", "75", "13", "", 13, 21, "ZavarCardBigZ"},
    {"Big I Game", "BigI", "BIG I", "BigI.bmp", "75", "13", "", 13, 21, "ZavarCardBigI"},
    {"Boat Anchor Game", "BoatAnchor", "Boat Anchor", "BoatAnchor.bmp", "75", "13", "", 13, 13, ""},
    {"Small Diamond Game", "SmallDiamond", "Small Diamond", "SmallDiamond.bmp", "45", "5", "BO", 5, 5, ""},
    {"Big Diamond Game", "BigDiamond", "BIG DIAMOND", "BigDiamond.bmp", "75", "13", "", 13, 13, ""},
    {"Flying Kite Game", "FlyingKite", "Flying Kite", "Kite.bmp", "60", "7", "N", 7, 17, "ZavarCardKite"},
    {"Three Candles / Pitch Fork Game", "Candles/PitchFork", "3 Candles / Pitch Fork", "PitchFork.bmp", "75",
     "13", "", 13, 13, ""},
    {"Palm Tree Game", "Palm Tree", "Palm Tree", "PalmTree.bmp", "75", "13", "", 13, 13, ""},
    {"Arrow Game", "Arrow", "Arrow", "Arrow.bmp", "75", "11", "", 11, 11, ""},
    {"Checkered Board Game", "Checkered", "Checkered Board", "CheckeredBoard.bmp", "75", "13", "", 13, 13,
     ""},
    {"All Around The Free", "AllAroundTheFree", "All Around The Free", "AllAroundTheFree.bmp", "45", "8",
     "BO", 8, 8, ""},
    {"Picture Frame Game", "PictureFrame", "Picture Frame", "PictureFrame.bmp", "75", "16", "", 16, 16, ""},
};

TEST(PatternCatalogue, EveryRowHoldsTheValuesOfTheTables) {
    // The row count is checked first so that kExpected[i] below cannot be read past its end.
    ASSERT_EQ(std::size(kExpected), PatternCatalogue::all().size());
    for (int i = 0; i < PatternCatalogue::kCount; ++i) {
        const BuiltInPattern& row = PatternCatalogue::at(i);
        const Expected& e = kExpected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(row.position, i);
        EXPECT_EQ(row.gameName, e.name);
        EXPECT_EQ(row.gameKey, e.key);
        EXPECT_EQ(row.patternTitle, e.title);
        EXPECT_EQ(row.titlePicture, e.picture);
        EXPECT_EQ(row.callLimit, e.limit);
        EXPECT_EQ(row.patternSize, e.size);
        EXPECT_EQ(row.lettersNotCalled.letters(), e.lettersNotCalled);
        EXPECT_EQ(row.boardCells.count(), e.boardCount);
        EXPECT_EQ(row.chooserCells.count(), e.chooserCount);
        EXPECT_EQ(row.exampleCard, e.exampleCard);

        // Invariants: the limit counts the letters left out, a written size counts
        // the board cells, and a pattern that leaves a letter out has no cell in it
        // but the free centre.
        EXPECT_EQ(std::stoi(std::string(row.callLimit)), 75 - 15 * row.lettersNotCalled.count());
        // Rows whose size is "" have no written size to compare, such as No Pattern and the two
        // line games.
        if (row.hasPatternSize()) {
            EXPECT_EQ(std::stoi(std::string(row.patternSize)), row.boardCells.count());
        }
        for (int cell : row.boardCells.cells()) {
            // The free centre counts as a board cell even when its column is among those left out,
            // so it is exempt.
            if (cell == kFreeCell) continue;
            EXPECT_FALSE(row.lettersNotCalled.contains(cellColumn(cell))) << cell;
        }
    }
}

// The printed card of each game, written from the blocked side, the other half of
// what the table holds, so a slip in either shows.
struct Printed {
    // Index of the banner printed on this game's card, in 0..19; each index belongs to one game
    // only.
    int banner;
    const char* words;    // on the banner
    const char* blocked;  // the cells blocked on every card
};

// For each game with a preview, the blocked cells and the chooser cells add up to 25. Big X blocks
// 16 and previews 9; Four Corners blocks 3 + 15 + 3 = 21 and previews 4; All Around The Free
// blocks 16 and previews 8, and the open centre makes the 25th.
const Printed kPrinted[] = {
    {0, "No Pattern", ""},
    {1, "Big X", "1, 2, 3, 5, 7, 9, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23"},
    {19, "Four Corners", "1, 2, 3, 5-19, 21, 22, 23"},
    {2, "One Line Anyway", ""},
    {3, "Two Lines Anyway", ""},
    {6, "Full Card", ""},
    {7, "Big T", "6, 8, 16, 18"},
    {8, "Small t", "0, 1, 3, 4, 5, 6, 8, 9, 15, 16, 18, 19, 20, 21, 23, 24"},
    {9, "Big Z", "7, 11, 13, 17"},
    {10, "Big I", "6, 8, 16, 18"},
    {11, "Boat Anchor", "1, 2, 4, 6, 7, 8, 16, 17, 18, 21, 22, 24"},
    {12, "Small Diamond", "0-6, 8-10, 14-16, 18-24"},
    {13, "BIG DIAMOND", "0, 1, 3, 4, 5, 9, 15, 19, 20, 21, 23, 24"},
    {14, "Flying Kite", "2, 7, 10, 11, 13, 14, 17, 22"},
    {15, "Three Candles", "3, 4, 5, 6, 8, 9, 15, 16, 18, 19, 23, 24"},
    {16, "Palm Tree", "3, 4, 6, 7, 8, 9, 16, 17, 18, 19, 23, 24"},
    {17, "Arrow", "0, 1, 3, 4, 5, 8, 9, 15, 18, 19, 20, 21, 23, 24"},
    {18, "Checkered Board", "1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23"},
    {4, "All Around The Free", "0-5, 9, 10, 14, 15, 19-24"},
    {5, "Picture Frame", "6, 7, 8, 11, 12, 13, 16, 17, 18"},
};

TEST(PatternCatalogue, EveryGamePrintsUnderItsBannerWithTheCellsOutsideItsPatternBlocked) {
    const auto& rows = PatternCatalogue::all();
    ASSERT_EQ(std::size(kPrinted), rows.size());
    for (int i = 0; i < PatternCatalogue::kCount; ++i) {
        const BuiltInPattern& row = PatternCatalogue::at(i);
        const Printed& e = kPrinted[i];
        SCOPED_TRACE(std::string(row.gameName));
        EXPECT_EQ(row.banner, e.banner);
        EXPECT_EQ(row.bannerWords, e.words);
        // one of the twenty banners, and no other game's
        EXPECT_GE(row.banner, 0);
        EXPECT_LT(row.banner, PatternCatalogue::kCount);
        // Counting every row that holds this banner proves that no two games share one.
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [&](const BuiltInPattern& other) { return other.banner == e.banner; }),
                  1);
        // The blocked set is compared with the parsed table, and together with printOpen it must
        // cover the whole card.
        EXPECT_EQ(row.printBlocked(), CellSet::parse(e.blocked));
        EXPECT_EQ(row.printOpen | row.printBlocked(), CellSet::all());
    }
}

// A printed card leaves open the chooser's preview of its game, apart from All Around
// The Free, which also leaves the centre open; a game without a chooser preview blocks
// nothing.
TEST(PatternCatalogue, PrintedCardsLeaveOpenTheChoosersPreviewButForTheCentreOfAllAroundTheFree) {
    for (const BuiltInPattern& row : PatternCatalogue::all()) {
        SCOPED_TRACE(std::string(row.gameName));
        // A game with no chooser preview prints with all 25 cells open, which is why No Pattern,
        // the line games and Full Card block "".
        CellSet expected = row.chooserCells.empty() ? CellSet::all() : row.chooserCells;
        // All Around The Free has no centre in its board or preview, yet its printed card leaves
        // the centre open.
        if (row.gameKey == "AllAroundTheFree") expected.insert(kFreeCell);
        EXPECT_EQ(row.printOpen, expected);
    }
}

TEST(PatternCatalogue, CellsOfTheShapesThatAreEasyToGetWrong) {
    EXPECT_EQ(PatternCatalogue::byKey("BigX")->boardCells, CellSet::parse("0, 4, 6, 8, 12, 16, 18, 20, 24"));
    EXPECT_EQ(PatternCatalogue::byKey("TwoLines")->boardCells,
              CellSet::parse("2, 4, 7, 8, 12, 16, 17, 20, 22"));
    EXPECT_EQ(PatternCatalogue::byKey("PictureFrame")->boardCells,
              CellSet::parse("0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24"));
    // These two sit on either side of the centre rule: the ring around the free cell leaves it
    // out, and the checkered board takes it in.
    EXPECT_FALSE(PatternCatalogue::byKey("AllAroundTheFree")->boardCells.contains(kFreeCell));
    EXPECT_TRUE(PatternCatalogue::byKey("Checkered")->boardCells.contains(kFreeCell));
    EXPECT_EQ(PatternCatalogue::byKey("FullCard")->boardCells, CellSet::all());
    // The four cells next to the centre diagonally are missing from Big T's preview; they match
    // the four cells its printed card blocks.
    for (int cell : {6, 8, 16, 18})
        EXPECT_FALSE(PatternCatalogue::byKey("BigT")->chooserCells.contains(cell));
}

TEST(PatternCatalogue, TurnedFormsMakeUpTheChooserPreview) {
    for (const BuiltInPattern& row : PatternCatalogue::all()) {
        SCOPED_TRACE(std::string(row.gameName));
        const auto forms = PatternCatalogue::forms(row);
        // The board cells always come first, so forms(row).front() can stand in for the untouched
        // pattern.
        ASSERT_FALSE(forms.empty());
        EXPECT_EQ(forms.front(), row.boardCells);
        if (!row.turnedForms) {
            EXPECT_EQ(forms.size(), 1u);
            continue;
        }
        CellSet all;
        for (const CellSet& form : forms) {
            // A turned form has the same number of cells as the pattern it comes from.
            EXPECT_EQ(form.count(), row.boardCells.count());
            all = all | form;
        }
        EXPECT_EQ(all, row.chooserCells);
    }
    EXPECT_EQ(PatternCatalogue::forms(*PatternCatalogue::byKey("BigI")).size(), 2u);  // the I and the H
    EXPECT_EQ(PatternCatalogue::forms(*PatternCatalogue::byKey("FlyingKite")).size(), 4u);
}

TEST(PatternCatalogue, NamesKeysTitlesAndPicturesEachIdentifyOneRow) {
    // The four fields are checked in separate sets, so "Palm Tree" may serve as both key and title
    // of its row.
    std::set<std::string_view> names, keys, titles, pictures;
    for (const BuiltInPattern& row : PatternCatalogue::all()) {
        names.insert(row.gameName);
        keys.insert(row.gameKey);
        titles.insert(row.patternTitle);
        pictures.insert(row.titlePicture);
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(keys.size(), 20u);
    EXPECT_EQ(titles.size(), 20u);
    EXPECT_EQ(pictures.size(), 20u);
}

TEST(PatternCatalogue, LookupsAreExactAndCaseSensitive) {
    EXPECT_EQ(PatternCatalogue::byName("Big X Game")->gameKey, "BigX");
    EXPECT_EQ(PatternCatalogue::byName("big x game"), nullptr);
    EXPECT_EQ(PatternCatalogue::byName("Big X Game "), nullptr);
    // byName does not strip the "(W)" or "(NR)" markers a playlist entry may carry; the caller has
    // to remove them first.
    EXPECT_EQ(PatternCatalogue::byName("(W)Big X Game"), nullptr);
    // Only "Small t Game" has a lower-case letter, and "All Around The Free" alone has no " Game"
    // suffix, so these near misses find nothing.
    EXPECT_EQ(PatternCatalogue::byName("Small T Game"), nullptr);
    EXPECT_EQ(PatternCatalogue::byName("All Around The Free Game"), nullptr);
    for (const char* name : {" Big X Game", "Three Candles/Pitch Fork Game", "Game Name", ""})
        EXPECT_EQ(PatternCatalogue::byName(name), nullptr) << name;
    // Keys with a space or a slash are looked up whole, not split.
    EXPECT_EQ(PatternCatalogue::byKey("Palm Tree")->position, 15);
    EXPECT_EQ(PatternCatalogue::byKey("Candles/PitchFork")->position, 14);
    EXPECT_EQ(PatternCatalogue::byKey("4Corners")->position, 2);
    EXPECT_EQ(PatternCatalogue::byKey("CUSTOM"), nullptr);
    EXPECT_EQ(PatternCatalogue::byKey("None"), nullptr);
}

TEST(PatternCatalogue, CaptionsAndTheNameThePrintCommandFindsFromThem) {
    const BuiltInPattern& bigX = *PatternCatalogue::byKey("BigX");
    // The board caption is the fixed program prefix with the row's patternTitle after it; the
    // tracker caption puts the same title after its own prefix.
    EXPECT_EQ(PatternCatalogue::boardCaption(bigX), "Zelpo Zavar Vuvudi 6.0 - 75 Number Version - BIG X");
    EXPECT_EQ(PatternCatalogue::trackerCaption(bigX), "Zelpo Zavar Vuvudi - Card Tracker - BIG X");
    EXPECT_EQ(PatternCatalogue::titlePicturePath(bigX), "\\GamePatternTitles\\BigX.bmp");
    EXPECT_EQ(PatternCatalogue::bigPatternCaption("Candles/PitchFork"), "BIG PATTERN - Candles/PitchFork");

    struct Case {
        std::string caption;
        std::optional<std::string> name;
    };
    const std::string prefix = "Zelpo Zavar Vuvudi 6.0 - 75 Number Version - ";
    // gameNameForPrinting maps the title after the prefix back to the game name. A missing title,
    // or one that differs in case, such as "Big X" against "BIG X", gives nullopt; a
    // custom-pattern caption gives the name passed in.
    const Case cases[] = {
        {prefix + "Two Lines Any Way", "Two Lines Anyway Game"},
        {prefix + "Small T", "Small t Game"},
        {prefix + "3 Candles / Pitch Fork", "Three Candles / Pitch Fork Game"},
        {prefix + "Four Corners", "4 Corners Game"},
        {prefix + "All Around The Free", "All Around The Free"},
        {prefix + "NO PATTERN", "No Pattern Game"},
        {"Zelpo Zavar Vuvudi 6.0 - 75 Number Version", std::nullopt},
        {prefix + "Big X", std::nullopt},
        {"Zelpo Zavar Vuvudi 6.0 - CUSTOM PATTERN", "Hearts"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternCatalogue::gameNameForPrinting(c.caption, "Hearts"), c.name) << c.caption;
    // Each row's own board caption must lead back to its game name, even with an empty fallback
    // name.
    for (const BuiltInPattern& row : PatternCatalogue::all())
        EXPECT_EQ(PatternCatalogue::gameNameForPrinting(PatternCatalogue::boardCaption(row), ""),
                  std::string(row.gameName));
}

TEST(CellSet, ParsesTheTablesNotation) {
    // Notation: cells 0-24 split by ", ", where "a-b" includes both ends, so "20-22" gives 20, 21
    // and 22.
    EXPECT_EQ(CellSet::parse("0-2, 7, 20-22").cells(), (std::vector<int>{0, 1, 2, 7, 20, 21, 22}));
    EXPECT_TRUE(CellSet::parse("").empty());
    EXPECT_EQ(ColumnSet::parse("ING").letters(), "ING");
    // A bad cell number, a bad separator or an unknown letter makes the parser throw a const
    // char*, not a standard exception.
    EXPECT_THROW(CellSet::parse("25"), const char*);
    EXPECT_THROW(CellSet::parse("1;2"), const char*);
    EXPECT_THROW(ColumnSet::parse("X"), const char*);
}

}  // namespace
}  // namespace vuvudi
