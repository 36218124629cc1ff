/*
 * Draws the pictures of the 90-number game: the board background with its shortcut strip, the 90
 * number tiles in six coloured rows of fifteen, the large new-number and past-number pictures, the
 * call counts, the countdown, panels, the mute button, ticket pictures, the pattern chooser and a
 * printable card sheet. Each family of numbers shares one DigitSet, whose ten digit images are
 * rendered once and pasted digit by digit onto a copy of a ground image that is also drawn once.
 * Tickets of 3 × 9 cells all come from drawTicket, and cardSheet90 places them where
 * cardSheet90Ticket says.
 */
#include "artwork/Board90Art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"
#include "artwork/Lettering.h"
#include "vuvudi90/CardSheets90.h"

namespace vuvudi::artwork {

namespace {

// Ground colours of the large number pictures: blue for the new number and green for the past
// number, as drawNumberGround chooses.
const QColor kBlueNumber(0x17, 0x3f, 0xa8);
const QColor kGreenNumber(0x17, 0x7a, 0x3c);

// The pixel size is truncated to an integer and held at a minimum of 6, so tiny rectangles still
// get a usable font.
QFont pixelFont(double pixels, bool bold = true) {
    QFont f(kLetteringFamily);
    f.setBold(bold);
    f.setPixelSize(std::max(6, static_cast<int>(pixels)));
    return f;
}

// A ticket of three rows of nine cells in `r`; `numbers` row by row (0 for an empty
// cell); rows with `lit` set are drawn red.
void drawTicket(QPainter& p, const QRectF& r, const std::array<std::array<int, 9>, 3>* numbers,
                const std::array<bool, 3>& lit, const QColor& paper = palette::kCream) {
    // The frame's pen grows with the ticket's width and is never thinner than 1 pixel.
    p.setPen(QPen(palette::kNight, std::max(1.0, r.width() / 300)));
    p.setBrush(paper);
    p.drawRect(r);
    const double cw = r.width() / 9, ch = r.height() / 3;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 9; ++c) {
            const QRectF cell(r.left() + c * cw, r.top() + row * ch, cw, ch);
            // With no numbers, a sample pattern fills a cell when (row*4 + c*7) % 9 < 5, with the
            // value c*10 + row + 1. For example, in row 0, column 0 gives 1, columns 1 and 2 stay
            // empty, and column 3 gives 31.
            const int n = numbers ? (*numbers)[row][c] : ((row * 4 + c * 7) % 9 < 5 ? c * 10 + row + 1 : 0);
            // A lit row's cells are all filled red, more strongly (alpha 235) where there is a
            // number than in empty cells (alpha 120).
            if (lit[row]) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xd3, 0x2f, 0x2f, n ? 235 : 120));
                p.drawRect(cell.adjusted(1, 1, -1, -1));
            }
            // The grid line is drawn after the fill, so a red row keeps its cell borders.
            p.setPen(QPen(QColor(0x10, 0x1e, 0x4a, 120), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
            // Zero marks an empty cell, which gets no text.
            if (!n) continue;
            p.setPen(lit[row] ? Qt::white : palette::kNight);
            p.setFont(pixelFont(ch * 0.55));
            p.drawText(cell, Qt::AlignCenter, QString::number(n));
        }
    }
}

// The ten digits drawn once as outlined lettering of one size; a number is then put
// together from them, so a family of 91 numbers costs ten drawings of lettering.
class DigitSet {
public:
    // The scale comes from the height of an "H" path at 200 pixels, so `capHeight` is the height
    // of the capitals. Every digit gets the scaled advance of "0", and each glyph image is padded
    // by margin_ = outline + 1 on every side so that the outline is not clipped.
    DigitSet(double capHeight, const QColor& fill, const QColor& outlineColour, double outline) {
        QFont font(kLetteringFamily);
        font.setBold(true);
        font.setPixelSize(200);
        QPainterPath h;
        h.addText(0, 0, font, QStringLiteral("H"));
        const double scale = capHeight / h.boundingRect().height();
        margin_ = outline + 1;
        height_ = capHeight;
        advance_ = QFontMetricsF(font).horizontalAdvance(QStringLiteral("0")) * scale;
        for (int d = 0; d < 10; ++d) {
            QImage glyph(QSize(qCeil(advance_ + 2 * margin_), qCeil(capHeight + 2 * margin_)),
                         QImage::Format_ARGB32_Premultiplied);
            glyph.fill(Qt::transparent);
            QPainter p(&glyph);
            // Centred in its advance on the capitals' line, as the whole number is.
            drawLettering(p, QPointF(glyph.width() / 2.0, glyph.height() / 2.0), QString::number(d),
                          capHeight, fill, outlineColour, outline);
            glyphs_[d] = glyph;
        }
    }
    // Draws `number` centred on `centre`.
    void draw(QPainter& p, QPointF centre, int number) const {
        // Every character of `number` must be a digit. The total width is the advance times the
        // digit count; for example, "42" with an advance of 20 is 40 wide, so the first glyph
        // starts at centre.x - 20 - margin_, because each glyph image carries its margin.
        const QString text = QString::number(number);
        const double width = advance_ * text.size();
        double x = centre.x() - width / 2 - margin_;
        const double y = centre.y() - height_ / 2 - margin_;
        for (QChar c : text) {
            p.drawImage(QPointF(x, y), glyphs_[c.digitValue()]);
            x += advance_;
        }
    }

private:
    // Indexed by the digit value 0..9.
    std::array<QImage, 10> glyphs_;
    double advance_ = 0, height_ = 0, margin_ = 0;
};

}  // namespace

