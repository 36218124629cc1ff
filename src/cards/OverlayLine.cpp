/*
 * Draws one antialiased straight line over a parent widget, turning twip end points into pixels at
 * 15 twips a pixel. It covers the parent's rect and ignores the mouse.
 */
#include "cards/OverlayLine.h"

#include <QPainter>

namespace vuvudi {

OverlayLine::OverlayLine(QWidget* parent, QPointF fromTwips, QPointF toTwips, const QColor& colour, int width)
    : QWidget(parent), from_(fromTwips / 15.0), to_(toTwips / 15.0), colour_(colour), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
}

void OverlayLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from_, to_);
}

}  // namespace vuvudi
