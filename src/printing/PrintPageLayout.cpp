/*
 * Gives the twip rectangles of the print page from per-card tables: each card's frame, caption,
 * header and row tops. Columns are shared between cards, and the right-hand cards are shifted by
 * kRightShift. A few cells differ in height or top by card. All functions take card 1..6, column
 * 0..4 and row 1..5 without checking them.
 */
#include "printing/PrintPageLayout.h"

namespace vuvudi {

namespace {

struct CardPlace {
    int frameLeft, frameTop, captionLeft, captionTop, headerTop;
    std::array<int, 5> rowTops;
};

constexpr CardPlace kCardPlaces[6] = {
    {120, 300, 240, 120, 420, {960, 1800, 2580, 3510, 4290}},
    {6000, 300, 6120, 120, 420, {960, 1800, 2580, 3510, 4290}},
    {120, 5460, 240, 5280, 5580, {6060, 6840, 7740, 8670, 9450}},
    {6000, 5460, 6120, 5280, 5580, {6060, 6840, 7740, 8670, 9450}},
    {120, 10620, 240, 10440, 10740, {11220, 12000, 12900, 13830, 14610}},
    {6000, 10620, 6120, 10440, 10740, {11220, 12000, 12900, 13830, 14610}},
};

constexpr int kCellLeftOfLeftCards[5] = {360, 1440, 2520, 3600, 4680};
constexpr int kHeaderLeftOfLeftCards[5] = {600, 1650, 2745, 3765, 4875};
constexpr int kRightShift = 5880;  // the right cards stand this far right of the left ones

bool rightCard(int card) {
    // Even-numbered cards (2, 4, 6) stand in the right column.
    return card % 2 == 0;
}

}  // namespace

TwipsRect PrintPageLayout::cell(int card, int column, int row) {
    const CardPlace& place = kCardPlaces[card - 1];
    // For example, card 4 column 2 gives 2520 + 5880 = 8400.
    const int left = kCellLeftOfLeftCards[column] + (rightCard(card) ? kRightShift : 0);
    int top = place.rowTops[row - 1];
    int height = 735;
    const bool centre = column == 2 && row == 3;
    // The default height is 735 and a few cells are 615. For example, card 1 column 0 row 3 keeps
    // 735, card 1 column 0 row 1 gets 615, and every centre square gets 615.
    if (centre || (card == 1 && row != 3) || (card == 2 && row <= 2)) height = 615;
    // Cards 2..6 give their O row-5 cell 705.
    if (card >= 2 && column == 4 && row == 5) height = 705;
    // Card 6 moves its N row-5 cell to 14640 rather than 14610.
    if (card == 6 && column == 2 && row == 5) top = 14640;
    return {left, top, 855, height};
}

TwipsRect PrintPageLayout::header(int card, int column) {
    const CardPlace& place = kCardPlaces[card - 1];
    return {kHeaderLeftOfLeftCards[column] + (rightCard(card) ? kRightShift : 0), place.headerTop, 495, 495};
}

TwipsRect PrintPageLayout::caption(int card) {
    const CardPlace& place = kCardPlaces[card - 1];
    return {place.captionLeft, place.captionTop, 2850, 285};
}

std::array<TwipsRect, 9> PrintPageLayout::rules(int card) {
    const CardPlace& place = kCardPlaces[card - 1];
    const auto at = [&](int left, int top, int width, int height) {
        // Each rule rectangle is offset from the card's frame corner.
        return TwipsRect{place.frameLeft + left, place.frameTop + top, width, height};
    };
    // The nine rectangles are the frame, the header band, three tall bands at 120, 1200 and 3360,
    // and four wide bands at 600, 1380, 2220 and 3090. Drawn as outlines, the band edges rule the
    // grid's lines. Only card 1's last band is 1600 high rather than 1605.
    return {
        at(0, 0, 5655, 4815),      at(120, 120, 5415, 495),   at(120, 120, 1095, 4575),
        at(1200, 120, 1095, 4575), at(3360, 120, 1095, 4575), at(120, 600, 5415, 1635),
        at(120, 1380, 5415, 1725), at(120, 2220, 5415, 1725), at(120, 3090, 5415, card == 1 ? 1600 : 1605)};
}

}  // namespace vuvudi
