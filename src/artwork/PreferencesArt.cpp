// The board preference windows' own pictures.
#include "artwork/PreferencesArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"
#include "artwork/Lettering.h"

namespace vuvudi::artwork {

namespace {

// Squares turned a quarter round, in two tones, filling the picture.
void drawDiamonds(QPainter& p, QSize size, double step, const QColor& a, const QColor& b) {
    // Tiles lie on a diagonal grid. Rows are half a step apart and every other row shifts half a
    // step sideways, so each diamond, a step wide and a step tall, meets its neighbours point to
    // point. Both loops start at -1 and run one step past the far edges, so partial tiles cover
    // every border: with a step of 56 on 800×600, rows run from -1 to 23 and columns from -1 to
    // 15.
    p.setPen(Qt::NoPen);
    for (int row = -1; row * step / 2 < size.height() + step; ++row)
        for (int col = -1; col * step < size.width() + step; ++col) {
            // For row -1, row % 2 is -1, which still counts as true, so the top row is shifted
            // like the other odd rows.
            const double cx = col * step + (row % 2 ? step / 2 : 0), cy = row * step / 2;
            QPainterPath d;
            d.moveTo(cx, cy - step / 2);
            d.lineTo(cx + step / 2, cy);
            d.lineTo(cx, cy + step / 2);
            d.lineTo(cx - step / 2, cy);
            d.closeSubpath();
            // The tone follows the parity of row + col. C++ keeps the sign of a remainder, so odd
            // negative sums such as -1 also pick `a`.
            p.setBrush((row + col) % 2 ? a : b);
            p.drawPath(d);
        }
}

// Words as large as fit `box`, white with a coloured outline.
void drawWords(QPainter& p, const QRectF& box, const QString& words, const QColor& outline,
               int flags = Qt::AlignCenter, const QColor& fill = Qt::white) {
    // The same alignment flags go to fittingFont and drawOutlinedText, so the size is measured for
    // the same layout the words are drawn in.
    p.setFont(fittingFont(words, box, true, QStringLiteral("Liberation Sans"), flags));
    drawOutlinedText(p, box, words, fill, outline, flags);
}

// Draws a vertical gradient from `top` to `bottom` in a rounded rectangle whose corner radius is
// `radiusShare` of the shorter side: a 200×50 rectangle at the default 0.22 gets a radius of 11.
// The border pen is the height over 28 but never thinner than 1.5, so a 56-high shape gets a
// 2-pixel border and a 28-high one 1.5.
void drawRoundedGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom,
                         const QColor& border, double radiusShare = 0.22) {
    const double radius = std::min(r.width(), r.height()) * radiusShare;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, std::max(1.5, r.height() / 28)));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// The outline colour of the words on the title bar and in the letter picker heading.
const QColor kDeepRed(0xb0, 0x10, 0x10);

}  // namespace

QImage shortcutEditorBackground(QSize size, double wordsTop, double wordsBottom) {
    // Format_RGB32 has no alpha. The fill gives the base colour that shows through the antialiased
    // tile edges.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x1d, 0x6b, 0x35));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawDiamonds(p, size, 56, QColor(0x2a, 0x85, 0x46), QColor(0x1f, 0x73, 0x3a));
    // The help band is split 55% for the first line and 35% for the second, leaving the last 10%
    // empty. With wordsTop 100 and wordsBottom 300, the boxes run from 100 to 210 and from 210 to
    // 280, each 88% of the width with 6% margins.
    const double band = wordsBottom - wordsTop;
    const QRectF big(size.width() * 0.06, wordsTop, size.width() * 0.88, band * 0.55);
    const QRectF small(size.width() * 0.06, big.bottom(), size.width() * 0.88, band * 0.35);
    drawWords(p, big, "Click on a shortcut to edit.", QColor(0x0b, 0x2a, 0x8c));
    drawWords(p, small, "You can use your keyboard to control several game functions.",
              QColor(0x0b, 0x2a, 0x8c));
    return image;
}

