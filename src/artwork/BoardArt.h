#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures of the 75-number board's own design: panels, number tiles, buttons,
// letter toggles, speed bars, pattern previews, the shortcut strip, and the two
// small windows (called numbers in order, language picker).
namespace vuvudi::artwork {

// The colour of a number board row B, I, N, G, O (0..4): green, red, blue, purple, yellow.
QColor boardRowColour(int row);

// Panels.
QImage boardBackground(QSize size, bool grey = false);
QImage sidebarBackground(QSize size, bool grey = false);
QImage topBarBackground(QSize size);
QImage callCountFrame(QSize size);
QImage autoCallBanner(QSize size);
QImage optionBarBackground(QSize size);
QImage nextGameBanner(QSize size);
QImage gameListBackground(QSize size, bool grey = false);
QImage bigBallBannerBackground(QSize size);

// The number board: the panel with its empty slots, and one tile of ball 1..75.
QImage numberBoardBackground(QSize size, QSize tile, QPoint firstTile, QPoint step);
QImage numberTile(int ball, QSize size);

// The ball pictures a board shows before its first call. A key symbol laid over the
// picture at `keyPlace` (in its pixels) keeps the words at least kKeyMargin away.
QImage readyBall(QSize size, const QString& words, const QRectF& keyPlace = {});
// A keyboard key with its letter (the small icon and the large tile).
QImage keyCap(const QString& letter, QSize size);
// The mark over a ball picture that tells the hall this was the wild call.
QImage wildMark(QSize size);

// Buttons with pictures rather than words.
QImage speakerButton(QSize size, bool muted);
QImage languageButton(QSize size);
QImage arrowButton(QSize size, int degrees);  // 0 points up, 90 right, 180 down, 270 left

// Letter toggles: the called image and the excluded image of letter 0..4. A wide
// toggle (window set) carries the words, a small one only the letter.
QImage letterToggle(int column, QSize size, bool called);

// Speed bars of the automatic caller.
QImage verticalSpeedBar(QSize size);
QImage horizontalSpeedBar(QSize size);
QImage speedMark(QSize size);
QImage speedKnob(QSize size);
QImage intervalPicture(int seconds, QSize size);

// Pattern previews: the letters over an empty grid, a pattern cell, a letter's
// "not called" column overlay, and the title of a pattern.
QImage patternPreviewBackground(QSize size, double letterRow, double cell);
QImage patternCell(QSize size);
QImage letterOverlay(int column, QSize size, double letterRow);
QImage patternTitle(const QString& words, QSize size);

// The shortcut strip along the bottom of the board: heading and command words; the
// key icons stand at `iconLefts` (three columns) on rows `iconTops`.
QImage shortcutToolbar(QSize size, const int iconLefts[3], const int iconTops[3], int iconWidth);

// The called-numbers-in-order window.
QImage calledOrderBackground(QSize size);
// The language picker.
QImage languagePickBackground(QSize size);
QImage languageBanner(const QString& code, const QString& name, QSize size);
// The small symbol of a language on the board's side bars.
QImage languageSymbol(const QString& code, QSize size);

}  // namespace vuvudi::artwork
