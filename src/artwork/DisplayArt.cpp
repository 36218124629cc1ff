// The small displays of the board: call count, countdown, speed, pattern titles, key
// icons and tiles, language symbols and banners.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "artwork/ArtKit.h"
#include "artwork/Artwork.h"
#include "artwork/InstalledArt.h"
#include "artwork/Lettering.h"

namespace vuvudi::artwork {

namespace {

// The near-black outline at alpha 220 used round every number and title drawn here.
const QColor kOutline(0, 0, 0, 220);

// A number on a coloured display; every number of a set at one height.
QImage numberDisplay(const QString& text, const QStringList& widest, QSize size, const QColor& top,
                     const QColor& bottom, const QColor& frame, const QColor& ink) {
    // Every display here is a full panel. The digits are fitted into a box inset by 10% of the
    // width and 16% of the height.
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    const QRectF all(0, 0, size.width(), size.height());
    kit::drawPanel(p, all, top, bottom, frame);
    // The outline grows with height: 44 pixels gives 2, and anything under 22 pixels gives the
    // floor of 1.
    const double outline = std::max(1.0, size.height() / 22.0);
    const QRectF box =
        all.adjusted(size.width() * 0.1, size.height() * 0.16, -size.width() * 0.1, -size.height() * 0.16);
    // The cap height comes from `widest`, not from `text`. "5" and "75" therefore come out at the
    // same height on a given display size.
    drawLettering(p, box.center(), text, fittingCapHeight(widest, box.size(), outline), ink, kOutline,
                  outline);
    return image;
}

// The cap height of title lines in `box`: as large as the widest line allows, and at
// most a share of the line's height, which leaves room for descenders; so titles that
// fit share one height.
double titleCap(const QStringList& lines, QSizeF box, double outline) {
    // The width limit is measured against a box 1e6 high so that only the width counts. It is then
    // capped at 62% of the line height for one line, or 70% for two. For a 200×60 box, one line
    // may reach 37.2 pixels, while two lines (30 each) may reach 21.
    const double lineHeight = box.height() / lines.size();
    return std::min(fittingCapHeight(lines, QSizeF(box.width(), 1e6), outline),
                    lineHeight * (lines.size() == 1 ? 0.62 : 0.7));
}

// One line, or two when that makes the words clearly larger; two lines are cut where
// they come out most even.
QStringList titleLines(const QString& words, QSizeF box, double outline) {
    // Splits the words at single spaces and tries every cut between them. It keeps the pair whose
    // longer line permits the largest cap height; on a tie the earlier cut stays. A single word
    // gives no cut, so the pair stays empty and one line is returned.
    const QStringList parts = words.split(' ');
    QStringList pair;
    double widthCap = 0;
    for (int cut = 1; cut < parts.size(); ++cut) {
        const QStringList lines{parts.mid(0, cut).join(' '), parts.mid(cut).join(' ')};
        const double cap = fittingCapHeight(lines, QSizeF(box.width(), 1e6), outline);
        if (cap > widthCap) {
            pair = lines;
            widthCap = cap;
        }
    }
    const QStringList single{words};
    // Two lines win only if they are more than 10% taller. If one line reaches 15 pixels and two
    // reach 18, then 18 > 16.5 and the title is split.
    if (!pair.isEmpty() && titleCap(pair, box, outline) > titleCap(single, box, outline) * 1.1) return pair;
    return single;
}

// The blue-to-navy, gold-framed band behind pattern titles, the custom title and language banners.
void drawTitleBand(QPainter& p, QSize size) {
    kit::drawPanel(p, QRectF(0, 0, size.width(), size.height()), QColor(0x23, 0x3f, 0x9a),
                   QColor(0x0b, 0x16, 0x44), palette::kGold);
}

struct KeyLook {
    QColor light, middle, dark;  // the key's gradient
    QColor outline;              // round the letter
    double outlineShare;         // outline width per pixel of height
};

// The large tile: a white capital with a red outline on a cyan-to-blue key. The small
// icon is darker, so its white letter stays sharp at a few pixels.
const KeyLook kTileLook{QColor(0x6f, 0xe6, 0xff), QColor(0x1f, 0x8f, 0xe0), QColor(0x0d, 0x3a, 0xa0),
                        QColor(0xc6, 0x12, 0x12), 1.0 / 18};
// The icon has darker blues and a near-black letter outline 1/24 of the height. The tile has a red
// outline 1/18 of the height.
const KeyLook kIconLook{QColor(0x3a, 0xa8, 0xf0), QColor(0x15, 0x62, 0xc8), QColor(0x0a, 0x2a, 0x7a),
                        QColor(0x05, 0x0a, 0x20), 1.0 / 24};

QImage keyPicture(QChar letter, QSize size, const KeyLook& look) {
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the antialiased border inside the image. The border's width is
    // the height over 30, at least 1 pixel.
    const QRectF r = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, look.light);
    g.setColorAt(0.55, look.middle);
    g.setColorAt(1, look.dark);
    const double radius = std::min(r.width(), r.height()) * 0.18;
    p.setPen(QPen(QColor(0x08, 0x22, 0x5c), std::max(1.0, size.height() / 30.0)));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // The key's top face, a shade lighter, as on a real keyboard.
    const double inset = std::min(r.width(), r.height()) * 0.09;
    // The face's side inset is 9% of the shorter side. It is 0.6 of that at the top and 1.6 of
    // that at the bottom, so the key shows a thicker lower edge. On a 60×60 image the inset is
    // about 5.3 pixels, which gives 3.2 at the top and 8.5 at the bottom.
    const QRectF face = r.adjusted(inset, inset * 0.6, -inset, -inset * 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(face, radius * 0.7, radius * 0.7);
    const double outline = std::max(0.8, size.height() * look.outlineShare);
    // The size comes from "W" and "M" at 95%, not from `letter`, so every key of one look shows
    // its letter at one height.
    drawLettering(p, face.center(), QString(letter),
                  fittingCapHeight({"W", "M"}, face.size(), outline) * 0.95, Qt::white, look.outline,
                  outline);
    return image;
}

struct LanguageLook {
    QString code;
    void (*flag)(QPainter&, const QRectF&);
};

void englishFlag(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0x1a, 0x3c, 0x9c));
    // The white bars are 26% of the height wide, and the red bars are half that, centred on them.
    const double w = r.height() * 0.26;
    p.fillRect(QRectF(r.center().x() - w / 2, r.top(), w, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), r.center().y() - w / 2, r.width(), w), Qt::white);
    p.fillRect(QRectF(r.center().x() - w / 4, r.top(), w / 2, r.height()), QColor(0xcf, 0x1f, 0x2e));
    p.fillRect(QRectF(r.left(), r.center().y() - w / 4, r.width(), w / 2), QColor(0xcf, 0x1f, 0x2e));
}

