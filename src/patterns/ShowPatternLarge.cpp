/*
 * Builds the large-pattern window: a blank card picture, twenty-five cell markers and five grey
 * column overlays stacked above it, and a back button that unloads the window. Form_Load hides
 * every marker and overlay, so the window opens as an empty card. The painted background is cached
 * and rebuilt only when the window's size changes.
 */
#include "patterns/ShowPatternLarge.h"

#include <QPainter>

#include "artwork/PatternArt.h"
#include "artwork/WindowArt.h"
#include "platform/widgets/ControlBuilders.h"

namespace vuvudi {

namespace {

// The card's geometry (twips): five columns of 1260 under a header row, and the tops
// of the five rows of cells.
constexpr double kCardWidth = 6300;
constexpr double kColumn = 1260;
// The row tops are not evenly spaced (1130, 1120, 1130, 1130 apart), so cells are placed from this
// table rather than from multiples of kRowHeight.
constexpr std::array<double, 5> kRowTops{1120, 2250, 3370, 4500, 5630};
constexpr double kRowHeight = 1125;

}  // namespace

ShowPatternLarge::ShowPatternLarge(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();

    // Bottom to top: the card, the cells, the grey columns.
    BlankCard = makeImage(this, 0, 0, kCardWidth, 6750, "BlankCard", [](QSize s) {
        QList<double> tops;
        for (double top : kRowTops) tops.append(px(top));
        return artwork::blankCard(s, tops, px(kRowHeight));
    });
    for (int i = 0; i < 25; ++i)
        Red[i] = makeImage(this, kColumn * (i / 5), kRowTops[i % 5], kColumn, kRowHeight, "Cell",
                           artwork::bigPatternCell);
    std::array<Image*, 5> overlays{};
    for (int c = 0; c < 5; ++c)
        overlays[c] = makeImage(this, kColumn * c, kRowTops[0], kColumn, 5625, "NotCalled",
                                [c](QSize s) { return artwork::greyColumn(s, c); });
    NoB = overlays[0];
    NoI = overlays[1];
    NoN = overlays[2];
    NoG = overlays[3];
    NoO = overlays[4];
    GoBack = makeImage(this, 6480, 5520, 1920, 1125, "GoBack", artwork::goBackButton, Qt::PointingHandCursor);
    connect(GoBack, &Image::clicked, this, &ShowPatternLarge::GoBack_Click);
}

Image* ShowPatternLarge::overlay(int column) const {
    const std::array<Image*, 5> overlays{NoB, NoI, NoN, NoG, NoO};
    return overlays.at(column);
}

// The window starts as an empty card.
void ShowPatternLarge::Form_Load() {
    setSizeTwips(8565, 6765);
    for (Image* cell : Red) cell->hide();
    for (int c = 0; c < 5; ++c) overlay(c)->hide();
    centreOnScreen();
}

void ShowPatternLarge::GoBack_Click() {
    Unload();
}

void ShowPatternLarge::paintEvent(QPaintEvent*) {
    if (background_.size() != size()) background_ = artwork::bigPatternBackground(size(), px(kCardWidth));
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
