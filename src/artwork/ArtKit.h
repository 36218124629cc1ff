#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

#include "artwork/Artwork.h"

// Shared pieces of the pictures: blank pictures, panels, outlined words, the framed
// panel every display sits in and the bingo ball.
namespace vuvudi::artwork::kit {

// An opaque picture filled with the night colour, ready to paint on.
QImage blankPicture(QSize size);

// A clear picture, ready to paint a shape with see-through corners.
QImage transparentPicture(QSize size);

// A red cell of a pattern display: a rounded, glowing red square with a white edge.
// The inset, edge width, corner radius and glow spread suit the display's size.
QImage redCellPicture(QSize size, double inset, double edge, double radius, double spread);

// A rounded panel filled with a top-to-bottom gradient and, when `borderWidth` is above
// nothing, a `border` line.
void drawGradientPanel(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, double radius,
                       const QColor& border = palette::kGold, double borderWidth = 2);

// A ten-point star around `centre`, its points at `outer` and its dents at `inner`.
QPainterPath starPath(QPointF centre, double outer, double inner);

// A button's face filling `r`: rounded, shaded light to dark in `colour`, gold-edged.
void drawButtonFace(QPainter& p, const QRectF& r, const QColor& colour);

// Bold words sized to fit `r`, outlined in dark so they read on any colour.
void drawFittedWords(QPainter& p, const QRectF& r, const QString& text, const QColor& colour = Qt::white,
                     int flags = Qt::AlignCenter);

// A framed display panel filling `rect`: a dark gradient with a gold (or, when `quiet`,
// a silver) frame.
void drawPanel(QPainter& p, const QRectF& rect, bool quiet = false);
void drawPanel(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom, const QColor& frame);

// A glossy ball of `colour` with a white disc in its middle; returns the disc's radius.
double drawBall(QPainter& p, QPointF centre, double radius, const QColor& colour);

// A heading strip across the top of a display: gold words on a dark band.
void drawHeading(QPainter& p, const QRectF& band, const QString& words);

// The colour of the column of ball 1..75.
QColor ballColour(int number);
QChar ballLetter(int number);

}  // namespace vuvudi::artwork::kit
