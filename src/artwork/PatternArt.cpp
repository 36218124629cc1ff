/*
 * Draws the pictures of the pattern screens. These are the headed panels, example cards with
 * marked cells and lines, the blank big-pattern card and its winning cell, a greyed-out column,
 * the game name box, tick-or-cross toggles, move buttons and panel words. Each function paints a
 * new QImage and returns it; they share only constant colours, the font family and the drawMark
 * helper. Card cells are numbered 0..24 down each column: index / 5 is the column and index % 5
 * the row, so 12 is the centre.
 */
#include "artwork/PatternArt.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"
#include "artwork/BoardArt.h"

namespace vuvudi::artwork {

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");
const QColor kCellBlue(0x2a, 0x5c, 0xc8);
const QColor kCellLine(0xbf, 0xd4, 0xff);

// A tick or a cross in a disc.
void drawMark(QPainter& p, const QRectF& r, bool tick, const QColor& disc) {
    // Save and restore keep the caller's pen and brush unchanged. The disc's rim is a width over
    // 14, at least 1.5 pixels; the mark's stroke is a width over 7, at least 2.5.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(disc);
    p.setPen(QPen(Qt::white, std::max(1.5, r.width() / 14)));
    p.drawEllipse(r);
    p.setPen(QPen(Qt::white, std::max(2.5, r.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    if (tick) {
        QPainterPath path;
        path.moveTo(x + w * 0.26, y + h * 0.52);
        path.lineTo(x + w * 0.43, y + h * 0.70);
        path.lineTo(x + w * 0.75, y + h * 0.32);
        p.setBrush(Qt::NoBrush);
        // The tick is a two-segment stroke with no brush, so it is not filled as a shape.
        p.drawPath(path);
    } else {
        // The cross is two diagonals from 32% to 68% of the disc.
        p.drawLine(QPointF(x + w * 0.32, y + h * 0.32), QPointF(x + w * 0.68, y + h * 0.68));
        p.drawLine(QPointF(x + w * 0.68, y + h * 0.32), QPointF(x + w * 0.32, y + h * 0.68));
    }
    p.restore();
}

}  // namespace

QImage headedPanel(QSize size, const QString& heading, int headingHeight, const QString& subheading,
                   int subheadingHeight) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // The panel's frame is 3 pixels wide; the heading band starts 3 pixels inside the panel
    // rectangle.
    kit::drawGradientPanel(p, r, QColor(0x1c, 0x2c, 0x66, 235), QColor(0x0b, 0x14, 0x36, 235), 12,
                           palette::kGold, 3);
    if (!heading.isEmpty()) {
        const QRectF band(r.left() + 3, r.top() + 3, r.width() - 6, headingHeight);
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        g.setColorAt(0, QColor(0x08, 0x0e, 0x28));
        g.setColorAt(1, QColor(0x14, 0x20, 0x4c));
        QPainterPath path;
        path.addRoundedRect(band, 10, 10);
        p.fillPath(path, g);
        kit::drawFittedWords(p, band.adjusted(8, 2, -8, -2), heading, palette::kGold);
    }
    if (!subheading.isEmpty()) {
        // The subheading sits below `headingHeight` even when the heading is empty, so callers
        // with no heading pass 0 to move it up.
        const QRectF below(r.left() + 8, r.top() + 5 + headingHeight, r.width() - 16, subheadingHeight);
        kit::drawFittedWords(p, below, subheading, Qt::white);
    }
    return image;
}

QImage chooserBackground(QSize size) {
    return background(size, palette::kNight, QColor(0x2a, 0x3f, 0x8f));
}

QImage exampleCard(QSize size, const QList<int>& cells, const QList<int>& alsoCells,
                   const QList<QList<int>>& lines) {
    // An opaque RGB32 card on cream. The letter header takes a sixth of the height and the five
    // rows share the rest.
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::kCream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double cellW = w / 5.0, head = h / 6.0, cellH = (h - head) / 5.0;
    // Cell 7, for example, lands in column 1, row 2.
    auto cellRect = [&](int i) { return QRectF((i / 5) * cellW, head + (i % 5) * cellH, cellW, cellH); };
    for (int c = 0; c < 5; ++c) {
        const QRectF letter(c * cellW, 0, cellW, head);
        p.fillRect(letter, boardRowColour(c));
        kit::drawFittedWords(p, letter.adjusted(2, 1, -2, -1), QString("BINGO")[c], Qt::white);
    }
    for (int i = 0; i < 25; ++i) {
        const QRectF box = cellRect(i).adjusted(1.5, 1.5, -1.5, -1.5);
        QColor fill = Qt::white;
        if (alsoCells.contains(i)) fill = QColor(0xf6, 0xb3, 0xae);
        // This test follows the pink one, so a cell listed in both `cells` and `alsoCells` ends up
        // red.
        if (cells.contains(i)) fill = QColor(0xd3, 0x2f, 0x2f);
        p.setPen(QPen(QColor(0x9a, 0xa6, 0xc8), 1));
        p.setBrush(fill);
        p.drawRect(box);
        if (i == 12) {
            QFont f(kFamily);
            f.setBold(true);
            f.setPixelSize(std::max(6, static_cast<int>(cellH * 0.3)));
            p.setFont(f);
            // FREE is white on a red centre cell and night-blue otherwise. Its font is 30% of a
            // cell's height, at least 6 pixels.
            p.setPen(cells.contains(i) ? Qt::white : palette::kNight);
            p.drawText(box, Qt::AlignCenter, "FREE");
        }
    }
    // Further examples: a gold stroke through each line.
    for (const QList<int>& line : lines) {
        if (line.size() < 2) continue;
        p.setPen(
            QPen(QColor(0xf5, 0xc2, 0x18, 230), std::max(3.0, cellW * 0.22), Qt::SolidLine, Qt::RoundCap));
        // Only the first and last index of a line are used, so the stroke is a straight segment
        // between their centres.
        p.drawLine(cellRect(line.front()).center(), cellRect(line.back()).center());
    }
    p.setPen(QPen(palette::kNight, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    return image;
}

QImage bigPatternBackground(QSize size, double cardWidth) {
    QImage image = background(size, QColor(0x0c, 0x2a, 0x7a), QColor(0x1f, 0x5a, 0xc8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The area right of the card is `side` wide. The title takes 42% of the height and the note
    // 20% below it, with 8-pixel gaps.
    const double side = size.width() - cardWidth;
    const QRectF title(cardWidth + 8, 12, side - 16, size.height() * 0.42);
    kit::drawFittedWords(p, title, "BIG\nPATTERN", palette::kGold);
    const QRectF note(cardWidth + 8, title.bottom() + 8, side - 16, size.height() * 0.2);
    kit::drawFittedWords(p, note, "Red squares win", Qt::white);
    return image;
}

QImage blankCard(QSize size, const QList<double>& rowTops, double rowHeight) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::kNight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), cellW = w / 5.0;
    // The header ends where the first row begins; with no rows given it takes a sixth of the
    // height.
    const double head = rowTops.isEmpty() ? size.height() / 6.0 : rowTops.front();
    for (int c = 0; c < 5; ++c) {
        const QRectF letter(c * cellW, 0, cellW, head);
        QLinearGradient g(letter.topLeft(), letter.bottomLeft());
        g.setColorAt(0, boardRowColour(c).lighter(130));
        g.setColorAt(1, boardRowColour(c));
        p.fillRect(letter.adjusted(1, 1, -1, -1), g);
        kit::drawFittedWords(p, letter.adjusted(6, 4, -6, -4), QString("BINGO")[c], Qt::white);
        for (int r = 0; r < rowTops.size(); ++r) {
            const QRectF box(c * cellW, rowTops[r], cellW, rowHeight);
            QLinearGradient cg(box.topLeft(), box.bottomLeft());
            cg.setColorAt(0, kCellBlue.lighter(115));
            cg.setColorAt(1, kCellBlue.darker(115));
            p.setBrush(cg);
            p.setPen(QPen(kCellLine, 2));
            p.drawRect(box.adjusted(1, 1, -1, -1));
            // Free is written only in column 2, row 2, so only when at least three rows are given.
            if (c == 2 && r == 2) kit::drawFittedWords(p, box.adjusted(12, 18, -12, -18), "Free", Qt::white);
        }
    }
    return image;
}

QImage bigPatternCell(QSize size) {
    QImage image = kit::redCellPicture(size, 2, 2, 6, 0.75);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A dauber's mark in the middle, as a player marks a winning cell.
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    // The disc is 45% of the shorter side, in white at alpha 70.
    const double d = std::min(r.width(), r.height()) * 0.45;
    p.setBrush(QColor(255, 255, 255, 70));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    return image;
}

QImage greyColumn(QSize size, int column) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A translucent grey image (alpha 240) over the whole column.
    image.fill(QColor(0x5c, 0x5c, 0x62, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x80, 0x88), 2));
    for (int r = 0; r <= 5; ++r) {
        // Six lines are drawn, r = 0..5 at y = r × (height − 1) / 5, so the last one stays inside
        // the image. A 301-pixel column gets a line every 60 pixels.
        const double y = r * (size.height() - 1) / 5.0;
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    }
    const QRectF middle(6, size.height() * 0.4, size.width() - 12, size.height() * 0.2);
    kit::drawFittedWords(p, middle, QStringLiteral("No %1").arg(QString("BINGO")[column]),
                         QColor(0xd8, 0xd8, 0xd8));
    return image;
}

QImage loadGameListBackground(QSize size) {
    return background(size, QColor(0x0f, 0x4a, 0x26), QColor(0x1f, 0x80, 0x45));
}

QImage gameNameBox(QSize size, const QString& words, double wordsWidth) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    kit::drawGradientPanel(p, r, QColor(0x0b, 0x1c, 0x40, 235), QColor(0x06, 0x10, 0x28, 235),
                           r.height() * 0.22);
    // Both boxes letter their words at one size: that of the longer words.
    const QRectF place(r.left() + 10, r.top() + 4, wordsWidth - 14, r.height() - 8);
    // The font is fitted to "Current Game:" and then used for `words`, left-aligned and vertically
    // centred.
    p.setFont(fittingFont("Current Game:", place, true, kFamily, Qt::AlignLeft | Qt::AlignVCenter));
    drawOutlinedText(p, place, words, palette::kGold, QColor(0, 0, 0, 200), Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage markToggle(QSize size, const QString& words, bool on, const QColor& colour) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    // On uses `colour` with a gold frame and a green disc with a tick. Off uses grey with a grey
    // frame and a red disc with a cross.
    const QColor fill = on ? colour : QColor(0x6a, 0x6a, 0x72);
    kit::drawGradientPanel(p, r, fill.lighter(135), fill.darker(140), r.height() * 0.22,
                           on ? palette::kGold : QColor(0xb0, 0xb0, 0xb8), std::max(2.0, r.height() / 22));
    const double d = r.height() * 0.66;
    // The disc is 66% of the height and starts 17% of the height in from the left. The text runs
    // from 15% of the height after the disc to 15% before the right edge.
    const QRectF disc(r.left() + r.height() * 0.17, r.center().y() - d / 2, d, d);
    drawMark(p, disc, on, on ? QColor(0x2e, 0x9d, 0x4f) : QColor(0xc6, 0x28, 0x28));
    const QRectF text(disc.right() + r.height() * 0.15, r.top() + r.height() * 0.1,
                      r.right() - disc.right() - r.height() * 0.3, r.height() * 0.8);
    kit::drawFittedWords(p, text, words, on ? Qt::white : QColor(0xe4, 0xe4, 0xe8));
    return image;
}

QImage moveButton(QSize size, const QString& words, int degrees) {
    // The button's face is drawn with empty words, and its words and arrow are painted over it
    // here.
    QImage image = button("", size, palette::kRoyal);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The arrow box is a square 0.7 heights wide whose right edge lies 0.25 heights inside the
    // image's right edge.
    const QRectF arrowBox(w - h * 0.95, h * 0.15, h * 0.7, h * 0.7);
    // An arrow pointing up, turned over for down.
    const double x = arrowBox.left(), y = arrowBox.top(), aw = arrowBox.width(), ah = arrowBox.height();
    QPainterPath arrow;
    arrow.moveTo(x + aw / 2, y);
    arrow.lineTo(x + aw, y + ah * 0.5);
    arrow.lineTo(x + aw * 0.68, y + ah * 0.5);
    arrow.lineTo(x + aw * 0.68, y + ah);
    arrow.lineTo(x + aw * 0.32, y + ah);
    arrow.lineTo(x + aw * 0.32, y + ah * 0.5);
    arrow.lineTo(x, y + ah * 0.5);
    arrow.closeSubpath();
    // Only 180 flips the arrow, top to bottom about its box's centre; any other value leaves it
    // pointing up.
    if (degrees == 180) {
        QTransform flip;
        flip.translate(0, arrowBox.center().y());
        flip.scale(1, -1);
        flip.translate(0, -arrowBox.center().y());
        arrow = flip.map(arrow);
    }
    p.setBrush(palette::kGold);
    p.setPen(QPen(palette::kNight, 1.5));
    p.drawPath(arrow);
    // Both move buttons letter their words at one size.
    const QRectF place(h * 0.25, h * 0.12, arrowBox.left() - h * 0.35, h * 0.76);
    QFont font(kFamily);
    font.setBold(true);
    // Sizes step down from the box's height to the first size at which "Move Down" fits both width
    // and line height. If none fits, the font stays at the last size tried, 7 pixels.
    for (int pixels = static_cast<int>(place.height()); pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance("Move Down") <= place.width() && metrics.height() <= place.height())
            break;
    }
    p.setFont(font);
    drawOutlinedText(p, place, words, Qt::white);
    return image;
}

QImage panelWords(QSize size, const QString& heading, const QString& words) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    // The heading takes the top 45% and the words the remaining 55%, both left-aligned and
    // vertically centred.
    kit::drawFittedWords(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.45), heading, palette::kGold,
                         Qt::AlignLeft | Qt::AlignVCenter);
    kit::drawFittedWords(p, QRectF(r.left(), r.top() + r.height() * 0.45, r.width(), r.height() * 0.55),
                         words, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

}  // namespace vuvudi::artwork
