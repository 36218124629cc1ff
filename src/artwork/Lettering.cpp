/*
 * Measures and draws text as vector outlines of a bold reference font at 200 pixels, scaled so
 * that capitals reach a requested height. Every function rebuilds the same reference font and
 * measures its "H" as the reference cap height. A text path at that size is then scaled by the
 * wanted cap height over the reference. The outline is stroked at twice its width before the fill
 * goes over it, so only its outer half shows.
 */
#include "artwork/Lettering.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>

namespace vuvudi::artwork {

namespace {

// Paths are measured at this large size and scaled afterwards, so the sizes measured here do not
// depend on the output size.
constexpr double kReferencePixels = 200;

QFont referenceFont(const QString& family) {
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(kReferencePixels));
    return font;
}

// Cap height of the reference font: the height of "H", measured on its outline.
double referenceCapHeight(const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("H"));
    // The height is taken from the drawn outline rather than the font's metrics, so it is the
    // height actually painted.
    return path.boundingRect().height();
}

}  // namespace

double fittingCapHeight(const QStringList& samples, QSizeF box, double outline, const QString& family) {
    const QFont font = referenceFont(family);
    const double cap = referenceCapHeight(font);
    // Starting widest at 1 keeps an empty list or empty strings from dividing by zero. Starting
    // tallest at the cap height means a sample is never treated as shorter than "H".
    double widest = 1, tallest = cap;
    for (const QString& text : samples) {
        QPainterPath path;
        path.addText(0, 0, font, text);
        widest = std::max(widest, path.boundingRect().width());
        tallest = std::max(tallest, path.boundingRect().height());
    }
    const double w = std::max(1.0, box.width() - 2 * outline);
    const double h = std::max(1.0, box.height() - 2 * outline);
    // Worked example: cap 145, widest 300, a 150×60 box and outline 2 give w = 146 and h = 56. The
    // ratios are 0.487 and 0.386, and the smaller one times 145 gives a cap height of 56.
    return std::min(w / widest, h / tallest) * cap;
}

namespace {

void paintPath(QPainter& painter, const QPainterPath& path, QPointF centre, double scale, QPointF origin,
               const QColor& fill, const QColor& outlineColour, double outline) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    // Translating to `centre`, scaling, then translating by −origin places the path's `origin`
    // point exactly on `centre`.
    painter.scale(scale, scale);
    painter.translate(-origin);
    if (outline > 0) {
        // The pen width is divided by `scale`, so the stroke is 2 × outline device pixels wide
        // after scaling. The fill that follows hides its inner half.
        QPen pen(outlineColour, 2 * outline / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.strokePath(path, pen);
    }
    painter.fillPath(path, fill);
    painter.restore();
}

}  // namespace

void drawLettering(QPainter& painter, QPointF centre, const QString& text, double capHeight,
                   const QColor& fill, const QColor& outlineColour, double outline, const QString& family) {
    const QFont font = referenceFont(family);
    const double cap = referenceCapHeight(font);
    QPainterPath path;
    // Text is laid out at baseline 0, so capitals span y from −cap to 0.
    path.addText(0, 0, font, text);
    // Centred on the capitals, so every number of a set sits on one baseline.
    paintPath(painter, path, centre, capHeight / cap, QPointF(path.boundingRect().center().x(), -cap / 2),
              fill, outlineColour, outline);
}

void drawFittedLettering(QPainter& painter, const QRectF& box, const QString& text, const QColor& fill,
                         const QColor& outlineColour, double outline, const QString& family) {
    const QFont font = referenceFont(family);
    const double cap = referenceCapHeight(font);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const double capHeight = fittingCapHeight({text}, box.size(), outline, family);
    // Centred on the drawn shape, descenders included.
    paintPath(painter, path, box.center(), capHeight / cap, path.boundingRect().center(), fill, outlineColour,
              outline);
}

}  // namespace vuvudi::artwork
