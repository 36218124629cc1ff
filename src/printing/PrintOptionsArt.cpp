/*
 * Draws the print options window's pictures, each as a new QImage: the background, a gradient step
 * panel with fitted heading lines and optional captions, and a number tile that can carry a gold
 * tick badge. All sizes and places are pixels of the picture being drawn.
 */
#include "printing/PrintOptionsArt.h"

#include <QPainter>
#include <QPainterPath>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"

namespace vuvudi::artwork {

QImage printOptionsBackground(QSize size) {
    return background(size);
}

QImage printStepPanel(QSize size, const QStringList& heading, double headingHeight,
                      const QList<PanelCaption>& captions) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::drawGradientPanel(p, QRectF(1, 1, size.width() - 2, size.height() - 2), QColor(0x2a, 0x4c, 0xa8),
                           QColor(0x16, 0x2c, 0x6e), 12);
    // The heading height is shared evenly between its lines, and the max stops an empty heading
    // from dividing by zero. For example, 72 over two lines gives 36 each, so the second line sits
    // at top 40 with height 34.
    const double lineHeight = headingHeight / std::max<qsizetype>(1, heading.size());
    for (int i = 0; i < heading.size(); ++i) {
        const QRectF line(16, 4 + i * lineHeight, size.width() - 32, lineHeight - 2);
        // Only the first heading line is gold; every later line is white.
        kit::drawFittedWords(p, line, heading[i], i == 0 ? palette::kGold : Qt::white,
                             Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (const PanelCaption& caption : captions)
        kit::drawFittedWords(p, caption.place, caption.words, Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    return image;
}

QImage numberTile(int number, QSize size, bool ticked) {
    QImage image = button(QString::number(number), size, ticked ? palette::kGreen : palette::kRoyal);
    // An unticked tile is just the royal button with its number.
    if (!ticked) return image;
    // A gold badge with the tick in the top right corner, so the number stays readable.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The badge diameter is 42% of the shorter side. For example, a 77 by 69 tile gives about 29,
    // set one pixel in from the top and right edges.
    const double d = std::min(size.width(), size.height()) * 0.42;
    const QRectF badge(size.width() - d - 1, 1, d, d);
    p.setPen(QPen(QColor(0, 0, 0, 160), std::max(1.0, d * 0.06)));
    p.setBrush(palette::kGold);
    p.drawEllipse(badge);
    QPainterPath tick;
    // The tick's points are fractions of d, so it scales with the badge. The pen widths never drop
    // below 1 and 2 pixels, so small tiles still show the outline and the tick.
    tick.moveTo(badge.left() + d * 0.24, badge.top() + d * 0.52);
    tick.lineTo(badge.left() + d * 0.43, badge.top() + d * 0.72);
    tick.lineTo(badge.left() + d * 0.78, badge.top() + d * 0.30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::kNight, std::max(2.0, d * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return image;
}

}  // namespace vuvudi::artwork
