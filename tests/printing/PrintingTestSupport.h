#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <string>

#include "cards/PrintPatternV5.h"
#include "patterns/CellSet.h"
#include "platform/widgets/Controls.h"
#include "printing/PrintPageLayout.h"

namespace vuvudi::test {

// What every preview card shows for a set of open cells: open cells black on white,
// the rest in the shade, and every header letter black. Empty when all is right,
// otherwise the first cell that is wrong.
inline std::string previewMismatch(const PrintPatternV5& w, CellSet open, std::uint32_t shade) {
    const QColor grey = vbColor(shade);
    for (int k = 1; k <= 6; ++k)
        for (int column = 0; column < 5; ++column) {
            if (w.previewCell(k, column, 0)->foreColor() != QColor(Qt::black))
                return "header of card " + std::to_string(k) + " column " + std::to_string(column);
            for (int row = 1; row <= 5; ++row) {
                const Label* cell = w.previewCell(k, column, row);
                const bool isOpen = open.contains(cellIndex(column, row - 1));
                const QColor back = isOpen ? QColor(Qt::white) : grey;
                const QColor fore = isOpen ? QColor(Qt::black) : grey;
                if (cell->backColor() != back || cell->foreColor() != fore)
                    return "card " + std::to_string(k) + " cell " +
                           std::to_string(cellIndex(column, row - 1));
            }
        }
    return {};
}

// The 25 lines of a custom pattern file with the given red cells.
inline std::string patternFile(CellSet red) {
    std::string text;
    for (int i = 0; i < kCells; ++i) text += red.contains(i) ? "red\r\n" : "blue\r\n";
    return text;
}

// A point of a printed cell's label away from its words, in pixels of a page drawn at
// `twipsPerPixel`.
inline QPoint cellGround(int card, int column, int row, double twipsPerPixel) {
    const TwipsRect r = PrintPageLayout::cell(card, column, row);
    return QPoint(static_cast<int>((r.left + 60) / twipsPerPixel),
                  static_cast<int>((r.top + 60) / twipsPerPixel));
}

// Dark enough to be a blocked square of the dark shade, light enough to be paper.
inline bool isDark(QRgb pixel) {
    return qGray(pixel) < 0x60;
}
inline bool isPaper(QRgb pixel) {
    return qGray(pixel) > 0xF0;
}

}  // namespace vuvudi::test
