/*
 * Draws the wild-number game's pictures from a few shared pieces. drawStar paints a star with a
 * radial glow, drawTitle puts one star at each end of a title band, and windowBase lays down the
 * gradient background with an inset rounded frame. Both window backgrounds start from windowBase
 * and add the title, words and a panel. The star and the badge are drawn on transparent pictures,
 * and the OK face comes from the shared button maker.
 */
#include "artwork/WildArt.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"

namespace vuvudi::artwork {

namespace {

void drawStar(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    // The outer radius is half the shorter side, so the star stays inside `r`; the inner points
    // sit at 45% of that radius.
    const double outer = std::min(r.width(), r.height()) / 2, inner = outer * 0.45;
    const QPainterPath star = kit::starPath(c, outer, inner);
    // The glow runs from a pale centre at the star's middle out to gold at the outer radius.
    QRadialGradient glow(c, outer);
    glow.setColorAt(0, QColor(0xff, 0xf1, 0x9a));
    glow.setColorAt(1, palette::kGold);
    // The outline is a fourteenth of the outer radius and never thinner than 1.5 pixels; round
    // joins keep the points blunt.
    p.setPen(QPen(QColor(0x7a, 0x4a, 0x00), std::max(1.5, outer / 14), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(glow);
    p.drawPath(star);
}

// The heading both windows share: a star on each side of the title.
void drawTitle(QPainter& p, const QRectF& band) {
    // Each star is a square as tall as the band. The words box is inset 1.15 star widths on both
    // sides, leaving a gap beside each star, and 8% of the height above and below.
    const double starSide = band.height();
    drawStar(p, QRectF(band.left(), band.top(), starSide, starSide));
    drawStar(p, QRectF(band.right() - starSide, band.top(), starSide, starSide));
    const QRectF words =
        band.adjusted(starSide * 1.15, band.height() * 0.08, -starSide * 1.15, -band.height() * 0.08);
    kit::drawFittedWords(p, words, QStringLiteral("Wild Number Zavar"), palette::kGold);
}

QImage windowBase(QSize size) {
    QImage image = background(size, QColor(0x2a, 0x10, 0x4a), QColor(0x10, 0x1e, 0x4a));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette::kGold, 3));
    p.setBrush(Qt::NoBrush);
    // The frame is inset 4 pixels and drawn with a 3-pixel pen, so it stays inside the image.
    p.drawRoundedRect(QRectF(image.rect()).adjusted(4, 4, -4, -4), 14, 14);
    return image;
}

}  // namespace

QImage wildStar(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawStar(p, QRectF(image.rect()).adjusted(1, 1, -1, -1));
    return image;
}

QImage wildBadge(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    // A radius of half the height turns the short ends into semicircles.
    const double radius = r.height() / 2;
    p.setPen(QPen(palette::kGold, std::max(1.5, r.height() / 16)));
    p.setBrush(palette::kPurple);
    p.drawRoundedRect(r, radius, radius);
    const double side = r.height() * 0.9;
    drawStar(p, QRectF(r.left() + r.height() * 0.15, r.center().y() - side / 2, side, side));
    // The words start just past the star (0.15 of the height plus the 0.9-high star) and stop 0.45
    // of the height short of the right edge.
    const QRectF words(r.left() + r.height() * 0.15 + side, r.top() + r.height() * 0.12,
                       r.width() - side - r.height() * 0.6, r.height() * 0.76);
    kit::drawFittedWords(p, words, QStringLiteral("Wild"), Qt::white);
    return image;
}

QImage okButton(QSize size) {
    return button(QStringLiteral("OK"), size, palette::kGreen);
}

QImage wildIntroductionBackground(QSize size) {
    QImage image = windowBase(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    drawTitle(p, QRectF(w * 0.06, h * 0.05, w * 0.88, h * 0.16));
    const QRectF panel(w * 0.06, h * 0.26, w * 0.88, h * 0.55);
    kit::drawPanel(p, panel);
    const QRectF text = panel.adjusted(w * 0.04, h * 0.04, -w * 0.04, -h * 0.04);
    const QString rules = QStringLiteral(
        "- In wild number bingo the first number called will call all numbers with the same last number.\n\n"
        "Example: If I18 was called, all numbers ending in an 8 would be called at the same time.");
    // The same alignment and wrap flags go to fittingFont and drawText, so the wrapping that was
    // measured is the wrapping that is drawn.
    p.setFont(fittingFont(rules, text, true, QStringLiteral("Liberation Sans"),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap));
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, rules);
    return image;
}

QImage wildNumbersBackground(QSize size) {
    QImage image = windowBase(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    drawTitle(p, QRectF(w * 0.06, h * 0.04, w * 0.88, h * 0.15));
    const QRectF line(w * 0.08, h * 0.22, w * 0.84, h * 0.08);
    kit::drawFittedWords(p, line, QStringLiteral("The following numbers have been called."), Qt::white);
    // The panel spans almost the full width, with margins of 0.8%, below the line of words.
    kit::drawPanel(p, QRectF(w * 0.008, h * 0.32, w * 0.984, h * 0.47));
    return image;
}

}  // namespace vuvudi::artwork
