#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

// Shared pieces of the installed pictures: the framed panel every display sits in and
// the bingo ball.
namespace vuvudi::artwork::kit {

// An opaque picture filled with the night colour, ready to paint on.
QImage blankPicture(QSize size);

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
