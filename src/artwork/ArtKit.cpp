/*
 * Shared drawing pieces that the picture makers combine. Some return a fresh QImage to paint on:
 * opaque, clear or a red cell. Others draw onto a caller's QPainter. drawPanel, drawBall and
 * drawHeading's fitted lettering leave the painter as they found it, because drawPanel and
 * drawBall save and restore it. drawGradientPanel, drawButtonFace and drawFittedWords leave their
 * pen, brush or font set on it. ballColour and ballLetter map a ball number to its column's colour
 * and letter.
 */
#include "artwork/ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "artwork/Artwork.h"
#include "artwork/Lettering.h"

namespace vuvudi::artwork::kit {

QImage blankPicture(QSize size) {
    // Filled at once, so no pixel keeps undefined contents. RGB32 has no alpha, so the picture is
    // fully opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::kNight);
    return image;
}

QImage transparentPicture(QSize size) {
    // Premultiplied ARGB filled transparent, so whatever isn't painted stays see-through.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage redCellPicture(QSize size, double inset, double edge, double radius, double spread) {
    QImage image = transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shrinks the cell by inset on every side. For example, size 40×40 with inset 2 gives a 36×36
    // square centred at (20,20); spread 0.6 then gives a glow radius of 21.6.
    const QRectF r = QRectF(image.rect()).adjusted(inset, inset, -inset, -inset);
    QRadialGradient g(r.center(), r.width() * spread);
    g.setColorAt(0, QColor(0xff, 0x5a, 0x4a));
    g.setColorAt(1, QColor(0xb0, 0x10, 0x10));
    p.setBrush(g);
    p.setPen(QPen(Qt::white, edge));
    p.drawRoundedRect(r, radius, radius);
    return image;
}

void drawGradientPanel(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, double radius,
                       const QColor& border, double borderWidth) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    // A width of zero or below draws the fill with no outline.
    p.setPen(borderWidth > 0 ? QPen(border, borderWidth) : QPen(Qt::NoPen));
    p.drawRoundedRect(r, radius, radius);
}

QPainterPath starPath(QPointF centre, double outer, double inner) {
    QPainterPath star;
    // Ten corners, 36° apart, starting at -90°, which is straight up because y grows downward.
    // Even i lands on outer and odd i on inner, so the shape has five tips with dents between
    // them.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rad = i % 2 ? inner : outer;
        const QPointF pt(centre.x() + rad * std::cos(a), centre.y() + rad * std::sin(a));
        // The first corner starts the path and the rest join to it.
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    return star;
}

void drawButtonFace(QPainter& p, const QRectF& r, const QColor& colour) {
    // The corner radius is a quarter of the shorter side, so a 200×60 face gets 15.
    const double radius = std::min(r.height(), r.width()) * 0.25;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(150));
    // The edge is height/20 wide but at least 2, so a face 60 high gets a 3-wide gold edge.
    p.setPen(QPen(palette::kGold, std::max(2.0, r.height() / 20)));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

void drawFittedWords(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, int flags) {
    const QString family = QStringLiteral("Liberation Sans");
    // The font is fitted with the same flags used for drawing, so the measured and drawn layouts
    // agree. It stays set on the painter afterwards.
    p.setFont(fittingFont(text, r, true, family, flags));
    drawOutlinedText(p, r, text, colour, QColor(0, 0, 0, 200), flags);
}

void drawPanel(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom,
               const QColor& frame) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The frame is 1/40 of the shorter side, at least 1.5. The rectangle is pulled in by half of
    // it because a pen strokes centred on the path, which keeps the whole frame inside rect. For
    // example, 400×200 gives a frame of 5, pulled in by 2.5.
    const double border = std::max(1.5, std::min(rect.width(), rect.height()) / 40);
    const QRectF r = rect.adjusted(border / 2, border / 2, -border / 2, -border / 2);
    const double radius = std::min(r.width(), r.height()) * 0.12;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(frame, border));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void drawPanel(QPainter& p, const QRectF& rect, bool quiet) {
    if (quiet)
        drawPanel(p, rect, QColor(0x22, 0x2c, 0x4e), QColor(0x0d, 0x13, 0x2a), QColor(0xb8, 0xc2, 0xd6));
    else
        drawPanel(p, rect, QColor(0x1c, 0x36, 0x86), QColor(0x0a, 0x14, 0x3c), palette::kGold);
}

double drawBall(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A soft shadow below the ball.
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow is the ball's own circle nudged down and right by 5% and 8% of the radius, so it
    // peeks out only on that side.
    p.drawEllipse(centre + QPointF(radius * 0.05, radius * 0.08), radius, radius);

    // The highlight centre sits up and to the left, so the ball looks lit from there. The
    // gradient's radius reaches past the far edge before the darkest stop.
    QRadialGradient sphere(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.45);
    sphere.setColorAt(0, colour.lighter(165));
    sphere.setColorAt(0.45, colour);
    sphere.setColorAt(1, colour.darker(210));
    p.setPen(QPen(colour.darker(260), std::max(1.0, radius * 0.035)));
    p.setBrush(sphere);
    p.drawEllipse(centre, radius, radius);

    const double disc = radius * 0.7;
    QRadialGradient face(centre - QPointF(disc * 0.3, disc * 0.35), disc * 1.4);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(0xdc, 0xdf, 0xe6));
    p.setPen(QPen(colour.darker(150), std::max(1.0, radius * 0.045)));
    p.setBrush(face);
    p.drawEllipse(centre, disc, disc);

    // The gloss on the rim, top left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // Moves and turns the painter so a small flat ellipse lies along the rim at the top left. The
    // restore below undoes this and every other change.
    p.translate(centre + QPointF(-radius * 0.58, -radius * 0.58));
    p.rotate(-45);
    p.drawEllipse(QPointF(0, 0), radius * 0.2, radius * 0.09);
    p.restore();
    // The disc radius is 0.7 of the ball's, and callers use it to fit a number inside the white
    // face.
    return disc;
}

void drawHeading(QPainter& p, const QRectF& band, const QString& words) {
    // The band is trimmed by 0.4 of its height at each side and 0.18 at top and bottom. The
    // outline is height/14 wide, at least 1.
    drawFittedLettering(
        p,
        band.adjusted(band.height() * 0.4, band.height() * 0.18, -band.height() * 0.4, -band.height() * 0.18),
        words, palette::kGold, QColor(0, 0, 0, 200), std::max(1.0, band.height() / 14));
}

QColor ballColour(int number) {
    // (number-1)/15 sends 1–15 to 0, 16–30 to 1 and so on up to 75 to 4. letterColour wraps any
    // column into 0..4, so 76 gives column 5 and the first colour again.
    return letterColour((number - 1) / 15);
}

QChar ballLetter(int number) {
    // The clamp keeps the index in 0..4. 76 gives 5, clamped to 4, so 'O'; 0 gives (−1)/15 = 0 in
    // integer division, so 'B'.
    return QStringLiteral("BINGO")[std::clamp((number - 1) / 15, 0, 4)];
}

}  // namespace vuvudi::artwork::kit