QImage preferencesTitle(const QString& words, QSize size) {
    // Starts transparent, so whatever lies beneath shows past the rounded corners.
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel inset keeps the border pen, which is centred on the rectangle's edge, inside the
    // image.
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    drawRoundedGradient(p, r, QColor(0x3a, 0x7b, 0xe0), QColor(0x0c, 0x2a, 0x8a), palette::kGold);
    // The words box is inset 0.4 of the height at the sides, clear of the rounded corners, and
    // 0.14 of it above and below. On a 396×56 face that is 22.4 and 7.84 pixels.
    drawWords(p, r.adjusted(r.height() * 0.4, r.height() * 0.14, -r.height() * 0.4, -r.height() * 0.14),
              words, kDeepRed);
    return image;
}

QImage commandBanner(const QString& words, const QColor& outline, QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A 1-pixel inset is enough here, because the border pen stays near 1.5 pixels on banners up
    // to 42 pixels high.
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    drawRoundedGradient(p, r, QColor(0x9c, 0xd2, 0xff), QColor(0x08, 0x2a, 0x96), QColor(0x06, 0x18, 0x50),
                        0.2);
    // One size for every banner: the longest words fit.
    const QRectF box = r.adjusted(r.height() * 0.3, r.height() * 0.14, -r.height() * 0.2, -r.height() * 0.14);
    // The size comes from this fixed sample and not from `words`, so the letters are the same size
    // on every banner.
    QFont font = fittingFont("Check Winning Card", box, true, QStringLiteral("Liberation Sans"),
                             Qt::AlignLeft | Qt::AlignVCenter);
    p.setFont(font);
    QPainterPath path;
    const QFontMetricsF m(font);
    // Text in a path is placed by its baseline. Putting the baseline (ascent − descent) / 2 below
    // the box's centre centres the glyphs' height on that centre.
    path.addText(box.left(), box.center().y() + (m.ascent() - m.descent()) / 2, font, words);
    // The outline is stroked first, with a pen a ninth of the box height and never thinner than 2
    // pixels. The fill is then drawn over it with no pen, covering the inner half of the stroke,
    // so only the outer half shows around the letters.
    p.setPen(QPen(outline, std::max(2.0, box.height() / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    return image;
}

QImage blankKeyTile(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    // Only the rounded face is drawn; this tile has no words.
    drawRoundedGradient(p, r, QColor(0xdc, 0xf0, 0xff), QColor(0x9c, 0xcb, 0xee), QColor(0x4a, 0x7d, 0xb4),
                        0.18);
    return image;
}

QImage goBackChevronButton(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    drawRoundedGradient(p, r, QColor(0x4a, 0x8c, 0xf0), QColor(0x0c, 0x2a, 0x8a), palette::kGold, 0.3);
    const double w = r.width(), h = r.height();
    // The words take the left 60% of the face, and the chevron is centred 80% across.
    const QRectF words(r.left() + w * 0.08, r.top() + h * 0.12, w * 0.6, h * 0.76);
    p.setFont(fittingFont("Go\nBack", words));
    drawOutlinedText(p, words, "Go\nBack");
    // The path has two strokes and is never closed, so only the pen draws it.
    QPainterPath chevron;
    // The chevron's half-height s is the smaller of 13% of the width and 28% of the height, so it
    // fits either way. On a 146×56 face, s = min(18.98, 15.68) = 15.68, and the pen is 0.45s,
    // about 7.06 pixels.
    const double cx = r.left() + w * 0.8, cy = r.center().y(), s = std::min(w * 0.13, h * 0.28);
    chevron.moveTo(cx - s * 0.6, cy - s);
    chevron.lineTo(cx + s * 0.6, cy);
    chevron.lineTo(cx - s * 0.6, cy + s);
    p.setPen(QPen(palette::kGold, std::max(3.0, s * 0.45), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
    return image;
}

QImage letterPickerBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x4a, 0x1a, 0x78));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The same diamond tiling as the shortcut editor, with a smaller step of 48.
    drawDiamonds(p, size, 48, QColor(0x5c, 0x24, 0x92), QColor(0x44, 0x16, 0x6e));
    return image;
}

QImage letterPickerHeading(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    drawRoundedGradient(p, r, QColor(0x3a, 0x7b, 0xe0), QColor(0x0c, 0x2a, 0x8a), palette::kGold, 0.16);
    const double h = r.height();
    // The heading line fills 10% to 60% of the face height and the hint 62% to 90%, both inset 0.3
    // of the height at the sides.
    drawWords(p, QRectF(r.left() + h * 0.3, r.top() + h * 0.1, r.width() - h * 0.6, h * 0.5),
              "Choose a letter to assign it.", kDeepRed);
    // The hint swaps the usual roles: gold letters inside a translucent black outline (alpha 200).
    drawWords(p, QRectF(r.left() + h * 0.3, r.top() + h * 0.62, r.width() - h * 0.6, h * 0.28),
              "Hint: letters that are hidden are already assigned.", QColor(0, 0, 0, 200), Qt::AlignCenter,
              palette::kGold);
    return image;
}

QImage resetShortcutsButton(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    drawRoundedGradient(p, r, QColor(0xf0, 0x5a, 0x5a), QColor(0x8c, 0x0c, 0x0c), palette::kGold, 0.25);
    // The line break makes fittingFont size both lines together as one block.
    const QString words = "Reset All\nShortcuts";
    const QRectF box =
        r.adjusted(r.height() * 0.25, r.height() * 0.14, -r.height() * 0.25, -r.height() * 0.14);
    p.setFont(fittingFont(words, box));
    drawOutlinedText(p, box, words);
    return image;
}

QImage customizeBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x10, 0x3c, 0x8c));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The cells are 40 pixels square, and their tone alternates with the parity of column index
    // plus row index, as on a checkerboard.
    const int step = 40;
    for (int y = 0; y < size.height(); y += step)
        for (int x = 0; x < size.width(); x += step) {
            const bool odd = (x / step + y / step) % 2;
            // Each cell has its own diagonal gradient, running from its top-left to its
            // bottom-right corner.
            QLinearGradient g(x, y, x + step, y + step);
            g.setColorAt(0, odd ? QColor(0x2a, 0x5c, 0xb4) : QColor(0x1e, 0x4c, 0xa0));
            g.setColorAt(1, odd ? QColor(0x18, 0x44, 0x96) : QColor(0x14, 0x3a, 0x88));
            // Each cell is drawn 1 pixel in on every side, which leaves 2-pixel lines of the base
            // fill between cells. Cells that run past the right or bottom edge are clipped by the
            // painter.
            p.fillRect(QRect(x + 1, y + 1, step - 2, step - 2), g);
        }
    return image;
}

