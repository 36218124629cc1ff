#pragma once

#include <QImage>
#include <QSize>

// The pictures of the card tracker window.
namespace vuvudi::artwork {

// White, with the dark blue left panel that carries the two numbered instructions.
QImage trackerBackground(QSize size);
QImage checkCardButton(QSize size);
// The two verdict banners: green with Winner!, red with Not A Good Zavar.
QImage winnerBanner(QSize size);
QImage notAGoodZavarBanner(QSize size);

}  // namespace vuvudi::artwork
