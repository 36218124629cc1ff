#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// The pictures of the pattern chooser, the big pattern window, the game list panel of
// the 75-number board and the window that loads a saved game list.
namespace vuvudi::artwork {

// A framed panel with gold words on a dark band along its top: the chooser's side
// bars and centre panels, the game list panel's boxes. `headingHeight` is in pixels;
// `subheading` (white, smaller) goes under the heading when given.
QImage headedPanel(QSize size, const QString& heading, int headingHeight, const QString& subheading = {},
                   int subheadingHeight = 0);

// The chooser window's background.
QImage chooserBackground(QSize size);

// An example card of the chooser's preview: an empty card under the letters B I N G
// O, with `cells` (CellIndex values) marked red and `alsoCells` marked pale red (the
// turned and mirrored forms); `lines` draws a stroke through each given line of five
// cells as a further example ("any line").
QImage exampleCard(QSize size, const QList<int>& cells, const QList<int>& alsoCells = {},
                   const QList<QList<int>>& lines = {});

// The big pattern window: its blue background with the title beside the card, the
// empty card (header row and five rows of blue cells, Free in the centre, the rows'
// tops given in pixels), a red cell, and the grey column of a letter not called.
QImage bigPatternBackground(QSize size, double cardWidth);
QImage blankCard(QSize size, const QList<double>& rowTops, double rowHeight);
QImage bigPatternCell(QSize size);
QImage greyColumn(QSize size, int column);

// The window that loads a saved game list.
QImage loadGameListBackground(QSize size);

// A box of the game list panel: `words` on its left, the name label lies on the rest.
QImage gameNameBox(QSize size, const QString& words, double wordsWidth);
// One picture of a mark's on/off pair: the words with a tick (on, in `colour`) or a
// cross (off, grey).
QImage markToggle(QSize size, const QString& words, bool on, const QColor& colour);
// A button whose words are followed by an arrow pointing up (0) or down (180).
QImage moveButton(QSize size, const QString& words, int degrees);
// The words over the game list, in white on the panel.
QImage panelWords(QSize size, const QString& heading, const QString& words);

}  // namespace vuvudi::artwork
