/*
 * Paints each picture of the 75-number board from scratch into a QImage of the size asked for, and
 * returns it for the caller to keep. No state is shared between the functions except the font
 * family, the palette and the row colours. Most positions are fractions of the width and height,
 * so the same art scales with the size passed in. Several pictures start from a shared base
 * (background, button, a kit gradient panel) and paint on top of it. Letter colours all come from
 * boardRowColour, so a letter keeps one colour across tiles, toggles and pattern previews.
 */
#include "artwork/BoardArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"

namespace vuvudi::artwork {

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");

// The font is set by pixel size so text follows the picture's size. The size is truncated and
// floored at 6: 4.7 pixels gives 6, and 13.9 gives 13.
QFont pixelFont(double pixels, bool bold = true) {
    QFont f(kFamily);
    f.setBold(bold);
    f.setPixelSize(std::max(6, static_cast<int>(pixels)));
    return f;
}

}  // namespace

// Passes the row index straight to letterColour; callers keep it within 0..4.
QColor boardRowColour(int row) { return letterColour(row); }

// A grey board swaps in a fixed dark-grey pair; otherwise background's own colours apply.
QImage boardBackground(QSize size, bool grey) {
    if (grey) return background(size, QColor(0x2c, 0x2c, 0x30), QColor(0x55, 0x55, 0x5c));
    return background(size);
}

QImage sidebarBackground(QSize size, bool grey) {
    // Opaque RGB32 is enough because the gradient fills every pixel.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    // The horizontal gradient runs a, b, a, so both edges match and the middle is brightest; a
    // 3-pixel gold strip then marks the right edge.
    QLinearGradient g(0, 0, size.width(), 0);
    const QColor a = grey ? QColor(0x3a, 0x3a, 0x40) : QColor(0x12, 0x2a, 0x6e);
    const QColor b = grey ? QColor(0x5e, 0x5e, 0x66) : QColor(0x1f, 0x4f, 0xb8);
    g.setColorAt(0, a);
    g.setColorAt(0.5, b);
    g.setColorAt(1, a);
    p.fillRect(image.rect(), g);
    p.fillRect(QRect(size.width() - 3, 0, 3, size.height()), palette::kGold);
    return image;
}

QImage topBarBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    // The vertical gradient is darkest at the top, and a 3-pixel gold line runs along the bottom
    // edge.
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x0b, 0x14, 0x36));
    g.setColorAt(1, QColor(0x1a, 0x2f, 0x72));
    p.fillRect(image.rect(), g);
    p.fillRect(QRect(0, size.height() - 3, size.width(), 3), palette::kGold);
    return image;
}

QImage callCountFrame(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The panel is inset 2 pixels on each side so its rim is not cut by the image edge. "Calls"
    // takes only the left 38% of the inner width, leaving the right side empty.
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    kit::drawGradientPanel(p, r, QColor(0x0b, 0x14, 0x36), QColor(0x22, 0x36, 0x80), r.height() * 0.2);
    kit::drawFittedWords(p, QRectF(r.left() + 6, r.top() + 4, r.width() * 0.38, r.height() - 8), "Calls",
                         palette::kGold);
    return image;
}

QImage autoCallBanner(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    kit::drawGradientPanel(p, r, palette::kGreen.lighter(120), palette::kGreen.darker(160), r.height() * 0.2);
    const double w = r.width(), h = r.height();
    // The upper line spans nearly the full width in the top 45%. The lower line starts at 48% of
    // the height and takes 70% of the width, leaving the right part empty.
    kit::drawFittedWords(p, QRectF(r.left() + 6, r.top() + 2, w - 12, h * 0.45), "Auto Call is ON");
    kit::drawFittedWords(p, QRectF(r.left() + 6, r.top() + h * 0.48, w * 0.7, h * 0.48), "New Number In",
                         palette::kGold);
    return image;
}

QImage optionBarBackground(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::drawGradientPanel(p, QRectF(image.rect()).adjusted(2, 2, -2, -2), QColor(0x1c, 0x22, 0x3c),
                           QColor(0x0b, 0x10, 0x22), 12, palette::kGold, 3);
    return image;
}

