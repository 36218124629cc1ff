/*
 * Paints the card generator's window background, its blank preview card, its banners and two
 * warning dialogs into QImages of the size given. The generator background and preview card place
 * things in twips, converted to pixels by kTwip. The warnings use fractions of the size. Private
 * helpers share the look: panels with gold rims, gold warning discs and outlined headings.
 * paragraphPixels picks a text size that drawParagraph then applies, so several paragraphs can
 * share one size.
 */
#include "artwork/CardArt.h"

#include <QPainter>
#include <QPainterPath>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"

namespace vuvudi::artwork {

namespace {

// At 1440 twips per inch and 96 pixels per inch, 15 twips make a pixel; for example, 3255 twips is
// 217 pixels.
constexpr double kTwip = 1.0 / 15.0;  // pixels per twip at 96 dpi

// A warning sign: a gold disc with an exclamation mark.
void drawWarningSign(QPainter& p, const QRectF& r) {
    // save and restore keep this pen, brush, font and hint from reaching the caller's later
    // drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette::kNight, std::max(1.5, r.width() / 16)));
    p.setBrush(palette::kGold);
    p.drawEllipse(r);
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(static_cast<int>(r.height() * 0.75));
    p.setFont(f);
    p.setPen(palette::kNight);
    p.drawText(r, Qt::AlignCenter, "!");
    p.restore();
}

// The largest text size, up to `maxPixels`, at which `words` fits `box`.
int paragraphPixels(const QRectF& box, const QString& words, int maxPixels) {
    // Takes the size fittingFont finds for the box and caps it at maxPixels: a fit of 24 with a
    // cap of 18 gives 18.
    const QFont f = fittingFont(words, box, true, "Liberation Sans", Qt::AlignLeft | Qt::AlignVCenter);
    return std::min(f.pixelSize(), maxPixels);
}

// Paragraph text in cream.
void drawParagraph(QPainter& p, const QRectF& box, const QString& words, int pixels) {
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(pixels);
    p.setFont(f);
    p.setPen(palette::kCream);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, words);
}

void drawHeading(QPainter& p, const QRectF& box, const QString& words, const QColor& colour) {
    // The font is fitted to the box first, so the heading always fills its box whatever its
    // length.
    p.setFont(fittingFont(words, box));
    drawOutlinedText(p, box, words, colour);
}

// A dark panel with a gold rim, behind a group of controls or words.
void drawPanel(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette::kGold, 2));
    p.setBrush(QColor(255, 255, 255, 26));
    p.drawRoundedRect(r, 14, 14);
    p.restore();
}

}  // namespace

