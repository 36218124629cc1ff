#include "platform/widgets/QtServices.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <system_error>

#include "platform/WebAddress.h"

namespace vuvudi {

void QtSound::play(const std::filesystem::path& file) {
    effect_.stop();
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
    effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    effect_.play();
}

bool QtPrinter::printPicture(const QImage& picture, QPoint topLeftTwips) {
    if (QPrinterInfo::defaultPrinter().isNull()) return false;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double dotsPerTwip = printer.resolution() / 1440.0;
    const QPointF at(topLeftTwips.x() * dotsPerTwip, topLeftTwips.y() * dotsPerTwip);
    // The picture is drawn at its size on screen: 96 pixels to the inch.
    const double scale = printer.resolution() / 96.0;
    painter.drawImage(QRectF(at, QSizeF(picture.width() * scale, picture.height() * scale)), picture);
    return painter.end();
}

void QtMessageBox::show(const QString& text, const QString& caption) {
    QMessageBox::information(nullptr, caption, text, QMessageBox::Ok);
}

bool QtMessageBox::askYesNo(const QString& text, const QString& caption) {
    return QMessageBox::question(nullptr, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool QtShell::open(const std::string& url) {
    if (!isWebAddress(url)) return false;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace vuvudi
