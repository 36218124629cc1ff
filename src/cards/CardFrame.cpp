#include "cards/CardFrame.h"

#include <QFontMetricsF>
#include <QPainter>

#include "artwork/CardArt.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

void CardFrame::paintEvent(QPaintEvent*) {
    if (face_.size() != size()) face_ = artwork::previewCardFace(size());
    QPainter p(this);
    p.drawImage(0, 0, face_);
    // The caption keeps its font unless a long number would run off the card.
    const QRectF place(Form::px(120), 0, width() - 2 * Form::px(120), Form::px(360));
    QFont f = font();
    while (f.pointSizeF() > 7 && QFontMetricsF(f).horizontalAdvance(caption_) > place.width())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(place, Qt::AlignCenter, caption_);
}

}  // namespace vuvudi
