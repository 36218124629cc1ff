#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures of the board preference windows: the two shortcut editors, their
// letter pickers and the Customize Screen window.
namespace vuvudi::artwork {

// Shortcut editor: green tiles laid diagonally with the two lines of help between the
// title and the banners (`wordsTop`, `wordsBottom`: the band in pixels).
QImage shortcutEditorBackground(QSize size, double wordsTop, double wordsBottom);
// A title bar: white words outlined in red on blue.
QImage preferencesTitle(const QString& words, QSize size);
// A command's banner: light to deep blue, its words white, left-aligned, outlined in `outline`.
QImage commandBanner(const QString& words, const QColor& outline, QSize size);
// The tile an editor shows before it knows a key.
QImage blankKeyTile(QSize size);
// "Go Back" on a blue rounded button with a chevron pointing right.
QImage goBackChevronButton(QSize size);

// Letter picker: purple rotated squares, the two-line heading and the reset button.
QImage letterPickerBackground(QSize size);
QImage letterPickerHeading(QSize size);
QImage resetShortcutsButton(QSize size);

// Customize Screen.
QImage customizeBackground(QSize size);
// The colour-scheme bar: "Color Mode" (colour) or "Grey Mode" (grey) with its hint.
QImage colourModeBar(bool colour, QSize size);
// A panel of items: a heading band (green for shown, red for hidden) over a grey field.
QImage itemPanel(bool shownItems, QSize size);
QImage customizeSidebar(QSize size);
// The bar of screen element 0..3 with its words.
QImage screenItemBar(int element, QSize size);

}  // namespace vuvudi::artwork
