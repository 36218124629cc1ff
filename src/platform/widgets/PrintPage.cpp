/*
 * Opens a painter on the printer and converts the corner from twips to printer dots. It then draws
 * the picture scaled from 96-dpi pixels, returning false when painting cannot begin or end.
 */
#include "platform/widgets/PrintPage.h"

#include <QPainter>
#include <QPrinter>

namespace vuvudi {

bool printPictureOn(QPrinter& printer, const QImage& picture, QPoint topLeftTwips) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double dotsPerTwip = printer.resolution() / 1440.0;
    const QPointF at(topLeftTwips.x() * dotsPerTwip, topLeftTwips.y() * dotsPerTwip);
    // At 600 dpi the scale is 6.25, so a picture 96 pixels wide covers 600 dots, one inch.
    const double scale = printer.resolution() / 96.0;
    painter.drawImage(QRectF(at, QSizeF(picture.width() * scale, picture.height() * scale)), picture);
    return painter.end();
}

}  // namespace vuvudi
