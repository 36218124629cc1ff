/*
 * Builds buttons, panels and labels at a place given in twips. Each control is created with
 * `parent`, and each builder returns it once it has been placed and set up.
 */
#include "platform/widgets/ControlBuilders.h"

#include "artwork/Artwork.h"

namespace vuvudi {

Image* makeButton(QWidget* parent, double left, double top, double width, double height, const QString& words,
                  const QColor& colour, const QString& name) {
    // The drawing lambda captures `words` and `colour` by reference. makeImage calls it before
    // returning, so both are still alive when it runs.
    return makeImage(
        parent, left, top, width, height, name.isEmpty() ? words : name,
        [&](QSize s) { return artwork::button(words, s, colour); }, Qt::PointingHandCursor);
}

PictureBox* makePanel(QWidget* parent, double left, double top, double width, double height) {
    auto* box = new PictureBox(parent);
    Form::placeTwips(box, left, top, width, height);
    return box;
}

Label* makeLabel(QWidget* parent, double left, double top, double width, double height,
                 const QString& caption, double points) {
    auto* label = new Label(parent, caption);
    Form::placeTwips(label, left, top, width, height);
    // The size is given in points, and the label's text is bold.
    label->setFont(vbFont("Arial", points, true));
    label->setForeColor(Qt::white);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace vuvudi
