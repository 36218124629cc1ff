#pragma once

#include "cards/CaptionedFrame.h"

namespace vuvudi {

// The card tracker's card frame: white, its caption at the top left across a thin
// border, and the card's decoration (the outline of the card, the column boxes of B, I,
// N and G and the rule under the header letters). Cells and overlays are children.
class TrackerFrame : public CaptionedFrame {
    Q_OBJECT
public:
    using CaptionedFrame::CaptionedFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vuvudi
