#include <gtest/gtest.h>

#include "printing/PrintPageLayout.h"

namespace vuvudi {
namespace {

TEST(PrintPageLayout, CellsStandWhereThePageHasThem) {
    struct Case {
        int card, column, row;
        TwipsRect cell;
        int arrayIndex;
    };
    const Case cases[] = {
        {1, 0, 1, {360, 960, 855, 615}, 0},    // card 1: rows off the middle are lower
        {1, 2, 3, {2520, 2580, 855, 615}, 2},  // a centre
        {1, 4, 3, {4680, 2580, 855, 735}, 2},
        {2, 0, 1, {6240, 960, 855, 615}, 9},  // card 2: rows 1 and 2 lower, runs up
        {2, 0, 3, {6240, 2580, 855, 735}, 7},
        {3, 1, 4, {1440, 8670, 855, 735}, 11},
        {4, 4, 5, {10560, 9450, 855, 705}, 15},  // column O, row 5 of cards 2 to 6
        {5, 3, 2, {3600, 12000, 855, 735}, 23},
        {6, 2, 5, {8400, 14640, 855, 735}, 25},  // card 6's N of row 5 sits lower
        {6, 2, 3, {8400, 12900, 855, 615}, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.card << " " << c.column << " " << c.row);
        EXPECT_EQ(PrintPageLayout::cell(c.card, c.column, c.row), c.cell);
        EXPECT_EQ(PrintPageLayout::cellArrayIndex(c.card, c.row), c.arrayIndex);
    }
    EXPECT_EQ(PrintPageLayout::header(4, 2), (TwipsRect{8625, 5580, 495, 495}));
    EXPECT_EQ(PrintPageLayout::caption(5), (TwipsRect{240, 10440, 2850, 285}));
    EXPECT_EQ(PrintPageLayout::rules(6)[0], (TwipsRect{6000, 10620, 5655, 4815}));
    EXPECT_EQ(PrintPageLayout::rules(1)[8], (TwipsRect{240, 3390, 5415, 1600}));
}

// Every card's cells and frame stay on the page and clear of the other cards.
TEST(PrintPageLayout, CardsStayOnThePageAndApart) {
    for (int k = 1; k <= PrintPageLayout::kCards; ++k) {
        const TwipsRect frame = PrintPageLayout::rules(k)[0];
        EXPECT_LE(frame.left + frame.width, PrintPageLayout::kPageWidth);
        EXPECT_LE(frame.top + frame.height, PrintPageLayout::kPageHeight);
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row) {
                const TwipsRect cell = PrintPageLayout::cell(k, column, row);
                EXPECT_GE(cell.left, frame.left);
                EXPECT_LE(cell.left + cell.width, frame.left + frame.width);
                EXPECT_GE(cell.top, frame.top);
                EXPECT_LE(cell.top + cell.height, frame.top + frame.height) << k << column << row;
            }
    }
}

}  // namespace
}  // namespace vuvudi
