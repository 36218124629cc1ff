#include "printing/PrintOptionsArt.h"

#include <QPainter>
#include <QPainterPath>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"

namespace vuvudi::artwork {

QImage printOptionsBackground(QSize size) { return background(size); }

QImage printStepPanel(QSize size, const QStringList& heading, double headingHeight,
                      const QList<PanelCaption>& captions) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::drawGradientPanel(p, QRectF(1, 1, size.width() - 2, size.height() - 2), QColor(0x2a, 0x4c, 0xa8),
                           QColor(0x16, 0x2c, 0x6e), 12);
    const double lineHeight = headingHeight / std::max<qsizetype>(1, heading.size());
    for (int i = 0; i < heading.size(); ++i) {
        const QRectF line(16, 4 + i * lineHeight, size.width() - 32, lineHeight - 2);
        kit::drawFittedWords(p, line, heading[i], i == 0 ? palette::kGold : Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (const PanelCaption& caption : captions)
        kit::drawFittedWords(p, caption.place, caption.words, Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    return image;
}

QImage numberTile(int number, QSize size, bool ticked) {
    QImage image = button(QString::number(number), size, ticked ? palette::kGreen : palette::kRoyal);
    if (!ticked) return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QPainterPath tick;
    tick.moveTo(w * 0.18, h * 0.55);
    tick.lineTo(w * 0.40, h * 0.78);
    tick.lineTo(w * 0.84, h * 0.20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 170), std::max(3.0, h * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(palette::kGold, std::max(2.0, h * 0.10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return image;
}

}  // namespace vuvudi::artwork