QImage nextGameBanner(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    kit::drawGradientPanel(p, r, QColor(0x5a, 0x12, 0x6e), QColor(0x2c, 0x08, 0x3a), 10);
    // The heading fills only the top 40% and is left-aligned; the lower part of the banner stays
    // empty.
    kit::drawFittedWords(p, QRectF(r.left() + 8, r.top() + 2, r.width() - 16, r.height() * 0.4),
                         "Next Game:", palette::kGold, Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage gameListBackground(QSize size, bool grey) {
    if (grey) return background(size, QColor(0x3a, 0x3a, 0x40), QColor(0x66, 0x66, 0x6e));
    return background(size, QColor(0x0f, 0x4a, 0x26), QColor(0x1f, 0x80, 0x45));
}

QImage bigBallBannerBackground(QSize size) {
    return background(size, QColor(0x08, 0x10, 0x2c), QColor(0x16, 0x2a, 0x66));
}

QImage numberBoardBackground(QSize size, QSize tile, QPoint firstTile, QPoint step) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x3c, 0x3f, 0x46));
    g.setColorAt(1, QColor(0x1c, 0x1e, 0x24));
    p.fillRect(image.rect(), g);
    // Empty sockets where the tiles stand: a dark slot stays a plain, numberless hole.
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    // The translucent black brush darkens the gradient inside each socket.
    p.setBrush(QColor(0, 0, 0, 70));
    // There are 5 rows of 15 sockets, one per ball 1..75, at firstTile plus col*step.x and
    // row*step.y, inset 1 pixel. For example, firstTile (10,20), step (40,50), column 2, row 1
    // gives a socket at (91,71).
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 15; ++col)
            p.drawRoundedRect(QRectF(firstTile.x() + col * step.x() + 1, firstTile.y() + row * step.y() + 1,
                                     tile.width() - 2, tile.height() - 2),
                              6, 6);
    return image;
}

QImage numberTile(int ball, QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Ball is expected in 1..75. Integer division puts 1..15 in row 0, 16..30 in row 1 and 75 in
    // row 4; that row picks both the colour and the letter.
    const int row = (ball - 1) / 15;
    const QColor colour = boardRowColour(row);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, colour.darker(140));
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawRoundedRect(r, 6, 6);
    const QString letter = QString("BINGO")[row];
    // The letter sits in the top 30% of the tile and the number in a band from 28% down, 70% tall,
    // so the two bands overlap slightly.
    p.setFont(pixelFont(r.height() * 0.3));
    drawOutlinedText(p, QRectF(r.left(), r.top() + 1, r.width(), r.height() * 0.3), letter);
    const QString number = QString::number(ball);
    const QRectF numberRect(r.left() + 1, r.top() + r.height() * 0.28, r.width() - 2, r.height() * 0.7);
    p.setFont(fittingFont(number, numberRect));
    drawOutlinedText(p, numberRect, number);
    return image;
}

QImage readyBall(QSize size, const QString& text, const QRectF& keyPlace) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The ball's diameter is 94% of the shorter side, centred, with its highlight offset up and to
    // the left.
    const double d = std::min(size.width(), size.height()) * 0.94;
    const QRectF ball((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    QRadialGradient g(ball.center() - QPointF(d * 0.18, d * 0.2), d * 0.7);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xc8, 0xd2, 0xe8));
    p.setPen(QPen(palette::kGold, std::max(3.0, d / 30)));
    p.setBrush(g);
    p.drawEllipse(ball);
    // The text box is the ball shrunk by 18% of d on each side and 30% top and bottom, leaving 64%
    // by 40% of d.
    QRectF inner = ball.adjusted(d * 0.18, d * 0.3, -d * 0.18, -d * 0.3);
    const QRectF keepFree = freeOfWords(keyPlace);
    // This step runs only when a key place is given and the area freeOfWords returns for it
    // overlaps the text box; otherwise the centred box stays.
    if (!keyPlace.isEmpty() && keepFree.intersects(inner)) {
        // The words move left of the key, as wide as before where the ball has room.
        const double farthest = std::max(ball.center().y() - inner.top(), inner.bottom() - ball.center().y());
        const double halfChord = std::sqrt(std::max(0.0, d * d / 4 - farthest * farthest));
        const double right = keepFree.left();
        // The box keeps its old width if room allows; otherwise it is clipped at the circle edge
        // plus 4% of d. With keepFree.left at 60 and a width of 64, the new box runs from 8.2 to
        // 60.
        const double left = std::max(right - inner.width(), ball.center().x() - halfChord + d * 0.04);
        inner = QRectF(left, inner.top(), right - left, inner.height());
    }
    // The font is fitted after any narrowing, so moved words shrink rather than overflow.
    p.setFont(fittingFont(text, inner));
    p.setPen(palette::kNight);
    p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

