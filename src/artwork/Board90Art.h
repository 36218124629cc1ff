#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

#include "artwork/Artwork.h"

namespace vuvudi {
struct CardSheet90;
}

// The pictures of the 90-number board's own design, its pattern chooser and its
// card-sheet window. The board draws each once and keeps it.
namespace vuvudi::artwork {

// The colour of a row of the 90-number board (0..5): green, red, blue, purple, gold, teal.
QColor board90RowColour(int row);

// Words placed on the board's background (the shortcut heading and command names).
struct PlacedWords {
    QRectF rect;
    QString words;
};
QImage board90Background(QSize size, const std::vector<PlacedWords>& words);

// Families are drawn whole: their common ground once, then each member's figures.
// The tiles of numbers 1..90 (element k is number k + 1).
std::vector<QImage> tiles90(QSize size);
// The large current (New Number) or previous (Past Number) pictures of 1..90; element
// 0 is the start picture (Press To Start, None Yet). `keySlot`, in the picture's own
// pixels, is kept free for the call key's icon on the start picture.
std::vector<QImage> bigNumbers90(QSize size, bool previous, QRectF keySlot = {});
// The start picture of the current number: "Press" left of the call key's icon at
// `keySlot`, "To Start" under it, no word within kKeyMargin of the icon.
inline const StartWords kPressToStart{"New Number", "Press", {"To Start"}};
QImage startNumber90(QSize size, QRectF keySlot, const StartWords& words = kPressToStart);
// The call counts 0..90 in large figures on a clear ground.
std::vector<QImage> callCounts90(QSize size);
// The countdown 0..20 as two digits.
QImage countdown90(int seconds, QSize size);
// A panel of the top strip with its heading in its upper part.
QImage headedPanel90(const QString& heading, QSize size, const QColor& top, const QColor& bottom);
// The mute switch: a loudspeaker and Mute (sound on) or Unmute (muted).
QImage muteButton90(QSize size, bool muted);

// The pictured ticket under the pattern banner: a strip for the banner, then three
// rows of nine cells at the given fractions of the height.
QImage ticketPanel90(QSize size, const double rowTops[3], double rowHeight, double left, double width);
// A bar of nine red cells laid over one ticket row.
QImage redRowBar90(QSize size);
// A pattern banner with its words.
QImage patternBanner90(const QStringList& lines, QSize size, const QColor& colour);

// The chooser's pattern pictures: 1 one line, 2 two lines, 3 full house.
QImage patternChoice90(int lines, const QString& heading, QSize size);
// The frame headed Game Pattern Chosen around the chooser's banner.
QImage chosenFrame90(QSize size);
QImage chooser90Background(QSize size);

// One card sheet: the title and its six tickets in three rows of two.
QImage cardSheet90(const CardSheet90& sheet, QSize size);
// Where ticket 0..5 stands on a sheet of `size`.
QRectF cardSheet90Ticket(int ticket, QSizeF size);

}  // namespace vuvudi::artwork
