#pragma once

#include <QImage>
#include <QSize>

// The pictures of the start, help and about windows.
namespace vuvudi::artwork {

QImage welcomeBackground(QSize size);
QImage welcomePanel(QSize size);
// The two game choices of the start window, with the board each game plays on.
QImage gameChoice75(QSize size);
QImage gameChoice90(QSize size);

QImage helpBackground(QSize size);
QImage helpHeader(QSize size);
QImage goBackButton(QSize size);

QImage aboutBackground(QSize size);
QImage versionBadge(QSize size);
QImage exitCross(QSize size);

}  // namespace vuvudi::artwork
