#include "platform/widgets/Services.h"

#include <QPainter>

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

bool Printer::printPicture(const QImage& picture, QPoint topLeftTwips) {
    const QSize size(topLeftTwips.x() + picture.width() * 15, topLeftTwips.y() + picture.height() * 15);
    return printPage(size, [&](QPainter& painter) {
               painter.drawImage(QRectF(topLeftTwips, QSizeF(picture.width() * 15.0, picture.height() * 15.0)),
                                 picture);
           }) == Outcome::Printed;
}

}  // namespace vuvudi
