#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Large lettering for the installed pictures: capitals and digits sized by their
// real height (not by the font's line height), so a number fills the space it is given
// and every picture of a set shows its characters at the same height.
namespace vuvudi::artwork {

inline const QString kLetteringFamily = QStringLiteral("Liberation Sans");

// The largest cap height at which every one of `samples` fits `box`, with room for an
// outline of `outline` pixels around it.
double fittingCapHeight(const QStringList& samples, QSizeF box, double outline = 0,
                        const QString& family = kLetteringFamily);

// Draws `text` centred on `centre` with capitals `capHeight` pixels high, filled with
// `fill` and outlined `outline` pixels wide (no outline when 0).
void drawLettering(QPainter& painter, QPointF centre, const QString& text, double capHeight,
                   const QColor& fill, const QColor& outlineColour = QColor(0, 0, 0, 220), double outline = 0,
                   const QString& family = kLetteringFamily);

// Both at once: the text as large as fits `box`, centred in it.
void drawFittedLettering(QPainter& painter, const QRectF& box, const QString& text, const QColor& fill,
                         const QColor& outlineColour = QColor(0, 0, 0, 220), double outline = 0,
                         const QString& family = kLetteringFamily);

}  // namespace vuvudi::artwork
