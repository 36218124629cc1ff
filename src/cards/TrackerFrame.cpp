/*
 * Paints the tracker's card frame in one pass: a white background, a grey border interrupted by
 * the caption, then the card outline, four column boxes and the header rule, all placed in twips
 * and converted to pixels.
 */
#include "cards/TrackerFrame.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

namespace {

// Converts twips to pixels at 15 twips per pixel, so (120, 360) twips lands at (8, 24) pixels.
QRectF twips(double left, double top, double width, double height) {
    return QRectF(left / 15.0, top / 15.0, width / 15.0, height / 15.0);
}

}  // namespace

void TrackerFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QFontMetricsF metrics(font());
    const double captionMiddle = metrics.height() / 2;
    // The border runs through the caption's middle and leaves room for its words.
    p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1));
    p.drawRect(QRectF(0.5, captionMiddle, width() - 1, height() - captionMiddle - 0.5));
    const double textLeft = 8;
    const double textWidth = std::min(metrics.horizontalAdvance(caption_), width() - 2 * textLeft);
    // A white strip behind the caption hides the border under it; the caption's width is capped so
    // long text is elided.
    p.fillRect(QRectF(textLeft - 2, 0, textWidth + 4, metrics.height()), Qt::white);
    p.setPen(Qt::black);
    p.drawText(QRectF(textLeft, 0, textWidth, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(caption_, Qt::ElideRight, textWidth));

    p.setPen(QPen(Qt::black, 2));
    p.drawRect(twips(120, 360, 6615, 6255));
    // Each box is 1335 twips wide but they start 1320 apart, so neighbouring boxes overlap by one
    // pixel and share an edge.
    for (double left : {120.0, 1440.0, 2760.0, 4080.0}) p.drawRect(twips(left, 360, 1335, 6255));
    p.drawLine(QPointF(120 / 15.0, 1080 / 15.0), QPointF(6720 / 15.0, 1080 / 15.0));
}

}  // namespace vuvudi
