#pragma once

namespace vuvudi {

// Where a cell of preview card `card` (1..6) sits in the window's label arrays.
// Columns B, I, G and O share arrays of 36 labels (indexes 0..35), column N has 30
// (0..29). Row 0 is the header letter, rows 1..5 the number rows from the top.
// Odd cards count upward from their header, even cards downward, so card 2's B
// header is 11 and its rows 10 down to 6. The centre (N, row 3) is the card's own
// "Free" label and gives -1.
constexpr int previewLabelIndex(int card, int column, int row) {
    const bool odd = card % 2 == 1;
    if (column == 2) {
        if (row == 3) return -1;
        const int header = odd ? 10 * (card - 1) / 2 : 10 * card / 2 - 1;
        const int step = row == 0 ? 0 : (row < 3 ? row : row - 1);
        return odd ? header + step : header - step;
    }
    const int header = odd ? 12 * (card - 1) / 2 : 12 * card / 2 - 1;
    return odd ? header + row : header - row;
}

}  // namespace vuvudi
