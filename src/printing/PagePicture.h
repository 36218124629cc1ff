#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace vuvudi {

// A page as drawn, kept in twips so that it can be drawn again at any resolution: on a
// printer at the printer's own, on screen at 15 twips a pixel.
class PagePicture {
public:
    struct Font {
        QString family;
        double points;
        bool bold;
    };

    // A rectangle's one-pixel outline (1/96 inch on paper).
    void addOutline(const QRectF& twips, const QColor& colour);
    void addFill(const QRectF& twips, const QColor& colour);
    void addWords(const QRectF& twips, const QString& words, const Font& font, const QColor& colour,
                  int flags);

    // `painter` draws in twips.
    void paint(QPainter& painter) const;
    // The page at `twipsPerPixel`, on white.
    QImage toImage(QSizeF pageTwips, double twipsPerPixel) const;
    bool empty() const { return items_.empty(); }

    // The same font as a window shows it at 96 dpi, with its size in twips.
    static QFont twipsFont(const Font& font);

private:
    enum class Kind { Outline, Fill, Words };
    struct Item {
        Kind kind;
        QRectF place;
        QColor colour;
        QString words;
        Font font;
        int flags;
    };
    std::vector<Item> items_;
};

}  // namespace vuvudi
