#include "platform/widgets/QtServices.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <cstdio>
#include <system_error>

#include "platform/ProgramFolder.h"
#include "platform/WebAddress.h"

namespace vuvudi {

QtSound::QtSound() = default;

QtSound::~QtSound() {
    if (player_) destroy_(player_);
}

bool QtSound::load() {
    if (tried_) return player_ != nullptr;
    tried_ = true;
    module_.setFileName(QString::fromStdString((executableFolder() / "libvuvudi_sound.so").string()));
    using Create = void* (*)();
    const auto create = reinterpret_cast<Create>(module_.resolve("vuvudiSoundCreate"));
    play_ = reinterpret_cast<void (*)(void*, const char*)>(module_.resolve("vuvudiSoundPlay"));
    stop_ = reinterpret_cast<void (*)(void*)>(module_.resolve("vuvudiSoundStop"));
    destroy_ = reinterpret_cast<void (*)(void*)>(module_.resolve("vuvudiSoundDestroy"));
    if (!create || !play_ || !stop_ || !destroy_) {
        std::fprintf(stderr, "vuvudi: the numbers cannot be spoken: %s\n",
                     qPrintable(module_.errorString()));
        return false;
    }
    player_ = create();
    return player_ != nullptr;
}

void QtSound::play(const std::filesystem::path& file) {
    if (player_) stop_(player_);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
    if (load()) play_(player_, file.c_str());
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
