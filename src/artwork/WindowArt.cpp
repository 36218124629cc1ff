/*
 * Draws the start, help and about windows' pictures. The start window's background places its
 * lettering and balls by turning twip positions of the window's layout into pixels scaled to the
 * picture's width. The two game-choice cards share gameChoice, which frames a gradient card and
 * adds its title, its description and a small board drawn by drawMiniBoard. The help, about, Go
 * Back and Exit pictures start from the shared background or button makers and paint their own
 * shapes and words on top.
 */
#include "artwork/WindowArt.h"

#include <QPainter>
#include <QPainterPath>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"
#include "artwork/Lettering.h"

namespace vuvudi::artwork {

namespace {

// A small number board: `rows` rows of `columns` tiles, some lit.
void drawMiniBoard(QPainter& p, const QRectF& area, int rows, int columns, bool lettered) {
    // On a lettered board the label column is as wide as one row is tall, so the labels are
    // square; the tiles share the width that is left.
    const double labelWidth = lettered ? area.height() / rows : 0;
    const double tw = (area.width() - labelWidth) / columns;
    const double th = area.height() / rows;
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r) {
        if (lettered) {
            // Row r's label takes its colour from letterColour and shows the r-th character of
            // "BINGO". The only lettered board, the 75-number card, has five rows.
            p.setBrush(letterColour(r));
            p.drawRoundedRect(QRectF(area.left(), area.top() + r * th, labelWidth - 2, th - 2), 3, 3);
            p.setPen(Qt::white);
            QFont f("Liberation Sans");
            f.setBold(true);
            f.setPixelSize(static_cast<int>(th * 0.7));
            p.setFont(f);
            p.drawText(QRectF(area.left(), area.top() + r * th, labelWidth - 2, th - 2), Qt::AlignCenter,
                       QString("BINGO")[r]);
            // The pen is cleared again so the tiles are filled without an outline.
            p.setPen(Qt::NoPen);
        }
        for (int c = 0; c < columns; ++c) {
            // The pattern is fixed, not random: a tile is lit when (7r + 3c) mod 5 is 0 or 1. In
            // row 0, column 0 (0) and column 2 (6, which is 1 mod 5) are lit, but column 1 (3) is
            // not.
            const bool lit = ((r * 7 + c * 3) % 5) < 2;
            p.setBrush(lit ? palette::kGold : QColor(255, 255, 255, 40));
            // Each tile is 2 pixels smaller than its cell, which leaves a gap between neighbours.
            p.drawRoundedRect(QRectF(area.left() + labelWidth + c * tw, area.top() + r * th, tw - 2, th - 2),
                              2, 2);
        }
    }
}

QImage gameChoice(QSize size, const QString& title, const QString& lines, int rows, int columns,
                  bool lettered, const QColor& colour) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 3-pixel inset keeps the 5-pixel border pen, which is centred on the edge, inside the
    // image.
    const QRectF r = QRectF(image.rect()).adjusted(3, 3, -3, -3);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour.darker(160));
    p.setPen(QPen(palette::kGold, 5));
    p.setBrush(g);
    p.drawRoundedRect(r, 24, 24);
    // The text column is 48% of the card. The title fills its top 44%, starting 24 pixels from the
    // left and 14 from the top.
    const QRectF text(r.left() + 24, r.top() + 14, r.width() * 0.48, r.height() * 0.44);
    p.setFont(fittingFont(title, text, true, "Liberation Sans", Qt::AlignLeft | Qt::AlignVCenter));
    drawOutlinedText(p, text, title, Qt::white, QColor(0, 0, 0, 200), Qt::AlignLeft | Qt::AlignVCenter);
    // The description fills the space from just under the title to 18 pixels above the card's
    // bottom.
    const QRectF sub(r.left() + 24, text.bottom() + 2, r.width() * 0.48, r.bottom() - text.bottom() - 18);
    p.setFont(fittingFont(lines, sub, true, "Liberation Sans", Qt::AlignLeft | Qt::AlignTop));
    p.setPen(palette::kCream);
    p.drawText(sub, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines);
    // The board takes 43% of the width, starting 54% across and 24 pixels in from the top and
    // bottom. A translucent backing 8 pixels larger on every side sits behind it.
    const QRectF board(r.left() + r.width() * 0.54, r.top() + 24, r.width() * 0.43, r.height() - 48);
    p.setBrush(QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(board.adjusted(-8, -8, 8, 8), 10, 10);
    drawMiniBoard(p, board, rows, columns, lettered);
    return image;
}

}  // namespace

