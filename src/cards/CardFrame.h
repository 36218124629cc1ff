#pragma once

#include <QImage>

#include "cards/CaptionedFrame.h"

namespace vuvudi {

// A preview card's frame: a white card with its grid and a caption along the top.
// The cells are labels of the window, placed on the frame.
class CardFrame : public CaptionedFrame {
    Q_OBJECT
public:
    using CaptionedFrame::CaptionedFrame;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage face_;
};

}  // namespace vuvudi
