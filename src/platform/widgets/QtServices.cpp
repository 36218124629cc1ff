#include "platform/widgets/QtServices.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <system_error>

#include "platform/WebAddress.h"
#include "platform/widgets/PrintPage.h"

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
    return printPictureOn(printer, picture, topLeftTwips);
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
