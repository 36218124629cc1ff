#pragma once

#include <array>

namespace vuvudi {

// A rectangle in twips from the page's top left corner.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr bool operator==(const TwipsRect&) const = default;
};

// The print page: six large cards on a white page of 8.5 x 13 inches, cards 1, 3 and 5
// in the left column, 2, 4 and 6 in the right. Cards are numbered 1..6, columns 0..4
// (B..O) and rows 1..5 from the top.
class PrintPageLayout {
public:
    static constexpr int kPageWidth = 12240;
    static constexpr int kPageHeight = 18720;
    static constexpr int kCards = 6;

    // The index of a cell in its column's array (BNumberLg .. ONumberLg, 0..29): card 1
    // runs down from 0, the other cards run up, their top row at 5k - 1.
    static constexpr int cellArrayIndex(int card, int row) { return card == 1 ? row - 1 : 5 * card - row; }

    static TwipsRect cell(int card, int column, int row);
    static TwipsRect header(int card, int column);
    static TwipsRect caption(int card);
    // The frame first, then the eight rectangles that rule the grid.
    static std::array<TwipsRect, 9> rules(int card);

    // Point sizes of the words: the numbers, the centre's "Free", the header letters
    // and the card-number caption.
    static constexpr double kNumberPoints = 30;
    static constexpr double kCentrePoints = 15.75;
    static constexpr double kHeaderPoints = 24;
    static constexpr double kCaptionPoints = 12;
};

}  // namespace vuvudi