// A row outside 0..5 is clamped, so it takes the colour of row 0 or row 5.
QColor board90RowColour(int row) {
    static const QColor colours[] = {QColor(0x2e, 0x9d, 0x4f), QColor(0xd3, 0x2f, 0x2f),
                                     QColor(0x1f, 0x4f, 0xb8), QColor(0x6a, 0x2c, 0x9a),
                                     QColor(0xd9, 0xa4, 0x00), QColor(0x00, 0x7a, 0x8a)};
    return colours[std::clamp(row, 0, 5)];
}

// The strip starts 4 pixels above the highest top among the words and runs to the bottom of the
// image, with a gold line along its top edge; with no words there is neither strip nor text. Words
// that are exactly "Shortcuts" are drawn in gold and the rest in white, at 72% of their
// rectangle's height.
QImage board90Background(QSize size, const std::vector<PlacedWords>& words) {
    QImage image = background(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shortcut strip along the bottom.
    if (!words.empty()) {
        double top = words.front().rect.top();
        for (const PlacedWords& w : words) top = std::min(top, w.rect.top());
        const QRectF strip(0, top - 4, size.width(), size.height() - top + 4);
        QLinearGradient g(strip.topLeft(), strip.bottomLeft());
        g.setColorAt(0, QColor(0, 0, 0, 90));
        g.setColorAt(1, QColor(0, 0, 0, 160));
        p.fillRect(strip, g);
        p.setPen(QPen(palette::kGold, 2));
        p.drawLine(strip.topLeft(), strip.topRight());
    }
    for (const PlacedWords& w : words) {
        p.setFont(pixelFont(w.rect.height() * 0.72));
        p.setPen(w.words == "Shortcuts" ? palette::kGold : Qt::white);
        p.drawText(w.rect, Qt::AlignLeft | Qt::AlignVCenter, w.words);
    }
    return image;
}

// Returns 90 tiles in number order, so the tile for n is at index n - 1. One DigitSet fitted for
// "88" gives every number the same digit size.
std::vector<QImage> tiles90(QSize size) {
    std::vector<QImage> tiles;
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    const DigitSet digits(fittingCapHeight({"88"}, r.adjusted(3, 6, -3, -6).size(), 1.5), Qt::white,
                          QColor(0, 0, 0, 200), 1.5);
    for (int row = 0; row < 6; ++row) {
        QImage ground = kit::transparentPicture(size);
        {
            QPainter p(&ground);
            p.setRenderHint(QPainter::Antialiasing);
            const QColor colour = board90RowColour(row);
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, colour.lighter(150));
            g.setColorAt(0.45, colour);
            g.setColorAt(1, colour.darker(140));
            p.setBrush(g);
            p.setPen(QPen(Qt::white, 1.5));
            p.drawRoundedRect(r, 6, 6);
        }
        // Row `row` holds the numbers row*15+1 to row*15+15; for example, row 2 holds 31..45.
        for (int number = row * 15 + 1; number <= row * 15 + 15; ++number) {
            QImage image = ground.copy();
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            digits.draw(p, r.center(), number);
            tiles.push_back(std::move(image));
        }
    }
    return tiles;
}

