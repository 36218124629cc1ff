#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

namespace vuvudi {

// A line drawn over the card from one point to another (in twips of the frame it lies
// on). It covers its whole parent and lets every click through to the cells below.
class OverlayLine : public QWidget {
    Q_OBJECT
public:
    OverlayLine(QWidget* parent, QPointF fromTwips, QPointF toTwips, const QColor& colour, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF from_, to_;
    QColor colour_;
    int width_;
};

}  // namespace vuvudi
