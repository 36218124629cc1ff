/*
 * Draws the card tracker window's pictures. The background paints a panel down the left side,
 * placed in twips turned into pixels by kTwip, with a heading, a rule under it and two numbered
 * steps that drawStep lays out. The button and the two verdict banners come from the shared button
 * and banner makers. drawStep saves and restores the painter, so its font, pen and brush changes
 * never reach the caller.
 */
#include "artwork/TrackerArt.h"

#include <QPainter>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"

namespace vuvudi::artwork {

namespace {

constexpr double kTwip = 1.0 / 15.0;  // pixels per twip at 96 dpi

// One numbered step: a gold disc with its number and the words beside it.
void drawStep(QPainter& p, const QRectF& box, int number, const QString& words) {
    // The disc is half the box height, or a fifth of the box width if that is smaller, and the
    // number inside it is 70% of the disc.
    const double disc = std::min(box.height() * 0.5, box.width() * 0.2);
    const QRectF circle(box.left(), box.top() + 2, disc, disc);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kGold);
    p.drawEllipse(circle);
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(static_cast<int>(disc * 0.7));
    p.setFont(f);
    p.setPen(palette::kNight);
    p.drawText(circle, Qt::AlignCenter, QString::number(number));
    const QRectF text(circle.right() + disc * 0.35, box.top(), box.right() - circle.right() - disc * 0.35,
                      box.height());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QFont words_font("Liberation Sans");
    words_font.setBold(true);
    // Shrinks the words one pixel at a time from 22 until the wrapped text fits the box in both
    // height and width. If no size from 22 down to 10 fits, the loop ends at 9 and that size is
    // used without a check.
    int pixels = 22;
    for (; pixels > 9; --pixels) {
        words_font.setPixelSize(pixels);
        const QRectF need = QFontMetricsF(words_font).boundingRect(text, flags, words);
        if (need.height() <= text.height() && need.width() <= text.width()) break;
    }
    p.setFont(words_font);
    p.setPen(palette::kCream);
    p.drawText(text, flags, words);
    p.restore();
}

}  // namespace

QImage trackerBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = size.height();
    // The panel ends short of the card's frame.
    const QRectF panel(0, 0, 3960 * kTwip, h);
    QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
    fill.setColorAt(0, palette::kNight);
    fill.setColorAt(1, QColor(0x1a, 0x33, 0x7a));
    p.fillRect(panel, fill);
    // The rule is 3 pixels wide and lies inside the panel's right edge.
    p.fillRect(QRectF(panel.right() - 3, 0, 3, h), palette::kGold);

    const double margin = 120 * kTwip;
    const QRectF heading(margin, 160 * kTwip, panel.width() - 2 * margin, 720 * kTwip);
    p.setFont(fittingFont("Card Tracker", heading));
    drawOutlinedText(p, heading, "Card Tracker", palette::kGold);
    p.fillRect(QRectF(margin, heading.bottom() + 4, panel.width() - 2 * margin, 2), palette::kGold);

    // The heading runs from 160 to 880 twips (about 58.7 pixels). The steps start 240 twips (16
    // pixels) lower, at about 74.7, and the space from there down to 5640 twips (376 pixels) is
    // split evenly: about 150.7 pixels each, less 8 for the gap.
    const double stepsTop = heading.bottom() + 240 * kTwip;
    const double stepHeight = (5640 * kTwip - stepsTop) / 2;
    drawStep(p, QRectF(margin, stepsTop, panel.width() - 2 * margin, stepHeight - 8), 1,
             "Type in your card number in the box below.");
    drawStep(p, QRectF(margin, stepsTop + stepHeight, panel.width() - 2 * margin, stepHeight - 8), 2,
             "Press the Check Card button to see if it is a good bingo.");
    return image;
}

QImage checkCardButton(QSize size) {
    return button("Check Card", size, palette::kGreen);
}

QImage winnerBanner(QSize size) {
    return banner("Winner!", size, palette::kGreen, Qt::white);
}

QImage notAGoodZavarBanner(QSize size) {
    return banner("Not A Good Zavar.", size, palette::kRed, Qt::white);
}

}  // namespace vuvudi::artwork
