/*
 * Tests for CustomGrid, the 25-cell model behind the editor. They cover how the words "blue",
 * "red" and "grey" become cells and are written back, how clicks toggle cells, how a column goes
 * grey, and how a preset lays red over blue under grey. A word that matches none of these exactly
 * makes an empty cell, which keeps its word when saved.
 */
#include <gtest/gtest.h>

#include "custom/CustomGrid.h"

namespace vuvudi {
namespace {

// Returns a Words array with every one of its entries set to `word`.
CustomGrid::Words filled(const std::string& word) {
    CustomGrid::Words words;
    words.fill(word);
    return words;
}

TEST(CustomGridTest, WordsBecomeCellsAndCellsGiveTheSameWordsBack) {
    // Every word of the file, known or not, survives a load and a save untouched.
    CustomGrid::Words words = filled("blue");
    // Only the exact lowercase words count: "red" and "grey" set their flags. Cases 2 to 7 differ
    // in case or spacing, or are unknown, so they all give an all-false (empty) cell.
    const char* odd[] = {"red", "grey", "Red", "GREY", "block", "", " red", "grey "};
    for (int i = 0; i < 8; ++i) words[i] = odd[i];
    const CustomGrid grid = CustomGrid::fromWords(words);
    EXPECT_EQ(grid.cell(0), (CustomGrid::Cell{false, true, false}));
    EXPECT_EQ(grid.cell(1), (CustomGrid::Cell{false, false, true}));
    for (int i = 2; i < 8; ++i) EXPECT_EQ(grid.cell(i), (CustomGrid::Cell{false, false, false})) << i;
    EXPECT_EQ(grid.cell(8), (CustomGrid::Cell{true, false, false}));

    // Every word of `back` starts as "Block". Cells 2 to 7 keep the words of `words`, and toWords
    // must overwrite cells 0, 1 and 8 to 24 with their own words, so the result equals the
    // original.
    CustomGrid::Words back = filled("Block");
    for (int i = 2; i < 8; ++i) back[i] = words[i];  // an empty cell keeps its word
    grid.toWords(back);
    EXPECT_EQ(back, words);
}

// A cell is saved as it shows: a doubled cell shows its grey picture on top.
TEST(CustomGridTest, TheWordOfACellGoesGreyOverRedOverBlue) {
    // Builds a grid with column 0 grey and then applies the preset. A click cannot reach a grey
    // cell, so this is the only way to get red or blue beneath grey.
    auto greyed = [](CellSet preset) {
        CustomGrid grid;
        grid.setColumnGrey(0, true);
        grid.applyPreset(preset);  // a preset is the one way to set red or blue under grey
        return grid;
    };
    CustomGrid red;
    red.click(0);
    CustomGrid grey;
    grey.setColumnGrey(0, true);
    struct Case {
        const char* what;
        CustomGrid grid;
        std::string word;
    };
    // toWords writes grey before red before blue. An empty cell writes nothing, so its slot keeps
    // "kept".
    const Case cases[] = {
        {"blue", CustomGrid(), "blue"},
        {"red", red, "red"},
        {"grey", grey, "grey"},
        {"grey over red", greyed(CellSet::parse("0")), "grey"},
        {"grey over blue", greyed(CellSet()), "grey"},
        {"empty", CustomGrid::fromWords(filled("kept")), "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CustomGrid::Words words = filled("kept");
        c.grid.toWords(words);
        EXPECT_EQ(words[0], c.word);
    }
}

// The free cell toggles red on and off. Cell 20 in a grey O column refuses clicks, even when a
// preset has made it red beneath. An empty cell and indexes outside 0 to 24 are refused too.
TEST(CustomGridTest, ClicksToggleBlueAndRedButNeverAGreyOrEmptyCell) {
    CustomGrid grid;
    EXPECT_TRUE(grid.click(kFreeCell));
    EXPECT_TRUE(grid.redCells().contains(kFreeCell));
    EXPECT_TRUE(grid.click(kFreeCell));
    EXPECT_TRUE(grid.redCells().empty());

    grid.setColumnGrey(4, true);
    EXPECT_FALSE(grid.click(20));
    grid.applyPreset(CellSet::parse("20"));  // doubled: grey over red
    EXPECT_FALSE(grid.click(20));
    EXPECT_TRUE(grid.redCells().contains(20));
    EXPECT_FALSE(grid.patternCells().contains(20));  // it shows grey

    CustomGrid::Words words = filled("blue");
    words[3] = "block";
    CustomGrid empty = CustomGrid::fromWords(words);
    EXPECT_FALSE(empty.click(3));
    EXPECT_FALSE(empty.click(-1));
    EXPECT_FALSE(empty.click(25));
}

// Cells 10 to 14 (all of N) are grey. Only 15 to 18 of G are grey and 19 is red, so only N counts
// as a grey letter.
TEST(CustomGridTest, ALetterIsGreyOnlyWithAllFiveCellsGrey) {
    CustomGrid::Words words = filled("blue");
    for (int i = 10; i < 15; ++i) words[i] = "grey";  // N
    for (int i = 15; i < 19; ++i) words[i] = "grey";  // G, one short
    words[19] = "red";
    const CustomGrid grid = CustomGrid::fromWords(words);
    EXPECT_EQ(grid.greyLetters(), ColumnSet::parse("N"));
    EXPECT_EQ(grid.redCells(), CellSet::parse("19"));

    CustomGrid again = grid;
    // Clearing grey on N resets each of its five cells to a default Cell.
    again.setColumnGrey(2, false);  // N called again: five blue cells, none in the pattern
    EXPECT_TRUE(again.greyLetters().empty());
    for (int i = 10; i < 15; ++i) EXPECT_EQ(again.cell(i), CustomGrid::Cell{}) << i;
}

// Cell 3 is clicked and then I (cells 5 to 9) greyed, before preset 1 is applied. The preset turns
// 3 blue and makes 6 red under grey. Cell 6 is therefore in redCells but not in patternCells, and
// it is written as "grey".
TEST(CustomGridTest, APresetReplacesRedAndBlueEverywhereAndKeepsGrey) {
    CustomGrid grid;
    grid.click(3);
    grid.setColumnGrey(1, true);
    grid.applyPreset(CellSet::parse("0, 6, 12, 16, 20"));
    EXPECT_EQ(grid.redCells(), CellSet::parse("0, 6, 12, 16, 20"));
    EXPECT_EQ(grid.patternCells(), CellSet::parse("0, 12, 16, 20"));
    EXPECT_EQ(grid.greyLetters(), ColumnSet::parse("I"));
    CustomGrid::Words words = filled("x");
    grid.toWords(words);
    EXPECT_EQ(words[6], "grey");
    EXPECT_EQ(words[0], "red");
    EXPECT_EQ(words[5], "grey");
    EXPECT_EQ(words[3], "blue");
}

}  // namespace
}  // namespace vuvudi
