/*
 * Shrinks a label's font until its wrapped caption fits the label, then sets the caption.
 */
#include "patterns/FittedCaption.h"

#include <QFontMetricsF>

#include "platform/widgets/Controls.h"

namespace vuvudi {

void setFittedCaption(Label* label, const QString& caption, double points) {
    QFont font = label->font();
    const QRectF room(0, 0, label->width(), label->height());
    // Steps down by 0.75 from `points` and stops at the first fit; from 18 the last size tried is
    // 6, which stays if nothing fits.
    for (double p = points; p >= 6; p -= 0.75) {
        font.setPointSizeF(p);
        const QRectF need =
            QFontMetricsF(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, caption);
        if (need.width() <= room.width() && need.height() <= room.height()) break;
    }
    label->setFont(font);
    label->setCaption(caption);
}

}  // namespace vuvudi
