#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

// The pictures of the custom pattern editor and its two small windows.
namespace vuvudi::artwork {

// The editor's background: the how-to panel on the left (its words are labels), and the
// right-hand panel with the headings around the saved-pattern list and the name box.
// `scale` is pixels per twip.
QImage customEditorBackground(QSize size, double scale);

// One picture of a grid cell: 0 blue (not in the pattern), 1 red (in it), 2 grey (its
// letter is not called). The blue and red centre carry the words Free Space.
QImage customCell(QSize size, int kind, bool freeSpace);

// A column letter (0..4) over the grid.
QImage customColumnLetter(QSize size, int column);

// A button of a letter row, its words as large as the widest row's allow.
QImage letterButton(const QString& words, const QString& widest, QSize size, const QColor& colour);

// A small indicator bar: green (the letter is out) or red (it is called).
QImage letterLight(QSize size, bool green);

// The notice after a save, and the question before a deletion; their words are part
// of the picture, the buttons lie in the free band at the bottom.
QImage customSavedBackground(QSize size);
QImage deleteConfirmBackground(QSize size);

}  // namespace vuvudi::artwork