// The start window's own pictures around its panel: the program's name across the top,
// and two groups of balls beside the Exit button with a word on the keyboard between.
// Places follow the window's layout: 11550 x 9750 twips, the panel from 1440 to 6820,
// the Exit button from 3120 to 8160 across and 8160 to 9060 down.
QImage welcomeBackground(QSize size) {
    QImage image = background(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The design is 770 design pixels wide (11550 twips / 15), and k scales it to the picture.
    // at() turns twips into design pixels and then scales them, so at a width of 1540, k is 2 and
    // at(1200, 150) gives (160, 20).
    const double k = size.width() / (11550.0 / 15);  // pixels per design pixel
    const auto at = [k](double twipsX, double twipsY) { return QPointF(twipsX / 15 * k, twipsY / 15 * k); };

    const QRectF title(at(1200, 150), at(10350, 1330));
    drawFittedLettering(p, title, "Zelpo Zavar Vuvudi", palette::kGold, QColor(0x05, 0x0a, 0x20), 3 * k);
    // A B ball and an O ball at the ends of the name.
    const double small = 300 / 15.0 * k;
    for (const auto& [centre, n] : {std::pair{at(650, 740), 7}, std::pair{at(10900, 740), 68}}) {
        // drawBall returns the disc size, and the letter is sized from it.
        const double disc = kit::drawBall(p, centre, small, kit::ballColour(n));
        drawLettering(p, centre, QString(kit::ballLetter(n)), disc, kit::ballColour(n).darker(140));
    }

    // Two groups of three balls, each with its letter and number.
    const auto group = [&](QPointF centre, std::initializer_list<int> numbers) {
        // Each ball has a radius of 28 design pixels. Two balls sit below the group's centre, 1.05
        // radii to either side, and the third sits above it, so the three overlap into a cluster.
        const double r = 420 / 15.0 * k;
        const QPointF places[] = {centre + QPointF(-r * 1.05, r * 0.55), centre + QPointF(r * 1.05, r * 0.55),
                                  centre + QPointF(0, -r * 0.55)};
        int i = 0;
        for (int n : numbers) {
            // i indexes the three places, so each group takes at most three numbers.
            const QPointF c = places[i++];
            const double disc = kit::drawBall(p, c, r, kit::ballColour(n));
            // The letter sits above the ball's centre at 0.38 of the disc, and the larger number
            // sits below it at 0.62.
            drawLettering(p, c - QPointF(0, disc * 0.5), QString(kit::ballLetter(n)), disc * 0.38,
                          kit::ballColour(n).darker(140));
            drawLettering(p, c + QPointF(0, disc * 0.22), QString::number(n), disc * 0.62,
                          QColor(0x0b, 0x14, 0x33));
        }
    };
    group(at(1560, 8350), {12, 57, 33});
    group(at(9990, 8350), {24, 71, 48});

    const QRectF hint(at(3120, 7020), at(8160, 7860));
    drawFittedLettering(p, hint, "Enter or Space starts the chosen game", palette::kCream,
                        QColor(0, 0, 0, 160), 1.5 * k);
    return image;
}

QImage welcomePanel(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette::kGold, 3));
    p.setBrush(QColor(255, 255, 255, 28));
    // The 2-pixel inset keeps the 3-pixel border pen inside the picture.
    p.drawRoundedRect(QRectF(image.rect()).adjusted(2, 2, -2, -2), 20, 20);
    return image;
}

QImage gameChoice75(QSize size) {
    return gameChoice(size, "75 Number Zavar",
                      "15 numbers under each of the 5 letters B I N G O.\nEnglish, French or Spanish.", 5, 15,
                      true, QColor(0x1f, 0x4f, 0xb8));
}

QImage gameChoice90(QSize size) {
    return gameChoice(size, "90 Number Zavar", "Numbers 1 to 90.\nEnglish or French.", 9, 10, false,
                      QColor(0x7b, 0x2f, 0xa8));
}

QImage helpBackground(QSize size) {
    QImage image = background(size, QColor(0x4a, 0x1e, 0x6e), QColor(0x6a, 0x35, 0x94));
    QPainter p(&image);
    // The strip is a fourteenth of the width, using integer division: a width of 700 gives a
    // 50-pixel strip starting at 650.
    p.fillRect(QRect(size.width() - size.width() / 14, 0, size.width() / 14, size.height()),
               QColor(0x9a, 0x9a, 0xa4));
    return image;
}

