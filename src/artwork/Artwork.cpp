/*
 * The base drawing helpers. letterColour gives one colour per bingo column. fittingFont
 * binary-searches the largest pixel size whose word-wrapped text fits a rectangle.
 * drawOutlinedText draws the words eight times offset in the outline colour, then once in the
 * fill. button, background and banner build whole pictures from these helpers and the kit's
 * pieces.
 */
#include "artwork/Artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "artwork/ArtKit.h"

namespace vuvudi::artwork {

QColor letterColour(int column) {
    // One colour per letter everywhere: balls, board rows, cards and key pictures.
    static const QColor colours[5] = {QColor(0x1f, 0x9d, 0x4a), QColor(0xd3, 0x2f, 0x2f),
                                      QColor(0x1e, 0x5b, 0xd6), QColor(0x7b, 0x2f, 0xb0),
                                      QColor(0xe8, 0xa8, 0x00)};
    // The double modulo keeps negatives in range: -1 gives -1 % 5 = -1, then 4 % 5 = 4, the last
    // colour.
    return colours[(column % 5 + 5) % 5];
}

QFont fittingFont(const QString& words, const QRectF& rect, bool bold, const QString& family,
                  int flags) {
    QFont font(family);
    font.setBold(bold);
    // The search runs between 4 and the rectangle's height, which is at least 5. Taking mid
    // rounded up ensures that lo = mid always moves, so the loop ends. If nothing fits, the result
    // is 4 even though it may overflow.
    int lo = 4, hi = std::max(5, static_cast<int>(rect.height()));
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        font.setPixelSize(mid);
        // Measured with word wrap on, as drawOutlinedText draws, so a fitted size won't overflow
        // when drawn.
        const QRectF need = QFontMetricsF(font).boundingRect(rect, flags | Qt::TextWordWrap, words);
        if (need.width() <= rect.width() && need.height() <= rect.height())
            lo = mid;
        else
            hi = mid - 1;
    }
    font.setPixelSize(lo);
    return font;
}

void drawOutlinedText(QPainter& painter, const QRectF& rect, const QString& words,
                      const QColor& fill, const QColor& outline, int flags) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    // A painter font with no pixel size (point-sized or default) is replaced by one fitted to
    // rect, inset by 4 and 2.
    if (font.pixelSize() <= 0) font = fittingFont(words, rect.adjusted(4, 2, -4, -2));
    painter.setFont(font);
    // The outline thickness is 1/14 of the pixel size, at least 1, so 28-pixel words get a 2-pixel
    // outline.
    const int stroke = std::max(1, font.pixelSize() / 14);
    painter.setPen(outline);
    // Draws eight copies offset around the centre, skipping (0,0), so the fill drawn on top sits
    // in a dark rim.
    for (int dx = -stroke; dx <= stroke; dx += stroke)
        for (int dy = -stroke; dy <= stroke; dy += stroke)
            if (dx || dy) painter.drawText(rect.translated(dx, dy), flags | Qt::TextWordWrap, words);
    painter.setPen(fill);
    painter.drawText(rect, flags | Qt::TextWordWrap, words);
    painter.restore();
}

QImage button(const QString& words, QSize size, const QColor& colour) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    kit::drawButtonFace(p, r, colour);
    QFont font = fittingFont(words, r.adjusted(r.height() * 0.15, r.height() * 0.1, -r.height() * 0.15,
                                                -r.height() * 0.1));
    p.setFont(font);
    drawOutlinedText(p, r, words);
    return image;
}

QImage background(QSize size, const QColor& top, const QColor& bottom) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor dot = Qt::white;
    dot.setAlpha(14);
    p.setBrush(dot);
    const int step = 48;
    // Dots fall every 48 pixels, with every other row shifted half a step. Both loops run one step
    // past the edges, so dots cut off by an edge still cover it.
    for (int y = 0; y < size.height() + step; y += step)
        for (int x = (y / step % 2) * step / 2; x < size.width() + step; x += step)
            p.drawEllipse(QPointF(x, y), step * 0.28, step * 0.28);
    return image;
}

QImage banner(const QString& words, QSize size, const QColor& colour, const QColor& textColour) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(textColour, 2));
    p.setBrush(colour);
    p.drawRoundedRect(r, r.height() * 0.2, r.height() * 0.2);
    // The font is fitted to an inset area, but the text is drawn centred in the full r, so it
    // keeps that margin.
    p.setFont(fittingFont(words, r.adjusted(r.height() * 0.2, 4, -r.height() * 0.2, -4)));
    p.setPen(textColour);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, words);
    return image;
}

}  // namespace vuvudi::artwork