void frenchFlag(QPainter& p, const QRectF& r) {
    const double third = r.width() / 3;
    p.fillRect(QRectF(r.left(), r.top(), third, r.height()), QColor(0x1a, 0x3c, 0x9c));
    p.fillRect(QRectF(r.left() + third, r.top(), third, r.height()), Qt::white);
    // The last stripe takes the width left over after two thirds, which absorbs any rounding.
    p.fillRect(QRectF(r.left() + 2 * third, r.top(), r.width() - 2 * third, r.height()),
               QColor(0xd8, 0x23, 0x2a));
}

void spanishFlag(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0xc6, 0x0b, 0x1e));
    // The yellow band covers the middle half of the height, from 1/4 to 3/4.
    p.fillRect(QRectF(r.left(), r.top() + r.height() / 4, r.width(), r.height() / 2),
               QColor(0xff, 0xc4, 0x00));
}

void drawLanguageBadge(QPainter& p, const QRectF& r, const QString& code) {
    // The painter's state is saved and restored, so the clip and pens set here do not leak to the
    // caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    const double radius = std::min(r.width(), r.height()) * 0.16;
    clip.addRoundedRect(r, radius, radius);
    p.setClipPath(clip);
    // Only "FR" and "SP" pick their flags; every other code, including an unknown one, gets the
    // English flag.
    if (code == "FR")
        frenchFlag(p, r);
    else if (code == "SP")
        spanishFlag(p, r);
    else
        englishFlag(p, r);
    // Clipping is turned off before the frame is stroked, so its outer half is not cut away by the
    // rounded clip.
    p.setClipping(false);
    p.setPen(QPen(palette::kGold, std::max(1.5, r.height() / 16)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, radius, radius);
    const double outline = std::max(1.5, r.height() / 13);
    const QRectF box = r.adjusted(r.width() * 0.1, r.height() * 0.2, -r.width() * 0.1, -r.height() * 0.2);
    // The three codes set one letter height, so every badge letters its code alike.
    drawLettering(p, box.center(), code, fittingCapHeight({"EN", "FR", "SP"}, box.size(), outline), Qt::white,
                  QColor(0x05, 0x0a, 0x20), outline);
    p.restore();
}

}  // namespace