namespace {

// The ground of every large number picture: the panel, its heading and the line under
// it. Returns the body below the heading, where the number or the words go.
QRectF drawNumberGround(QPainter& p, QSize size, bool previous, const QString& heading) {
    // The heading band is 20% of the height, inset 8 pixels from the sides. The body returned
    // starts 10 pixels below the band and stops 8 pixels above the panel's inner bottom.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);
    const QRectF top(r.left() + 8, r.top() + 6, r.width() - 16, r.height() * 0.2);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = previous ? kGreenNumber : kBlueNumber;
    kit::drawGradientPanel(p, r, colour.lighter(135), colour.darker(130), 14, palette::kGold, 3);
    kit::drawFittedWords(p, top, heading, palette::kGold);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
    p.drawLine(QPointF(r.left() + 12, top.bottom() + 4), QPointF(r.right() - 12, top.bottom() + 4));
    return QRectF(r.left() + 8, top.bottom() + 10, r.width() - 16, r.bottom() - top.bottom() - 18);
}

}  // namespace

// Without a key slot, the words before the key take the upper 45% of the body at full width. With
// a slot, they fill a band 4 pixels taller than the slot on each side, ending where the space kept
// free of words begins, and are right-aligned so they sit next to the key. The lines below are
// joined into one and start under whichever is lower, that band or the free space.
QImage startNumber90(QSize size, QRectF keySlot, const StartWords& words) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    const QRectF body = drawNumberGround(p, size, false, words.heading);
    const QRectF keepFree = freeOfWords(keySlot);
    const QRectF press(body.left(), keySlot.isEmpty() ? body.top() : keySlot.top() - 4,
                       (keySlot.isEmpty() ? body.right() : keepFree.left()) - body.left(),
                       keySlot.isEmpty() ? body.height() * 0.45 : keySlot.height() + 8);
    kit::drawFittedWords(p, press, words.beforeKey, Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    if (!keySlot.isEmpty()) {
        p.setPen(QPen(palette::kGold, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(keySlot.adjusted(-3, -3, 3, 3), 4, 4);
    }
    const double below = std::max(press.bottom(), keepFree.bottom());
    const QRectF start(body.left(), below + body.height() * 0.04, body.width(),
                       body.bottom() - below - body.height() * 0.08);
    kit::drawFittedWords(p, start, words.below.join(' '));
    return image;
}

// Index 0 holds the picture shown before any number (the "None Yet" picture, or the start picture
// for the new number), and index n holds number n, so there are 91 pictures in all.
std::vector<QImage> bigNumbers90(QSize size, bool previous, QRectF keySlot) {
    std::vector<QImage> pictures;
    if (previous) {
        QImage image = kit::transparentPicture(size);
        QPainter p(&image);
        const QRectF body = drawNumberGround(p, size, true, "Past Number");
        kit::drawFittedWords(p,
                             body.adjusted(body.width() * 0.08, body.height() * 0.15, -body.width() * 0.08,
                                           -body.height() * 0.15),
                             "None Yet");
        pictures.push_back(std::move(image));
    } else {
        pictures.push_back(startNumber90(size, keySlot));
    }
    QImage ground = kit::transparentPicture(size);
    QRectF body;
    {
        QPainter p(&ground);
        body = drawNumberGround(p, size, previous, previous ? "Past Number" : "New Number");
    }
    // The digits are fitted so that "88" with a 4-pixel outline fills the body; each number is
    // pasted centred on it.
    const DigitSet digits(fittingCapHeight({"88"}, body.size(), 4), Qt::white, QColor(0, 0, 0, 220), 4);
    for (int number = 1; number <= 90; ++number) {
        QImage image = ground.copy();
        QPainter p(&image);
        digits.draw(p, body.center(), number);
        pictures.push_back(std::move(image));
    }
    return pictures;
}

// Returns 91 pictures, and the index is the count itself (0 to 90): gold digits on a transparent
// ground, fitted to 90% of the size.
std::vector<QImage> callCounts90(QSize size) {
    std::vector<QImage> pictures;
    const DigitSet digits(fittingCapHeight({"88"}, QSizeF(size) * 0.9, 2.5), palette::kGold,
                          QColor(0, 0, 0, 230), 2.5);
    const QPointF centre = QRectF(QPointF(0, 0), QSizeF(size)).center();
    for (int count = 0; count <= 90; ++count) {
        QImage image = kit::transparentPicture(size);
        QPainter p(&image);
        digits.draw(p, centre, count);
        pictures.push_back(std::move(image));
    }
    return pictures;
}

// Seconds are zero-padded to two digits (7 becomes "07") and sized to fit "88", so every value is
// drawn at the same size.
QImage countdown90(int seconds, QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    kit::drawGradientPanel(p, r, QColor(0x20, 0x20, 0x24), QColor(0x05, 0x05, 0x08), 5, palette::kGold, 1.5);
    const double cap = fittingCapHeight({"88"}, r.adjusted(3, 3, -3, -3).size());
    drawLettering(p, r.center(), QString("%1").arg(seconds, 2, 10, QChar('0')), cap,
                  QColor(0xff, 0x5a, 0x3c));
    return image;
}

// The heading takes the top 34% of the panel, less a 10-pixel inset at each side.
QImage headedPanel90(const QString& heading, QSize size, const QColor& top, const QColor& bottom) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    kit::drawGradientPanel(p, r, top, bottom, 10, palette::kGold, 2);
    kit::drawFittedWords(p, QRectF(r.left() + 10, r.top() + 3, r.width() - 20, r.height() * 0.34), heading,
                         palette::kGold);
    return image;
}

// The speaker shape fills the upper part of the button. Muted draws a cross beside it; otherwise
// two arcs with radii of 10% and 20% of the height span -50° to +50°, since Qt measures angles in
// sixteenths of a degree. The label fills the lower 32%.
QImage muteButton90(QSize size, bool muted) {
    const QColor colour = muted ? QColor(0x9a, 0x8c, 0x1e) : palette::kGreen;
    QImage image = button("", size, colour);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QPainterPath speaker;
    speaker.moveTo(w * 0.3, h * 0.2);
    speaker.lineTo(w * 0.4, h * 0.2);
    speaker.lineTo(w * 0.55, h * 0.08);
    speaker.lineTo(w * 0.55, h * 0.56);
    speaker.lineTo(w * 0.4, h * 0.44);
    speaker.lineTo(w * 0.3, h * 0.44);
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, std::max(1.5, w / 26), Qt::SolidLine, Qt::RoundCap));
    if (muted) {
        p.drawLine(QPointF(w * 0.62, h * 0.2), QPointF(w * 0.76, h * 0.44));
        p.drawLine(QPointF(w * 0.76, h * 0.2), QPointF(w * 0.62, h * 0.44));
    } else {
        for (int k = 1; k <= 2; ++k) {
            const double rad = h * 0.1 * k;
            p.drawArc(QRectF(w * 0.55 - rad, h * 0.32 - rad, rad * 2, rad * 2), -50 * 16, 100 * 16);
        }
    }
    kit::drawFittedWords(p, QRectF(w * 0.1, h * 0.6, w * 0.8, h * 0.32), muted ? "Unmute" : "Mute");
    return image;
}

