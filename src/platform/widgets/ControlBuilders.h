#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <optional>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

// Small builders for the controls every window places: each makes the control inside
// `parent` at its place in twips and returns it (owned by `parent`).
namespace vuvudi {

// A picture stretched over its place, drawn by `draw(size)` at the control's size and
// known by `name`. `cursor`, when given, is the pointer shown over it.
template <class Draw>
Image* makeImage(QWidget* parent, double left, double top, double width, double height, const QString& name,
                 Draw draw, std::optional<Qt::CursorShape> cursor = std::nullopt) {
    auto* image = new Image(parent);
    Form::placeTwips(image, left, top, width, height);
    image->setStretch(true);
    image->setArtwork(QPixmap::fromImage(draw(image->size())), name);
    if (cursor) image->setCursor(*cursor);
    return image;
}

// The house button with its words on `colour`, with a pointing hand; known by `name`, or
// by its words when no name is given.
Image* makeButton(QWidget* parent, double left, double top, double width, double height, const QString& words,
                  const QColor& colour, const QString& name = {});

// An empty panel for other controls.
PictureBox* makePanel(QWidget* parent, double left, double top, double width, double height);

// Bold white Arial words, centred and wrapped.
Label* makeLabel(QWidget* parent, double left, double top, double width, double height,
                 const QString& caption, double points);

}  // namespace vuvudi