QImage keyCap(const QString& letter, QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    // The corner radius is 18% of the shorter side. The top face is inset 10% at the sides, 6% at
    // the top and 16% at the bottom, so more of the grey base shows below it.
    const double radius = std::min(r.width(), r.height()) * 0.18;
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0x9a, 0x9a, 0xa0));
    p.drawRoundedRect(r, radius, radius);
    const QRectF top = r.adjusted(r.width() * 0.1, r.height() * 0.06, -r.width() * 0.1, -r.height() * 0.16);
    QLinearGradient g(top.topLeft(), top.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xdc, 0xdc, 0xe2));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(top, radius * 0.8, radius * 0.8);
    p.setFont(fittingFont(letter, top.adjusted(1, 1, -1, -1)));
    p.setPen(Qt::black);
    p.drawText(top, Qt::AlignCenter, letter);
    return image;
}

QImage wildMark(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    const QPointF c = r.center();
    // The star's outer radius is half the shorter side and its inner radius 55% of that. WILD fits
    // a box 2×inner wide and inner tall, centred on the star.
    const double outer = std::min(r.width(), r.height()) / 2, inner = outer * 0.55;
    const QPainterPath star = kit::starPath(c, outer, inner);
    p.setPen(QPen(palette::kNight, 2));
    p.setBrush(palette::kGold);
    p.drawPath(star);
    kit::drawFittedWords(p, QRectF(c.x() - inner, c.y() - inner * 0.5, inner * 2, inner), "WILD",
                         palette::kRed);
    return image;
}

