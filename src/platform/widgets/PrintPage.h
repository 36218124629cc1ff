#pragma once

#include <QImage>
#include <QPoint>

class QPrinter;

namespace vuvudi {

// Draws one page holding `picture` at `topLeftTwips` from the page's corner, at the
// picture's size on screen (96 pixels to the inch) and the printer's own resolution.
// The default printer and a PDF file in tests go through this same drawing.
bool printPictureOn(QPrinter& printer, const QImage& picture, QPoint topLeftTwips);

}  // namespace vuvudi
