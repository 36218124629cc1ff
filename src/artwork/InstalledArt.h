#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "artwork/Artwork.h"

// Drawings of the installed picture sets (see PictureSets.h for their files and sizes).
// Every picture is opaque, so it can be saved as BMP or JPEG as it is.
namespace vuvudi::artwork {

// The four ball sets of the 75-number board.
enum class BallSet { Current, Previous, BigCurrent, BigPrevious };

// Ball 1..75 with its letter and number.
QImage ballPicture(BallSet set, int number, QSize size);
// Before the first call: the caller is asked to press the call key, whose symbol the
// board lays over the free place on the right; no word comes within kKeyMargin of it.
inline const StartWords kReadyWords{"READY!", "Press", {"to call the", "first number"}};
QImage startBallPicture(BallSet set, QSize size, const StartWords& words = kReadyWords);
// A new game is ready (current picture of the normal layout); its words keep clear of
// the call key's symbol, which stays until the first call.
inline const StartWords kNewGameWords{"NEW GAME", {}, {"Ready", "to call"}};
QImage newGameBallPicture(QSize size, const StartWords& words = kNewGameWords);
// No previous ball yet: `words` under the heading, or nothing when empty.
QImage noPreviousBallPicture(BallSet set, const QString& words, QSize size);

// A number display: the call count, the countdown, the speed in seconds.
QImage callCountPicture(int count, QSize size);
QImage countdownPicture(int seconds, QSize size);
QImage speedPicture(int seconds, QSize size);

// The title of a game pattern, in words.
QImage patternTitlePicture(const QString& words, QSize size);
// The title of a custom pattern: the board writes the pattern's name over its middle.
QImage customTitlePicture(QSize size);

// The key of a shortcut: a small icon and a large tile.
QImage keyIconPicture(QChar letter, QSize size);
QImage keyTilePicture(QChar letter, QSize size);

// A language: its symbol (the code) and its banner (the code and the language's name).
QImage languageSymbolPicture(const QString& code, QSize size);
QImage languageBannerPicture(const QString& code, const QString& name, QSize size);

// The colour-scheme backgrounds of the board and the 90-number print window's background.
enum class Scheme { Colour, Grey };
QImage sidebarBackground(Scheme scheme, QSize size);
QImage gameListBackground(Scheme scheme, QSize size);
QImage boardBackground(Scheme scheme, QSize size);
QImage print90Background(QSize size);

}  // namespace vuvudi::artwork