QImage speakerButton(QSize size, bool muted) {
    // The button is drawn without words, red when muted and green otherwise. The speaker shape and
    // marks are then painted over it in fractions of the size.
    QImage image = button("", size, muted ? palette::kRed : palette::kGreen);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QPainterPath speaker;
    speaker.moveTo(w * 0.2, h * 0.4);
    speaker.lineTo(w * 0.32, h * 0.4);
    speaker.lineTo(w * 0.5, h * 0.22);
    speaker.lineTo(w * 0.5, h * 0.78);
    speaker.lineTo(w * 0.32, h * 0.6);
    speaker.lineTo(w * 0.2, h * 0.6);
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    if (muted) {
        // Muted adds a white X to the right of the speaker.
        p.setPen(QPen(Qt::white, std::max(2.0, w / 14), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(w * 0.58, h * 0.34), QPointF(w * 0.8, h * 0.66));
        p.drawLine(QPointF(w * 0.8, h * 0.34), QPointF(w * 0.58, h * 0.66));
    } else {
        p.setPen(QPen(Qt::white, std::max(1.5, w / 24), Qt::SolidLine, Qt::RoundCap));
        for (int k = 1; k <= 2; ++k) {
            const double rad = h * 0.13 * k;
            // The two sound arcs have radii of 13% and 26% of the height, centred at mid-picture.
            // Qt takes angles in 1/16 degree, so each arc starts at −50° and spans 100°, opening
            // to the right.
            p.drawArc(QRectF(w * 0.5 - rad, h * 0.5 - rad, rad * 2, rad * 2), -50 * 16, 100 * 16);
        }
    }
    return image;
}

QImage languageButton(QSize size) {
    QImage image = button("", size, QColor(0x00, 0x7a, 0x8a));
    QPainter p(&image);
    const double w = size.width(), h = size.height();
    kit::drawFittedWords(p, QRectF(w * 0.08, h * 0.1, w * 0.84, h * 0.5), "Language");
    kit::drawFittedWords(p, QRectF(w * 0.12, h * 0.58, w * 0.76, h * 0.3), "Click to change", palette::kGold);
    return image;
}

QImage arrowButton(QSize size, int degrees) {
    QImage image = button("", size, palette::kRoyal);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter moves to the centre and then rotates. The triangle is defined pointing up (tip
    // at −s), so degrees turn it clockwise, as listed in the header.
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(degrees);
    const double s = std::min(size.width(), size.height()) * 0.32;
    QPainterPath arrow;
    arrow.moveTo(0, -s);
    arrow.lineTo(s, s * 0.6);
    arrow.lineTo(-s, s * 0.6);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kGold);
    p.drawPath(arrow);
    return image;
}

QImage letterToggle(int column, QSize size, bool called) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    // A called letter uses its row colour; an excluded one is grey with a dark rim and light-grey
    // letter.
    const QColor colour = called ? boardRowColour(column) : QColor(0x70, 0x70, 0x76);
    kit::drawGradientPanel(p, r, colour.lighter(135), colour.darker(140),
                           std::min(r.width(), r.height()) * 0.22,
                           called ? Qt::white : QColor(0x30, 0x30, 0x30), 1.5);
    const QString letter = QString("BINGO")[column];
    // A toggle counts as wide when its width exceeds twice its height. The letter then takes a
    // square-ish block 1.1× the height at the left, and the words use the rest.
    const bool wide = r.width() > r.height() * 2;
    const QRectF letterRect = wide ? QRectF(r.left() + 4, r.top(), r.height() * 1.1, r.height()) : r;
    kit::drawFittedWords(p, letterRect.adjusted(2, 2, -2, -2), letter,
                         called ? Qt::white : QColor(0xc8, 0xc8, 0xc8));
    if (wide) {
        // One size for every letter's words, the widest setting it.
        const QRectF words(letterRect.right() + 4, r.top() + 3, r.right() - letterRect.right() - 10,
                           r.height() - 6);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        p.setFont(fittingFont("Remove G's", words, true, "Liberation Sans", flags));
        // A called letter offers "Remove X's"; an excluded one offers "Call X's" in pink.
        drawOutlinedText(p, words, (called ? "Remove " : "Call ") + letter + "'s",
                         called ? Qt::white : QColor(0xff, 0xb0, 0xb0), QColor(0, 0, 0, 200), flags);
    }
    // An excluded letter gets a red X over its letter block, inset 20% on each side.
    if (!called) {
        p.setPen(QPen(palette::kRed, std::max(2.0, letterRect.height() / 12), Qt::SolidLine, Qt::RoundCap));
        const QRectF x = letterRect.adjusted(letterRect.width() * 0.2, letterRect.height() * 0.2,
                                             -letterRect.width() * 0.2, -letterRect.height() * 0.2);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    }
    return image;
}

// The dark rounded panel both speed bars are drawn on.
static QImage speedBarPanel(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::drawGradientPanel(p, QRectF(1, 1, size.width() - 2, size.height() - 2), QColor(0x0b, 0x14, 0x36),
                           QColor(0x22, 0x36, 0x80), 8);
    return image;
}

QImage verticalSpeedBar(QSize size) {
    QImage image = speedBarPanel(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The labels use the left 55% of the width, with Fast at the top and Slow at the bottom. The
    // track sits at 72% of the width and runs from 9% to 91% of the height.
    kit::drawFittedWords(p, QRectF(2, h * 0.02, w * 0.55, h * 0.1), "Fast", palette::kGold);
    kit::drawFittedWords(p, QRectF(2, h * 0.88, w * 0.55, h * 0.1), "Slow", palette::kGold);
    kit::drawFittedWords(p, QRectF(2, h * 0.14, w * 0.55, h * 0.16), "Auto Speed", Qt::white);
    // the track the knob slides on
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(QRectF(w * 0.72, h * 0.09, w * 0.08, h * 0.82), 3, 3);
    return image;
}

QImage horizontalSpeedBar(QSize size) {
    QImage image = speedBarPanel(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // The track runs from 9% to 91% of the width near the top, with Slow under its left end and
    // Fast under its right.
    p.drawRoundedRect(QRectF(w * 0.09, h * 0.16, w * 0.82, h * 0.14), 3, 3);
    kit::drawFittedWords(p, QRectF(w * 0.1, h * 0.5, w * 0.3, h * 0.45), "Slow", palette::kGold);
    kit::drawFittedWords(p, QRectF(w * 0.62, h * 0.5, w * 0.3, h * 0.45), "Fast", palette::kGold);
    return image;
}

QImage speedMark(QSize size) {
    // The whole image is a flat translucent white, filled without a painter.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 255, 255, 110));
    return image;
}

QImage speedKnob(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette::kNight, 1));
    p.setBrush(palette::kGold);
    // The half-pixel inset keeps the 1-pixel outline inside the image.
    p.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    return image;
}

