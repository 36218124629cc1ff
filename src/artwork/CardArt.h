#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The pictures of the card generator and its two warning windows.
namespace vuvudi::artwork {

QImage cardGeneratorBackground(QSize size);
// A preview card without its numbers: white card, grid and tinted letter band.
QImage previewCardFace(QSize size);
// The title banner of a built-in game, and the banner behind a custom game's name.
QImage gameTitleBanner(const QString& gameName, QSize size);
QImage customNameBanner(QSize size);

QImage deleteCardsWarningBackground(QSize size);
QImage cardLimitWarningBackground(QSize size);

}  // namespace vuvudi::artwork
