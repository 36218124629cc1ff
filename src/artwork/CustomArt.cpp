/*
 * Draws the pictures of the custom pattern editor: its background panels and headings, the grid
 * cells in three colours, the column letters, the letter-row buttons and lights, and the
 * backgrounds of its two small windows. Each public function paints into a new QImage with its own
 * QPainter and returns it. The only things they share are constant colours and two private
 * helpers. The editor background takes its positions in twips and multiplies them by the caller's
 * pixels-per-twip scale. The saved notice and the delete question differ only in their words and
 * frame colour.
 */
#include "artwork/CustomArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"

namespace vuvudi::artwork {

namespace {

const QColor kCellBlue(0x2a, 0x5c, 0xc8);
const QColor kCellGrey(0x6e, 0x72, 0x7c);

// Each value is multiplied by `scale`; at a scale of 0.05, left 60 becomes 3 pixels and width 3500
// becomes 175.
QRectF twips(double scale, double left, double top, double width, double height) {
    return QRectF(left * scale, top * scale, width * scale, height * scale);
}

// Every text in this file goes through kit::drawFittedWords; the colour is white unless a caller
// gives one.
void words(QPainter& p, const QRectF& r, const QString& text, const QColor& colour = Qt::white) {
    kit::drawFittedWords(p, r, text, colour);
}

// A framed notice with two lines of words over the band where its buttons lie.
QImage notice(QSize size, const QString& first, const QString& second, const QColor& frame) {
    QImage image = background(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // An 8-pixel margin is kept on every side of the panel.
    const QRectF r = QRectF(image.rect()).adjusted(8, 8, -8, -8);
    kit::drawPanel(p, r, QColor(0x1c, 0x2c, 0x66), QColor(0x0b, 0x14, 0x36), frame);
    const double h = r.height();
    // The first line takes the band from 6% to 32% of the panel's height and the second the band
    // from 34% to 46%. The lower 54% is left unpainted for the buttons.
    words(p, QRectF(r.left() + 16, r.top() + h * 0.06, r.width() - 32, h * 0.26), first, palette::kGold);
    words(p, QRectF(r.left() + 24, r.top() + h * 0.34, r.width() - 48, h * 0.12), second);
    return image;
}

}  // namespace

// Every panel uses the same pair of gradient colours at alpha 235 and a gold frame. Each rectangle
// is given in twips and goes through twips() so that it follows the caller's scale.
QImage customEditorBackground(QSize size, double scale) {
    QImage image = background(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor top(0x1c, 0x2c, 0x66, 235), bottom(0x0b, 0x14, 0x36, 235);
    // How-to panel behind the three help texts and the letter rows.
    kit::drawGradientPanel(p, twips(scale, 60, 60, 3500, 3840), top, bottom, 10, palette::kGold, 2);
    // The first panel ends at 60 + 3840 = 3900 twips, so this panel starts 180 twips below it.
    kit::drawGradientPanel(p, twips(scale, 60, 4080, 2700, 3180), top, bottom, 10, palette::kGold, 2);
    // The grid's frame.
    kit::drawGradientPanel(p, twips(scale, 3640, 300, 5560, 5200), top, bottom, 10, palette::kGold, 2);
    // Right-hand panel: saved patterns, then saving.
    const QRectF side = twips(scale, 10110, 60, 3180, 8040);
    // The headings start 120 twips inside the panel (10230) and are 3015 wide, so they end at
    // 13245, 45 twips before the panel's right edge at 13290.
    kit::drawGradientPanel(p, side, top, bottom, 12, palette::kGold, 3);
    words(p, twips(scale, 10230, 160, 3015, 1080), QStringLiteral("Your Custom\nZavar Patterns"),
          palette::kGold);
    words(p, twips(scale, 10230, 1320, 3015, 480), QStringLiteral("Click on one to use or delete"));
    words(p, twips(scale, 10230, 4360, 3015, 440), QStringLiteral("Save Pattern"), palette::kGold);
    // The step labels end at 4820 + 290 = 5110 twips and resume at 5600; nothing is painted in the
    // 490 twips between them.
    words(p, twips(scale, 10230, 4820, 3015, 290), QStringLiteral("1. Enter a name"));
    words(p, twips(scale, 10230, 5600, 3015, 360), QStringLiteral("2. Click SAVE."));
    return image;
}

QImage customCell(QSize size, int kind, bool freeSpace) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(3, 3, -3, -3);
    // Any kind other than 1 or 2 falls through to blue, negative values included.
    const QColor colour = kind == 1 ? palette::kRed : kind == 2 ? kCellGrey : kCellBlue;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(130));
    p.setBrush(g);
    p.setPen(QPen(kind == 2 ? QColor(0xb0, 0xb4, 0xbc) : QColor(Qt::white), 2));
    // The corner radius is 16% of the shorter side; a 46×46 image leaves a 40×40 cell with a
    // 6.4-pixel radius.
    const double radius = std::min(r.width(), r.height()) * 0.16;
    p.drawRoundedRect(r, radius, radius);
    // Grey cells never carry the Free Space words, even when `freeSpace` is set.
    if (freeSpace && kind != 2) words(p, r.adjusted(6, 6, -6, -6), QStringLiteral("Free\nSpace"));
    return image;
}

QImage customColumnLetter(QSize size, int column) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    static const char* letters[5] = {"B", "I", "N", "G", "O"};
    // (column % 5 + 5) % 5 wraps any column into 0..4, negatives too: -1 gives 4 ("O") and 7 gives
    // 2 ("N"). letterColour still receives the raw column.
    p.setFont(fittingFont(QString::fromLatin1(letters[(column % 5 + 5) % 5]), QRectF(image.rect())));
    drawOutlinedText(p, QRectF(image.rect()), QString::fromLatin1(letters[(column % 5 + 5) % 5]),
                     letterColour(column).lighter(130));
    return image;
}

QImage letterLight(QSize size, bool green) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    const QColor colour = green ? QColor(0x3c, 0xe0, 0x5c) : QColor(0xe0, 0x3a, 0x3a);
    // The gradient runs left to right, unlike the cells' top-to-bottom gradient.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(120));
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 1));
    p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
    return image;
}

QImage letterButton(const QString& words, const QString& widest, QSize size, const QColor& colour) {
    // The widest words fix the size, so the five rows read alike.
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    kit::drawButtonFace(p, r, colour);
    // The font is fitted to `widest` but used to draw `words`, so every button given the same
    // `widest` and size letters at one size. The fitting box is inset by 15% of the height at the
    // sides and 10% at top and bottom. For a 40-pixel image (r 36 high), that is 5.4 and 3.6
    // pixels.
    p.setFont(fittingFont(
        widest, r.adjusted(r.height() * 0.15, r.height() * 0.1, -r.height() * 0.15, -r.height() * 0.1)));
    drawOutlinedText(p, r, words);
    return image;
}

QImage customSavedBackground(QSize size) {
    // The frame is green.
    return notice(size, QStringLiteral("Your Custom Game Has Been Saved!"),
                  QStringLiteral("Press OK To Continue"), palette::kGreen);
}

QImage deleteConfirmBackground(QSize size) {
    // The frame is red and the second line of words is empty.
    return notice(size, QStringLiteral("Are you sure you want to delete the pattern?"), QString(),
                  palette::kRed);
}

}  // namespace vuvudi::artwork