QImage callCountPicture(int count, QSize size) {
    // The sample "88" sizes every count, so all counts are drawn at one height.
    return numberDisplay(QString::number(count), {"88"}, size, QColor(0x1c, 0x36, 0x86),
                         QColor(0x0a, 0x14, 0x3c), palette::kGold, Qt::white);
}

QImage countdownPicture(int seconds, QSize size) {
    return numberDisplay(QString::number(seconds), {"88"}, size, QColor(0xe0, 0x45, 0x30),
                         QColor(0x8a, 0x12, 0x12), palette::kGold, Qt::white);
}

QImage speedPicture(int seconds, QSize size) {
    // The "s" suffix is part of both the text and the sample "88s", so the suffix is counted in
    // the fitting.
    return numberDisplay(QString::number(seconds) + "s", {"88s"}, size, QColor(0x2e, 0x9d, 0x4f),
                         QColor(0x0f, 0x4d, 0x2a), palette::kGold, Qt::white);
}

QImage patternTitlePicture(const QString& words, QSize size) {
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    drawTitleBand(p, size);
    const double outline = std::max(1.0, size.height() / 22.0);
    // The text box is inset by 30% of the height at the sides and 12% at top and bottom.
    const QRectF box =
        QRectF(0, 0, size.width(), size.height())
            .adjusted(size.height() * 0.3, size.height() * 0.12, -size.height() * 0.3, -size.height() * 0.12);
    const QStringList lines = titleLines(words, box.size(), outline);
    const double lineHeight = box.height() / lines.size();
    const double cap = titleCap(lines, box.size(), outline);
    for (int i = 0; i < lines.size(); ++i)
        drawLettering(p, QPointF(box.center().x(), box.top() + lineHeight * (i + 0.5)), lines[i], cap,
                      Qt::white, kOutline, outline);
    return image;
}

QImage customTitlePicture(QSize size) {
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    drawTitleBand(p, size);
    // A small caption at the top; the middle stays dark for the pattern's name in yellow.
    const QRectF caption(size.width() * 0.2, size.height() * 0.08, size.width() * 0.6, size.height() * 0.26);
    // The caption takes the middle 60% of the width between 8% and 34% of the height, and its
    // outline is 0, so it has none.
    drawFittedLettering(p, caption, "CUSTOM PATTERN", palette::kGold, kOutline, 0);
    return image;
}

QImage keyIconPicture(QChar letter, QSize size) {
    // The icon and the tile share one shape; only the KeyLook differs.
    return keyPicture(letter, size, kIconLook);
}

QImage keyTilePicture(QChar letter, QSize size) {
    return keyPicture(letter, size, kTileLook);
}

QImage languageSymbolPicture(const QString& code, QSize size) {
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    // A 1-pixel margin keeps the badge's frame inside the image.
    drawLanguageBadge(p, QRectF(1, 1, size.width() - 2, size.height() - 2), code);
    return image;
}

QImage languageBannerPicture(const QString& code, const QString& name, QSize size) {
    QImage image = kit::blankPicture(size);
    QPainter p(&image);
    drawTitleBand(p, size);
    const double h = size.height();
    // The badge is 1.2 heights wide and 0.76 high. The name box starts a quarter-height after it
    // and stops a quarter-height before the right edge. At h = 50 the badge spans x 6..66, and the
    // box starts at 78.5 with width W − 91.
    const QRectF badge(h * 0.12, h * 0.12, h * 1.2, h * 0.76);
    drawLanguageBadge(p, badge, code);
    const double outline = std::max(1.0, h / 22);
    const QRectF box(badge.right() + h * 0.25, h * 0.14, size.width() - badge.right() - h * 0.5, h * 0.72);
    drawLettering(p, box.center(), name,
                  fittingCapHeight({"English", "Français", "Español"}, box.size(), outline), Qt::white,
                  kOutline, outline);
    return image;
}

}  // namespace vuvudi::artwork