// `rowTops`, `rowHeight`, `left` and `width` are fractions of the image size; for example, left
// 0.1 on a width of 400 is 40 pixels. The frame runs from the first row's top to the third row's
// bottom.
QImage ticketPanel90(QSize size, const double rowTops[3], double rowHeight, double left, double width) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    kit::drawGradientPanel(p, r, QColor(0x2e, 0x9d, 0x4f), QColor(0x14, 0x5c, 0x2c), 12, palette::kGold, 2);
    const double h = size.height(), w = size.width();
    const QRectF ticket(left * w, rowTops[0] * h, width * w, (rowTops[2] + rowHeight - rowTops[0]) * h);
    // Rows at their own places (the bars lie over them), in one ticket frame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(ticket.adjusted(-4, -4, 6, 6), 6, 6);
    std::array<std::array<int, 9>, 3> sample{};
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 9; ++c) sample[row][c] = (row * 4 + c * 7) % 9 < 5 ? c * 10 + row * 3 + 2 : 0;
    for (int row = 0; row < 3; ++row) {
        // The row is copied into the first row of an otherwise empty ticket.
        std::array<std::array<int, 9>, 3> one{};
        one[0] = sample[row];
        const QRectF rowRect(ticket.left(), rowTops[row] * h, ticket.width(), rowHeight * h);
        // one row of the ticket: draw it as the first row of a one-row slice
        p.save();
        p.setClipRect(rowRect);
        // The ticket is three times the row's height and clipped to the row, so its first row gets
        // exactly the row's place and its two empty rows are cut away.
        drawTicket(p, QRectF(rowRect.left(), rowRect.top(), rowRect.width(), rowRect.height() * 3), &one,
                   {false, false, false});
        p.restore();
    }
    return image;
}