QImage cardGeneratorBackground(QSize size) {
    QImage image = background(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The side panel behind the title place, the game list and the buttons.
    drawPanel(p, QRectF(4, 4, 3255 * kTwip - 4, h - 8));
    // The heading above the preview cards.
    const QRectF heading(3960 * kTwip, 6, w - 3960 * kTwip - 24, 1080 * kTwip - 14);
    drawHeading(p, heading, "Zavar Card Generator", palette::kGold);
    const QRectF band(3960 * kTwip, 1080 * kTwip - 6, w - 3960 * kTwip - 24, 3);
    p.fillRect(band, palette::kGold);
    // A note along the foot, below the lowest place a card takes.
    const QRectF foot(3960 * kTwip, 8520 * kTwip, w - 3960 * kTwip - 24, h - 8520 * kTwip - 4);
    const QString note = "Every card is saved under its number, ready to be checked on the card tracker.";
    QFont f("Liberation Sans");
    f.setBold(true);
    // The note is at most 18 pixels, or smaller if it does not fit the foot.
    f.setPixelSize(std::min(paragraphPixels(foot, note, 18), 18));
    p.setFont(f);
    p.setPen(palette::kCream);
    p.drawText(foot, Qt::AlignCenter, note);
    return image;
}

QImage previewCardFace(QSize size) {
    QImage image = kit::transparentPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(palette::kGold, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 10, 10);

    // The card's grid spans 8 to about 209 pixels across and 24 to about 209 down. The letter band
    // ends at 48 pixels, and each column is 40 pixels wide.
    const double left = 120 * kTwip, top = 360 * kTwip, right = 3135 * kTwip, bottom = 3135 * kTwip;
    const double header = 720 * kTwip, column = 600 * kTwip;
    // The letter band: each column lightly tinted with its letter's colour.
    p.setPen(Qt::NoPen);
    for (int c = 0; c < 5; ++c) {
        QColor tint = letterColour(c);
        tint.setAlpha(70);
        p.setBrush(tint);
        p.drawRect(QRectF(left + c * column, top, column, header - top));
    }
    // Soft lines between the number rows.
    p.setPen(QPen(QColor(0xc8, 0xcd, 0xdc), 1));
    for (int row = 1; row < 5; ++row) {
        // Row lines fall at 840 + 480·row − 52 twips; row 1 gives 1268 twips, about 84.5 pixels.
        const double y = (840 + 480 * row - 52) * kTwip;
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
    // The grid of the card.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left, top, right - left, bottom - top));
    p.drawLine(QPointF(left, header), QPointF(right, header));
    for (int c = 1; c < 5; ++c)
        p.drawLine(QPointF(left + c * column, top), QPointF(left + c * column, bottom));
    return image;
}

QImage gameTitleBanner(const QString& gameName, QSize size) {
    return banner(gameName, size);
}

QImage customNameBanner(QSize size) {
    return banner("", size, palette::kCream, palette::kGold);
}

QImage deleteCardsWarningBackground(QSize size) {
    QImage image = background(size, QColor(0x4a, 0x10, 0x18), palette::kNight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    drawHeading(p, QRectF(w * 0.05, h * 0.02, w * 0.9, h * 0.13), "Delete All Generated Cards",
                palette::kGold);
    const QString warnings[3] = {
        "Every card printed so far can no longer be tracked once the generated cards are deleted.",
        "Delete them only when checking a card becomes noticeably slow because very many cards "
        "have been generated.",
        "This step cannot be undone.",
    };
    // Rows start at 18% of the height, each 15.5% tall with an 8-pixel gap. The sign is 60% of a
    // row's height, and the text starts to its right.
    const double rowTop = h * 0.18, rowHeight = h * 0.155, sign = rowHeight * 0.6;
    auto rowAt = [&](int i) { return QRectF(w * 0.06, rowTop + i * rowHeight, w * 0.88, rowHeight - 8); };
    auto textIn = [&](const QRectF& row) { return row.adjusted(sign + 28, 6, -14, -6); };
    // One size for the three warnings, the one that fits the longest.
    int pixels = static_cast<int>(h * 0.05);
    // Each call caps at the previous result, so pixels only falls, from 5% of the height down to
    // the size the tightest warning allows.
    for (int i = 0; i < 3; ++i) pixels = paragraphPixels(textIn(rowAt(i)), warnings[i], pixels);
    for (int i = 0; i < 3; ++i) {
        const QRectF row = rowAt(i);
        drawPanel(p, row);
        drawWarningSign(p, QRectF(row.left() + 12, row.center().y() - sign / 2, sign, sign));
        drawParagraph(p, textIn(row), warnings[i], pixels);
    }
    // The question sits just below the third row.
    drawHeading(p, QRectF(w * 0.1, rowTop + 3 * rowHeight + 4, w * 0.8, h * 0.1), "Do you wish to continue?",
                Qt::white);
    return image;
}

QImage cardLimitWarningBackground(QSize size) {
    QImage image = background(size, QColor(0x4a, 0x10, 0x18), palette::kNight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The disc is 17% of the height and stands at 30% of the width, with the heading to its right.
    // The message panel spans 25% to 77% of the height.
    const double sign = h * 0.17;
    drawWarningSign(p, QRectF(w * 0.3, h * 0.04, sign, sign));
    drawHeading(p, QRectF(w * 0.3 + sign + 8, h * 0.03, w * 0.4, h * 0.19), "Warning!", palette::kGold);
    const QRectF text(w * 0.05, h * 0.25, w * 0.9, h * 0.52);
    drawPanel(p, text);
    const QString words =
        "The number of generated cards will soon exceed the most that this program can "
        "handle. Click OK to delete the generated cards and start them afresh.";
    const QRectF inner = text.adjusted(16, 8, -16, -8);
    // The text is capped at 7.5% of the height and shrinks further if the words need it.
    drawParagraph(p, inner, words, paragraphPixels(inner, words, static_cast<int>(h * 0.075)));
    return image;
}

}  // namespace vuvudi::artwork
