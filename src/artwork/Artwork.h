#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

// Drawings of the pictures that belong to the windows' own design and of the
// installed picture sets. One look throughout: deep blue and gold, white lettering
// with a dark outline, rounded shapes, large type that reads from the back of a hall.
namespace vuvudi::artwork {

namespace palette {
inline const QColor kNight{0x10, 0x1e, 0x4a};   // window backgrounds
inline const QColor kRoyal{0x1f, 0x4f, 0xb8};   // buttons
inline const QColor kGold{0xf5, 0xc2, 0x18};    // highlights
inline const QColor kCream{0xfb, 0xf5, 0xe3};   // tiles, cards
inline const QColor kRed{0xd3, 0x2f, 0x2f};
inline const QColor kGreen{0x2e, 0x9d, 0x4f};
// More button colours of the board and the pattern chooser.
inline const QColor kCallGreen{0x1f, 0x9d, 0x4a};
inline const QColor kAmber{0xd9, 0x7a, 0x00};
inline const QColor kTeal{0x00, 0x7a, 0x8a};
inline const QColor kPurple{0x6a, 0x2c, 0x9a};
}  // namespace palette

// Pixels kept free of words all round a key symbol that a window lays over a picture,
// so the key never hides a letter and never crowds one.
inline constexpr double kKeyMargin = 8;
// The place no word of a picture enters: the key symbol's place and kKeyMargin round it.
inline QRectF freeOfWords(const QRectF& keyPlace) {
    return keyPlace.adjusted(-kKeyMargin, -kKeyMargin, kKeyMargin, kKeyMargin);
}

// The words of a picture that a key symbol lies over: a heading, the word just left of
// the key, and the lines under the key.
struct StartWords {
    QString heading;
    QString beforeKey;
    QStringList below;
};

// The colour of a column B, I, N, G, O (0..4).
QColor letterColour(int column);

// A rounded button with its words, in the given colour.
QImage button(const QString& words, QSize size, const QColor& colour = palette::kRoyal);
// A window background: a vertical gradient with a soft pattern.
QImage background(QSize size, const QColor& top = palette::kNight,
                  const QColor& bottom = QColor(0x2a, 0x3f, 0x8f));
// A banner: large words on a coloured band.
QImage banner(const QString& words, QSize size, const QColor& colour = palette::kGold,
              const QColor& textColour = palette::kNight);
// Words drawn with a dark outline, centred in `rect`, as large as fits.
void drawOutlinedText(QPainter& painter, const QRectF& rect, const QString& words,
                      const QColor& fill = Qt::white, const QColor& outline = QColor(0, 0, 0, 200),
                      int flags = Qt::AlignCenter);
// The largest font of the family whose rendering of `words` fits `rect`.
QFont fittingFont(const QString& words, const QRectF& rect, bool bold = true,
                  const QString& family = QStringLiteral("Liberation Sans"), int flags = Qt::AlignCenter);

}  // namespace vuvudi::artwork