QImage intervalPicture(int seconds, QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    kit::drawGradientPanel(p, r, palette::kCream, QColor(0xe2, 0xd6, 0xb0), 8, palette::kGold, 2);
    // The seconds fill roughly the upper 70% and "sec" the band from 66% down, each font fitted to
    // its own box.
    p.setFont(fittingFont(QString::number(seconds), QRectF(r.left(), r.top(), r.width(), r.height() * 0.68)));
    p.setPen(palette::kNight);
    p.drawText(QRectF(r.left(), r.top(), r.width(), r.height() * 0.7), Qt::AlignCenter,
               QString::number(seconds));
    p.setFont(
        fittingFont("sec", QRectF(r.left(), r.top() + r.height() * 0.66, r.width(), r.height() * 0.32)));
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.66, r.width(), r.height() * 0.32), Qt::AlignCenter,
               "sec");
    return image;
}

QImage patternPreviewBackground(QSize size, double letterRow, double cell) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::kNight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each of 5 columns is cell wide, with a letter head letterRow tall over a 5×5 grid. With cell
    // 40 and letterRow 30, column 3, row 1 starts at (120,70). The centre box (column 2, row 2)
    // carries FREE.
    for (int c = 0; c < 5; ++c) {
        const QRectF head(c * cell, 0, cell, letterRow);
        p.setBrush(boardRowColour(c));
        p.setPen(Qt::NoPen);
        // The half-pixel inset keeps edges and 1-pixel lines sharp on pixel centres.
        p.drawRect(head.adjusted(0.5, 0.5, -0.5, -0.5));
        kit::drawFittedWords(p, head.adjusted(1, 1, -1, -1), QString("BINGO")[c]);
        for (int r = 0; r < 5; ++r) {
            const QRectF box(c * cell, letterRow + r * cell, cell, cell);
            p.setBrush(QColor(0x2a, 0x5c, 0xc8));
            p.setPen(QPen(QColor(0xbf, 0xd4, 0xff), 1));
            p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            if (c == 2 && r == 2) {
                p.setFont(pixelFont(cell * 0.3));
                p.setPen(Qt::white);
                p.drawText(box, Qt::AlignCenter, "FREE");
            }
        }
    }
    return image;
}

QImage patternCell(QSize size) { return kit::redCellPicture(size, 1.5, 1, 2, 0.7); }

QImage letterOverlay(int column, QSize size, double letterRow) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The translucent grey covers a whole column and hides the row colour beneath it.
    image.fill(QColor(0x8a, 0x8a, 0x8a, 235));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::drawFittedWords(p, QRectF(1, 1, size.width() - 2, letterRow - 2), QString("BINGO")[column],
                         QColor(0xd8, 0xd8, 0xd8));
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    // Six lines (r = 0..5) mark the top of the grid, the four row borders and the bottom. With
    // height 230 and letterRow 30, they fall at 30, 70, …, 230.
    for (int r = 0; r <= 5; ++r) {
        const double y = letterRow + r * (size.height() - letterRow) / 5.0;
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    }
    return image;
}

QImage patternTitle(const QString& text, QSize size) {
    return banner(text, size, palette::kGold, palette::kNight);
}

