#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Pictures of the print options window.
namespace vuvudi::artwork {

QImage printOptionsBackground(QSize size);
// A step's panel: its heading lines along the top and, when given, small captions at
// places of their own (in pixels).
struct PanelCaption {
    QRectF place;
    QString words;
};
QImage printStepPanel(QSize size, const QStringList& heading, double headingHeight,
                      const QList<PanelCaption>& captions = {});
// A number tile; `ticked` draws the tick of the chosen tile over it.
QImage numberTile(int number, QSize size, bool ticked);

}  // namespace vuvudi::artwork
