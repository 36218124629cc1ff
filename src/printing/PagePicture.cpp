/*
 * Records a page as a list of outlines, fills and words in twips and replays that list in the
 * order it was added, so later items draw over earlier ones. paint draws on any painter already
 * scaled to twips, such as a printer's. toImage builds such a painter over a white image at a
 * chosen resolution. paint saves and restores the painter, so the caller gets its pen, brush and
 * font back unchanged.
 */
#include "printing/PagePicture.h"

#include <QPainter>

namespace vuvudi {

void PagePicture::addOutline(const QRectF& twips, const QColor& colour) {
    items_.push_back({Kind::Outline, twips, colour, {}, {}, 0});
}

void PagePicture::addFill(const QRectF& twips, const QColor& colour) {
    items_.push_back({Kind::Fill, twips, colour, {}, {}, 0});
}

void PagePicture::addWords(const QRectF& twips, const QString& words, const Font& font, const QColor& colour,
                           int flags) {
    items_.push_back({Kind::Words, twips, colour, words, font, flags});
}

QFont PagePicture::twipsFont(const Font& font) {
    QFont f(font.family);
    // A point is 20 twips. For example, 12 points give a pixel size of 240, which at 15 twips a
    // pixel draws 16 pixels high, as 12 points show at 96 dpi.
    f.setPixelSize(qRound(font.points * 20));
    f.setBold(font.bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void PagePicture::paint(QPainter& painter) const {
    painter.save();
    for (const Item& item : items_) {
        switch (item.kind) {
            case Kind::Outline:
                painter.setBrush(Qt::NoBrush);
                // The 15-twip pen is one pixel at 96 dpi. Insetting by half its width, 7.5, keeps
                // the whole stroke inside the rectangle rather than straddling its edge.
                painter.setPen(QPen(item.colour, 15, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.drawRect(item.place.adjusted(7.5, 7.5, -7.5, -7.5));
                break;
            case Kind::Fill:
                painter.fillRect(item.place, item.colour);
                break;
            case Kind::Words:
                painter.setFont(twipsFont(item.font));
                painter.setPen(item.colour);
                painter.drawText(item.place, item.flags, item.words);
                break;
        }
    }
    painter.restore();
}

QImage PagePicture::toImage(QSizeF pageTwips, double twipsPerPixel) const {
    // For example, a 12240 by 18720 twip page at 15 twips a pixel makes an 816 by 1248 image.
    QImage image((pageTwips / twipsPerPixel).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // After this scale, paint's twip coordinates land on pixels, so one list serves both printer
    // and screen.
    painter.scale(1 / twipsPerPixel, 1 / twipsPerPixel);
    paint(painter);
    return image;
}

}  // namespace vuvudi