QImage colourModeBar(bool colour, QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    // The flag picks both gradient ends and the border colour.
    if (colour)
        drawRoundedGradient(p, r, QColor(0xb4, 0xe2, 0xff), QColor(0x3c, 0x8c, 0xdc), palette::kGold, 0.25);
    else
        drawRoundedGradient(p, r, QColor(0xd8, 0xd8, 0xd8), QColor(0x7a, 0x7a, 0x7a),
                            QColor(0x40, 0x40, 0x40), 0.25);
    const double h = r.height();
    // The mode name runs from 0.35 of the height inside the left edge to the centre, using 72% of
    // the height. The hint runs from 0.2 of the height past the centre to 0.35 of the height short
    // of the right edge, only 44% high, so it reads smaller.
    const QRectF left(r.left() + h * 0.35, r.top() + h * 0.14, r.width() * 0.5 - h * 0.35, h * 0.72);
    const QRectF right(r.center().x() + h * 0.2, r.top() + h * 0.28, r.width() * 0.5 - h * 0.55, h * 0.44);
    const QColor outline = colour ? QColor(0x0c, 0x2a, 0x8a) : QColor(0x20, 0x20, 0x20);
    drawWords(p, left, colour ? "Color Mode" : "Grey Mode", outline, Qt::AlignLeft | Qt::AlignVCenter);
    drawWords(p, right, colour ? "Click for less color." : "Click for more color.", outline,
              Qt::AlignRight | Qt::AlignVCenter);
    return image;
}