QImage shortcutToolbar(QSize size, const int iconLefts[3], const int iconTops[3], int iconWidth) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x22, 0x22, 0x2a));
    g.setColorAt(1, QColor(0x0c, 0x0c, 0x12));
    p.fillRect(image.rect(), g);
    p.fillRect(QRect(0, 0, size.width(), 3), palette::kGold);
    // The heading fills the space left of the first icon column, minus 24 pixels.
    kit::drawFittedWords(p, QRectF(8, 6, iconLefts[0] - 24, size.height() - 12), "Shortcuts", palette::kGold);
    // columns[c][r] holds the words beside icon column c, row r. A nullptr leaves that slot empty.
    static const char* columns[3][3] = {{"Call A Number", "Repeat Number", "Open Game Pattern Menu"},
                                        {"Reset Game", "Check Winning Card", "Show Options"},
                                        {"Auto-Call ON", nullptr, "Auto-Call OFF"}};
    // The row height is the spacing between the first two icon rows, so iconTops must be
    // ascending.
    const double rowHeight = iconTops[1] - iconTops[0];
    for (int c = 0; c < 3; ++c) {
        const double left = iconLefts[c] + iconWidth + 6;
        // The words start 6 pixels right of the icon and end 12 pixels before the next icon
        // column. The last column has no neighbour, so it takes the first column spacing minus the
        // icon and 18 pixels. With iconLefts {100,300,500} and iconWidth 30, column 2 runs from
        // 536 to 688.
        const double right =
            c < 2 ? iconLefts[c + 1] - 12 : left + (iconLefts[1] - iconLefts[0]) - iconWidth - 18;
        for (int r = 0; r < 3; ++r) {
            if (!columns[c][r]) continue;
            p.setFont(pixelFont(rowHeight * 0.62));
            p.setPen(Qt::white);
            p.drawText(QRectF(left, iconTops[r] - 2, right - left, rowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, columns[c][r]);
        }
    }
    return image;
}

QImage calledOrderBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x2e, 0x2e, 0x34));
    g.setColorAt(1, QColor(0x1a, 0x1a, 0x1e));
    p.fillRect(image.rect(), g);
    const double w = size.width(), h = size.height();
    const QRectF title(w * 0.03, h * 0.02, w * 0.94, h * 0.1);
    kit::drawFittedWords(p, title, "All Previously Called Numbers In Order.", palette::kGold);
    // A 3-pixel gold rule sits 2 pixels under the title band, which takes the top 10%.
    p.fillRect(QRectF(w * 0.03, title.bottom() + 2, w * 0.94, 3), palette::kGold);
    return image;
}

QImage languagePickBackground(QSize size) {
    QImage image = background(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Only the headings are painted; the bands between them stay as bare background.
    kit::drawFittedWords(p, QRectF(w * 0.05, h * 0.03, w * 0.9, h * 0.16), "Choose Vuvudi Language",
                         palette::kGold);
    kit::drawFittedWords(p, QRectF(w * 0.2, h * 0.22, w * 0.6, h * 0.09), "Available Languages", Qt::white);
    kit::drawFittedWords(p, QRectF(w * 0.2, h * 0.76, w * 0.6, h * 0.08), "Current Language", Qt::white);
    return image;
}

QImage languageBanner(const QString& code, const QString& name, QSize size) {
    QImage image = button("", size, palette::kRoyal);
    QPainter p(&image);
    const double w = size.width(), h = size.height();
    // The code fills the left quarter in gold and the name most of the rest.
    kit::drawFittedWords(p, QRectF(w * 0.05, h * 0.12, w * 0.25, h * 0.76), code, palette::kGold);
    kit::drawFittedWords(p, QRectF(w * 0.33, h * 0.14, w * 0.6, h * 0.72), name);
    return image;
}

QImage languageSymbol(const QString& code, QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.5-pixel inset keeps the 2-pixel gold rim inside the image. Corners are rounded at 30%
    // of the height.
    const QRectF r = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, QColor(0x3a, 0xb4, 0xc4));
    g.setColorAt(1, QColor(0x00, 0x5a, 0x68));
    p.setBrush(g);
    p.setPen(QPen(palette::kGold, 2));
    p.drawRoundedRect(r, r.height() * 0.3, r.height() * 0.3);
    kit::drawFittedWords(
        p, r.adjusted(r.width() * 0.12, r.height() * 0.14, -r.width() * 0.12, -r.height() * 0.14), code);
    return image;
}

}  // namespace vuvudi::artwork
