// The colour-scheme backgrounds of the 75-number board and the background of the
// 90-number card-sheet window.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"
#include "artwork/InstalledArt.h"
#include "artwork/Lettering.h"
#include "artwork/PictureSets.h"

namespace vuvudi::artwork {

namespace {

// The two ends of a vertical gradient handed to background(): `top` at the upper edge, `bottom` at
// the lower one.
struct Tones {
    QColor top, bottom;
};

// Scheme::Grey gets the grey pair and every other scheme the coloured pair; gameListTones and
// boardTones below choose the same way.
Tones sidebarTones(Scheme s) {
    return s == Scheme::Grey ? Tones{QColor(0x5c, 0x60, 0x68), QColor(0x2e, 0x31, 0x36)}
                             : Tones{QColor(0x1f, 0x4f, 0xb8), QColor(0x0e, 0x1d, 0x52)};
}

Tones gameListTones(Scheme s) {
    return s == Scheme::Grey ? Tones{QColor(0x6a, 0x6e, 0x75), QColor(0x35, 0x38, 0x3d)}
                             : Tones{QColor(0x2e, 0x9d, 0x4f), QColor(0x0c, 0x45, 0x24)};
}

Tones boardTones(Scheme s) {
    return s == Scheme::Grey ? Tones{QColor(0x4a, 0x4d, 0x54), QColor(0x24, 0x26, 0x2a)}
                             : Tones{QColor(0x10, 0x1e, 0x4a), QColor(0x2a, 0x3f, 0x8f)};
}

// A gradient with a soft light from the top and faint rings, as the windows' own
// backgrounds have.
QImage schemeBackground(QSize size, const Tones& tones) {
    // Three layers, each filling the whole image: the base gradient, then a radial light centred
    // on the top edge at 30% of the width with a radius of 0.8 of the longer side, then a shade
    // over the lowest 30%. Because the shade comes last, it also darkens the light where they
    // meet.
    QImage image = background(size, tones.top, tones.bottom);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(QPointF(size.width() * 0.3, 0), std::max(size.width(), size.height()) * 0.8);
    light.setColorAt(0, QColor(255, 255, 255, 46));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), light);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0.7, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(image.rect(), shade);
    // The conversion drops the alpha channel, so the result is opaque whatever the layers left.
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage sidebarBackground(Scheme scheme, QSize size) {
    return schemeBackground(size, sidebarTones(scheme));
}

QImage gameListBackground(Scheme scheme, QSize size) {
    QImage image = schemeBackground(size, gameListTones(scheme));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 4-pixel pen is centred on a path inset by 3, so the frame covers pixels 1 to 5 from each
    // edge and none of it is clipped.
    p.setPen(QPen(scheme == Scheme::Grey ? QColor(0xc8, 0xcc, 0xd4) : palette::kGold, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(image.rect()).adjusted(3, 3, -3, -3), 16, 16);
    return image;
}

QImage boardBackground(Scheme scheme, QSize size) {
    return schemeBackground(size, boardTones(scheme));
}

// Places are given in twips and turned into pixels at 15 twips a pixel, so the sheet is the
// rectangle (208, 56) with a size of 765 × 464. The title fills the band from 1.8% of the height
// down to 4% of the height above the sheet.
QImage print90Background(QSize size) {
    const Tones purple{QColor(0x3a, 0x14, 0x5c), QColor(0x6a, 0x2c, 0x94)};
    QImage image = schemeBackground(size, purple);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double px = 1.0 / 15;  // pixels per twip
    // The sheet lies at (3120, 840); the buttons below 4920 at the left.
    const QRectF sheet(3120 * px, 840 * px, 11475 * px, 6960 * px);
    const double left = sheet.left();
    drawFittedLettering(p, QRectF(w * 0.1, h * 0.018, w * 0.8, sheet.top() - h * 0.04),
                        "Print 90 Number Zavar Cards", Qt::white, QColor(0, 0, 0, 220), 2);

    // The place of the sheet: a paper-coloured slot with a hint until one is dealt.
    p.setPen(Qt::NoPen);
    // The shadow, offset by (4, 5), is drawn before the paper so that the paper covers all of it
    // except the offset edge.
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(sheet.translated(4, 5), 10, 10);
    p.setPen(QPen(palette::kGold, 3));
    p.setBrush(palette::kCream);
    p.drawRoundedRect(sheet.adjusted(-4, -4, 4, 4), 10, 10);
    // The hint is inset by 15% at each side and by 40% at the top and bottom, so it sits in the
    // middle fifth of the sheet's height.
    drawFittedLettering(p,
                        sheet.adjusted(sheet.width() * 0.15, sheet.height() * 0.4, -sheet.width() * 0.15,
                                       -sheet.height() * 0.4),
                        "Click Generate Zavar Cards to deal a sheet", QColor(0x6a, 0x2c, 0x94));

    // The left column above the buttons: a ball of the 90-number game and what to do.
    const double top = sheet.top();
    // 4920 twips is 328 pixels; the panel ends 3% of the height above that and runs from the
    // sheet's top down, across the width left of the sheet less a 1.5% margin on each side.
    const double bottom = 4920 * px - h * 0.03;
    kit::drawPanel(p, QRectF(w * 0.015, top, left - w * 0.03, bottom - top), QColor(0x7b, 0x2f, 0xa8),
                   QColor(0x3a, 0x14, 0x5c), palette::kGold);
    // The ball's radius is 30% of the panel's width; the size that drawBall returns, not the
    // radius, sets the size of the "90" on it.
    const double radius = (left - w * 0.03) * 0.3;
    const QPointF centre(w * 0.015 + (left - w * 0.03) / 2, top + radius + h * 0.03);
    const double disc = kit::drawBall(p, centre, radius, QColor(0x9b, 0x3f, 0xd8));
    drawLettering(p, centre, "90", disc * 0.8, QColor(0x3a, 0x14, 0x5c));
    const QStringList steps{"1. Deal a sheet", "2. Print it"};
    const QRectF words(w * 0.03, centre.y() + radius + h * 0.03, left - w * 0.06,
                       bottom - centre.y() - radius - h * 0.05);
    // Each step gets an equal share of the height (two steps, half each); one cap height fitted to
    // all steps at 60% of a share keeps the lines the same size.
    const double lineHeight = words.height() / steps.size();
    const double cap = fittingCapHeight(steps, QSizeF(words.width(), lineHeight * 0.6), 1.5);
    for (int i = 0; i < steps.size(); ++i)
        drawLettering(p, QPointF(words.center().x(), words.top() + lineHeight * (i + 0.5)), steps[i], cap,
                      Qt::white, QColor(0, 0, 0, 200), 1.5);
    return image;
}

}  // namespace vuvudi::artwork