QImage itemPanel(bool shownItems, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x10, 0x3c, 0x8c));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    QLinearGradient field(r.topLeft(), r.bottomLeft());
    field.setColorAt(0, QColor(0xc8, 0xc8, 0xcc));
    field.setColorAt(1, QColor(0x9c, 0x9c, 0xa2));
    p.setBrush(field);
    p.drawRoundedRect(r, 10, 10);
    // The heading band ends where the first item begins (1200 of 5230 twips).
    const QRectF band(r.left(), r.top(), r.width(), size.height() * 1080.0 / 5230);
    const QColor top = shownItems ? QColor(0x4c, 0xc0, 0x6a) : QColor(0xe8, 0x4a, 0x4a);
    const QColor bottom = shownItems ? QColor(0x14, 0x6a, 0x2e) : QColor(0x8a, 0x10, 0x10);
    // The band shares the field's top-left corner and width, and is drawn over the field's top.
    // Its height is 1080/5230 of the picture's height, so a 523-pixel panel has a 108-pixel band.
    drawRoundedGradient(p, band, top, bottom, QColor(0x30, 0x30, 0x30), 0.15);
    const double h = band.height();
    // The heading fills 8% to 60% of the band's height and the instruction 60% to 92%, both inset
    // 0.2 of the band's height at the sides.
    drawWords(p, QRectF(band.left() + h * 0.2, band.top() + h * 0.08, band.width() - h * 0.4, h * 0.52),
              shownItems ? "What I want shown" : "What I want to hide", QColor(0, 0, 0, 200));
    drawWords(p, QRectF(band.left() + h * 0.2, band.top() + h * 0.6, band.width() - h * 0.4, h * 0.32),
              "Click on an item to remove", QColor(0, 0, 0, 200), Qt::AlignCenter, palette::kCream);
    return image;
}

QImage customizeSidebar(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    // The horizontal gradient covers every pixel, so, unlike the other opaque pictures, no fill
    // comes first.
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x9a, 0x9c, 0xa2));
    g.setColorAt(1, QColor(0x4a, 0x4c, 0x52));
    p.fillRect(image.rect(), g);
    return image;
}

QImage screenItemBar(int element, QSize size) {
    // The words for elements 0 to 3. Index 1 is the entry the shared font size is fitted to.
    static const char* const words[] = {"Top Toolbar", "Add/remove ZAVAR letters", "Small Example Pattern",
                                        "Number Board"};
    static const QColor colours[] = {QColor(0x1f, 0x5f, 0xd0), QColor(0x1f, 0x9d, 0x4a),
                                     QColor(0xe0, 0x7a, 0x10), QColor(0x7a, 0x2c, 0xaa)};
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    // Out-of-range elements are clamped: -1 draws bar 0 and 7 draws bar 3.
    const QColor c = colours[std::clamp(element, 0, 3)];
    // Both gradient ends come from the one colour, lighter(145) at the top and darker(140) at the
    // bottom.
    drawRoundedGradient(p, r, c.lighter(145), c.darker(140), QColor(0x20, 0x20, 0x20), 0.3);
    // One size for all four bars: the longest words fit.
    const QRectF box = r.adjusted(r.height() * 0.4, r.height() * 0.18, -r.height() * 0.4, -r.height() * 0.18);
    p.setFont(fittingFont(words[1], box));
    drawOutlinedText(p, box, words[std::clamp(element, 0, 3)]);
    return image;
}

}  // namespace vuvudi::artwork