QImage helpHeader(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    // The heading takes the top 62% of the height and the instruction the remaining 38%.
    const QRectF top(0, 0, size.width(), size.height() * 0.62);
    p.setFont(fittingFont("Help Topics", top));
    drawOutlinedText(p, top, "Help Topics", palette::kGold);
    const QRectF bottom(0, top.bottom(), size.width(), size.height() - top.height());
    p.setFont(fittingFont("Click on one from the list below", bottom));
    drawOutlinedText(p, bottom, "Click on one from the list below", Qt::white);
    return image;
}

QImage goBackButton(QSize size) {
    QImage image = button("Go Back", size, palette::kRoyal);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kGold);
    const double h = size.height(), w = size.width();
    QPainterPath arrow;
    // The triangle forms the arrow head at the left, and the rectangle from 20% to 40% across
    // forms its shaft. Both sit in the lower part of the button, over the face and words that
    // button drew.
    arrow.moveTo(w * 0.06, h * 0.82);
    arrow.lineTo(w * 0.2, h * 0.7);
    arrow.lineTo(w * 0.2, h * 0.94);
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.drawRect(QRectF(w * 0.2, h * 0.78, w * 0.2, h * 0.08));
    return image;
}

QImage aboutBackground(QSize size) {
    QImage image = background(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QRectF heading(0, h * 0.02, w, h * 0.12);
    p.setFont(fittingFont("About", heading));
    drawOutlinedText(p, heading, "About", palette::kGold);
    // The logo: a ball with the letters of the game.
    const QRectF ball(w * 0.06, h * 0.36, h * 0.3, h * 0.3);
    // The gradient's centre is moved 20% up and to the left of the ball's centre, with a radius of
    // 70% of the width, which puts the highlight off centre.
    QRadialGradient g(ball.center() - QPointF(ball.width() * 0.2, ball.height() * 0.2), ball.width() * 0.7);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, palette::kGold);
    p.setPen(QPen(palette::kNight, 3));
    p.setBrush(g);
    p.drawEllipse(ball);
    // The font is fitted to an inner box 60% as wide and 40% as tall as the ball. The text is then
    // drawn centred in the whole ball, so it stays inside that inner box.
    p.setFont(fittingFont("ZZV", ball.adjusted(ball.width() * 0.2, ball.height() * 0.3, -ball.width() * 0.2,
                                               -ball.height() * 0.3)));
    p.setPen(palette::kNight);
    p.drawText(ball, Qt::AlignCenter, "ZZV");
    const QRectF name(w * 0.3, h * 0.36, w * 0.66, h * 0.3);
    p.setFont(fittingFont("Zelpo Zavar Vuvudi", name));
    drawOutlinedText(p, name, "Zelpo Zavar Vuvudi", Qt::white);
    const QRectF note(w * 0.16, h * 0.7, w * 0.68, h * 0.18);
    const QString disclaimer =
        "The maker of Zelpo Zavar Vuvudi takes no responsibility for any use of this program.";
    QFont f("Liberation Sans");
    // The note uses a fixed size of 4% of the height and wraps instead of shrinking.
    f.setPixelSize(static_cast<int>(h * 0.04));
    p.setFont(f);
    p.setPen(palette::kCream);
    p.drawText(note, Qt::AlignCenter | Qt::TextWordWrap, disclaimer);
    return image;
}

QImage versionBadge(QSize size) {
    return banner("V 5.0", size);
}

QImage exitCross(QSize size) {
    // With no words, button gives only the face; the cross and the word are added below.
    QImage image = button("", size, palette::kRed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Both strokes run from 18% to 55% of the height, with a pen a twelfth of the width and never
    // thinner than 3 pixels.
    p.setPen(QPen(Qt::white, std::max(3.0, w / 12), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.3, h * 0.18), QPointF(w * 0.7, h * 0.55));
    p.drawLine(QPointF(w * 0.7, h * 0.18), QPointF(w * 0.3, h * 0.55));
    const QRectF word(0, h * 0.6, w, h * 0.32);
    // The font is fitted to the word box narrowed by 15% on each side. The word is drawn centred
    // in the full-width box, so it stays within the narrowed one.
    p.setFont(fittingFont("Exit", word.adjusted(w * 0.15, 0, -w * 0.15, 0)));
    drawOutlinedText(p, word, "Exit");
    return image;
}

}  // namespace vuvudi::artwork