QImage redRowBar90(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    const double cw = size.width() / 9.0;
    // The cell width is rounded for the image, while positions use the unrounded c*cw, so nine
    // cells span the bar without drift.
    const QImage cell = kit::redCellPicture(QSize(qRound(cw), size.height()), 1.5, 1.2, 3, 0.6);
    for (int c = 0; c < 9; ++c) p.drawImage(QPointF(c * cw, 0), cell);
    return image;
}

QImage patternBanner90(const QStringList& lines, QSize size, const QColor& colour) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    kit::drawGradientPanel(p, r, colour.lighter(130), colour.darker(125), 10, palette::kGold, 2.5);
    // The lines share the panel's height, less 4 pixels at the top and bottom, equally.
    const double lineHeight = (r.height() - 8) / lines.size();
    for (int i = 0; i < lines.size(); ++i)
        kit::drawFittedWords(
            p, QRectF(r.left() + 12, r.top() + 4 + i * lineHeight, r.width() - 24, lineHeight), lines[i]);
    return image;
}

QImage patternChoice90(int lines, const QString& heading, QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    kit::drawGradientPanel(p, r, QColor(0x2a, 0x3f, 0x8f), palette::kNight, 14, palette::kGold, 3);
    kit::drawFittedWords(p, QRectF(r.left() + 16, r.top() + 6, r.width() - 32, r.height() * 0.22), heading,
                         palette::kGold);
    // Which rows each small ticket shows highlighted.
    std::vector<std::array<bool, 3>> tickets;
    // One, two or three lines choose the highlighted-row sets; any other value leaves the list
    // empty and draws no tickets.
    if (lines == 1) tickets = {{true, false, false}, {false, true, false}, {false, false, true}};
    if (lines == 2) tickets = {{true, true, false}, {false, true, true}, {true, false, true}};
    if (lines == 3) tickets = {{true, true, true}};
    const double top = r.top() + r.height() * 0.3, height = r.height() * 0.62;
    // Each ticket is at most 30% of the panel's width or three times its height, and the leftover
    // width is split into equal gaps. For example, with a width of 600 and three tickets 180 wide,
    // each gap is (600 - 540) / 4 = 15.
    const double width = std::min(r.width() * 0.3, height * 3.0);
    const double gap = (r.width() - width * tickets.size()) / (tickets.size() + 1);
    for (std::size_t i = 0; i < tickets.size(); ++i)
        drawTicket(p, QRectF(r.left() + gap + i * (width + gap), top, width, height), nullptr, tickets[i]);
    return image;
}

QImage chosenFrame90(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    kit::drawGradientPanel(p, r, QColor(0x3a, 0x14, 0x5c), QColor(0x1a, 0x08, 0x30), 12, palette::kGold, 3);
    kit::drawFittedWords(p, QRectF(r.left() + 14, r.top() + 4, r.width() - 28, r.height() * 0.3),
                         "Game Pattern Chosen", palette::kGold);
    return image;
}

QImage chooser90Background(QSize size) {
    return background(size);
}

// Tickets lie in two columns, even indices at the left, and ticket/2 gives the row. The top
// follows the title band (4 + 10% of the height) plus a 1.5% gap. For example, at 800 × 1100,
// tickets are 374 wide, ticket 3 starts at x = 410, y ≈ 451.7, and its height is th - 4 ≈ 307.2.
QRectF cardSheet90Ticket(int ticket, QSizeF size) {
    const double w = size.width(), h = size.height();
    const double margin = w * 0.02, gap = w * 0.025;
    const double tw = (w - 2 * margin - gap) / 2;
    const double top = 4 + h * 0.1 + h * 0.015;
    const double th = (h - top - margin - 2 * gap * 0.5) / 3;
    return QRectF(margin + (ticket % 2) * (tw + gap), top + (ticket / 2) * (th + gap * 0.5), tw, th - 4);
}

QImage cardSheet90(const CardSheet90& sheet, QSize size) {
    // The sheet is opaque white for printing; tickets come from `sheet` on cream paper with no row
    // lit.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(palette::kNight, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    const QRectF title(0, 4, w, h * 0.1);
    p.setFont(pixelFont(title.height() * 0.75));
    p.setPen(palette::kNight);
    p.drawText(title, Qt::AlignCenter, "90 Number ZAVAR");
    for (int t = 0; t < CardSheet90::kTickets; ++t)
        drawTicket(p, cardSheet90Ticket(t, size), &sheet.tickets[t].cells, {false, false, false},
                   QColor(0xfb, 0xf5, 0xe3));
    return image;
}

}  // namespace vuvudi::artwork
