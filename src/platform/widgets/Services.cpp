/*
 * Bundles the collaborators each window receives, and prints a screen picture as one page through
 * the subclass's printPage.
 */
#include "platform/widgets/Services.h"

#include <QPainter>
#include <QtMath>

#include "platform/widgets/Forms.h"

namespace vuvudi {

Services::Services(ProgramFolder& folder_, Random& random_, Sound& sound_, Printer& printer_,
                   MessageBox& messages_, Shell& shell_)
    : folder(folder_),
      random(random_),
      sound(sound_),
      printer(printer_),
      messages(messages_),
      shell(shell_),
      forms_(std::make_unique<Forms>(*this)) {}

Services::~Services() = default;

// A window's picture on a scaled screen has more pixels than its size on screen.
Printer::Outcome Printer::printPicture(const QImage& picture, QPoint topLeftTwips) {
    // At 15 twips per logical pixel, a 200 by 100 image at scale 2 is 1500 by 750 twips. Placed at
    // (300, 600), it needs a page of 1800 by 1350.
    const QSizeF twips = picture.deviceIndependentSize() * 15.0;
    const QSize size(topLeftTwips.x() + qCeil(twips.width()), topLeftTwips.y() + qCeil(twips.height()));
    return printPage(size,
                     [&](QPainter& painter) { painter.drawImage(QRectF(topLeftTwips, twips), picture); });
}

}  // namespace vuvudi
