// The ball pictures of the 75-number board: the current and the previous ball in the
// normal layout (a ball with its letter and number) and in the big-number layout (the
// letter on a ball beside a number as tall as the picture allows).
#include <QPainter>
#include <algorithm>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"
#include "artwork/InstalledArt.h"
#include "artwork/Lettering.h"
#include "artwork/PictureSets.h"

namespace vuvudi::artwork {

namespace {

const QColor kInk(0x0b, 0x14, 0x33);  // numbers on the white disc
const QColor kOutline(0, 0, 0, 220);
const QStringList kWidestNumbers = {"88", "75", "48"};

bool isPrevious(BallSet set) {
    return set == BallSet::Previous || set == BallSet::BigPrevious;
}
bool isBig(BallSet set) {
    return set == BallSet::BigCurrent || set == BallSet::BigPrevious;
}

// The area below the "Last Number" heading of a previous-ball picture, or the whole
// picture for the current ball.
QRectF bodyOf(BallSet set, QSize size, QPainter& p) {
    const QRectF all(0, 0, size.width(), size.height());
    kit::drawPanel(p, all, isPrevious(set));
    if (!isPrevious(set)) return all;
    const double band = size.height() * (isBig(set) ? 0.2 : 0.19);
    kit::drawHeading(p, QRectF(0, size.height() * 0.02, size.width(), band), "LAST NUMBER");
    return QRectF(0, band, size.width(), size.height() - band);
}

// Normal layout: one ball, the letter above the number on its disc.
void drawNormalBall(QPainter& p, const QRectF& body, int number) {
    const double radius = std::min(body.width(), body.height()) / 2 - body.height() * 0.07;
    const QPointF centre = body.center() - QPointF(0, body.height() * 0.01);
    const QColor colour = kit::ballColour(number);
    const double disc = kit::drawBall(p, centre, radius, colour);
    drawLettering(p, centre - QPointF(0, disc * 0.56), kit::ballLetter(number), disc * 0.4,
                  colour.darker(135));
    const double cap = fittingCapHeight(kWidestNumbers, QSizeF(disc * 1.55, disc * 0.92));
    drawLettering(p, centre + QPointF(0, disc * 0.24), QString::number(number), cap, kInk);
}

// Big-number layout: the letter on a ball at the left, the number huge at the right.
void drawBigBall(QPainter& p, const QRectF& body, int number, bool quiet) {
    const double margin = body.height() * 0.06;
    const double radius = std::min(body.height() / 2 - margin, body.width() * 0.175);
    const QPointF centre(body.left() + margin + radius, body.center().y());
    const QColor colour = kit::ballColour(number);
    const double disc = kit::drawBall(p, centre, radius, colour);
    drawLettering(p, centre, kit::ballLetter(number), disc * 1.05, colour.darker(135));
    const double numberLeft = centre.x() + radius + margin * 0.4;
    const QRectF numberBox(numberLeft, body.top() + margin, body.right() - margin * 0.6 - numberLeft,
                           body.height() - 2 * margin);
    const double outline = std::max(2.0, body.height() / 45);
    const double cap = fittingCapHeight(kWidestNumbers, numberBox.size(), outline);
    drawLettering(p, numberBox.center(), QString::number(number), cap,
                  quiet ? QColor(0xee, 0xf0, 0xf5) : Qt::white, kOutline, outline);
}

// Words in lines, centred in `box`, all lines at one height.
void drawLines(QPainter& p, const QRectF& box, const QStringList& lines, const QColor& colour) {
    if (lines.isEmpty()) return;
    const double outline = std::max(1.0, box.height() / 40);
    const double lineHeight = box.height() / lines.size();
    const double cap =
        std::min(fittingCapHeight(lines, QSizeF(box.width(), lineHeight * 0.72), outline), lineHeight * 0.5);
    for (int i = 0; i < lines.size(); ++i)
        drawLettering(p, QPointF(box.center().x(), box.top() + lineHeight * (i + 0.5)), lines[i], cap, colour,
                      kOutline, outline);
}

}  // namespace

QImage ballPicture(BallSet set, int number, QSize size) {
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    const QRectF body = bodyOf(set, size, p);
    if (isBig(set))
        drawBigBall(p, body, number, isPrevious(set));
    else
        drawNormalBall(p, body, number);
    return image;
}

QImage startBallPicture(BallSet set, QSize size, const StartWords& words) {
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    kit::drawPanel(p, QRectF(0, 0, size.width(), size.height()));
    // The key symbol that the board lays over this picture sits right of "Press".
    const QRectF keyPlace = sizes::keyOverCurrentNumber(isBig(set));
    const QRectF keepFree = freeOfWords(keyPlace);
    const double w = size.width(), h = size.height();
    kit::drawHeading(p, QRectF(0, h * 0.03, w, keepFree.top() - h * 0.03), words.heading);
    const QRectF press(w * 0.06, keyPlace.top(), keepFree.left() - w * 0.06, keyPlace.height());
    const double outline = std::max(1.0, h / 70);
    drawLettering(p, QPointF(press.right() - press.width() / 2, press.center().y()), words.beforeKey,
                  fittingCapHeight({words.beforeKey}, press.size(), outline), Qt::white, kOutline, outline);
    // A faint key outline, so the place reads as a key even before the symbol is laid on it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(keyPlace.adjusted(0.5, 0.5, -0.5, -0.5), keyPlace.width() * 0.15,
                      keyPlace.width() * 0.15);
    const QRectF rest(w * 0.05, keepFree.bottom(), w * 0.9, h * 0.95 - keepFree.bottom());
    drawLines(p, rest, words.below, palette::kCream);
    return image;
}

QImage newGameBallPicture(QSize size, const StartWords& words) {
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    kit::drawPanel(p, QRectF(0, 0, size.width(), size.height()));
    const double w = size.width(), h = size.height();
    kit::drawHeading(p, QRectF(0, h * 0.04, w, h * 0.3), words.heading);
    // Kept clear of the key symbol's place at the right.
    const double right = freeOfWords(sizes::keyOverCurrentNumber(false)).left();
    drawLines(p, QRectF(w * 0.06, h * 0.36, right - w * 0.06, h * 0.56), words.below, Qt::white);
    return image;
}

QImage noPreviousBallPicture(BallSet set, const QString& words, QSize size) {
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    const QRectF body = bodyOf(set, size, p);
    if (words.isEmpty()) {
        // Where the ball will be: an empty ring.
        p.setRenderHint(QPainter::Antialiasing);
        const double radius = std::min(body.width(), body.height()) / 2 - body.height() * 0.08;
        p.setPen(QPen(QColor(255, 255, 255, 60), std::max(2.0, radius * 0.06), Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(body.center(), radius, radius);
        return image;
    }
    const QRectF box =
        body.adjusted(body.width() * 0.1, body.height() * 0.2, -body.width() * 0.1, -body.height() * 0.2);
    drawLines(p, box, {words}, QColor(0xd8, 0xdd, 0xea));
    return image;
}

}  // namespace vuvudi::artwork
