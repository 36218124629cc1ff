/*
 * Stores the caption and sets the frame's font; changing the caption repaints the frame.
 */
#include "cards/CaptionedFrame.h"

#include "platform/widgets/Controls.h"

namespace vuvudi {

CaptionedFrame::CaptionedFrame(QWidget* parent, const QString& caption) : QWidget(parent), caption_(caption) {
    setFont(vbFont("Arial", 14.25, true));
}

void CaptionedFrame::setCaption(const QString& caption) {
    // An unchanged caption returns early and is not repainted.
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

}  // namespace vuvudi
