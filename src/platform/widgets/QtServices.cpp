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

namespace {

// Twips are 1/1440 inch whatever the device: the painter's unit becomes the twip.
void drawInTwips(QPainter& painter, QPrinter& printer, const Printer::PageDrawing& draw) {
    const double dotsPerTwip = printer.resolution() / 1440.0;
    painter.save();
    painter.scale(dotsPerTwip, dotsPerTwip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    painter.restore();
}

}  // namespace

QtPrinter::QtPrinter() = default;

QtPrinter::QtPrinter(const QString& pdfFile) : pdfFile_(pdfFile) {}

QtPrinter::~QtPrinter() { finish(); }

bool QtPrinter::hasDefaultPrinter() {
    return !pdfFile_.isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

Printer::Outcome QtPrinter::printPage(QSize pageTwips, const PageDrawing& draw) {
    if (!pdfFile_.isEmpty()) {
        if (pdfFailed_) return Outcome::Failed;
        if (!pdf_) {
            pdf_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            pdf_->setOutputFormat(QPrinter::PdfFormat);
            pdf_->setOutputFileName(pdfFile_);
            pdf_->setPageSize(QPageSize(QSizeF(pageTwips.width() / 1440.0, pageTwips.height() / 1440.0),
                                        QPageSize::Inch, QString(), QPageSize::ExactMatch));
            pdf_->setPageMargins(QMarginsF(0, 0, 0, 0));
            pdfPainter_ = std::make_unique<QPainter>();
            if (!pdfPainter_->begin(pdf_.get())) {
                pdfFailed_ = true;
                return Outcome::Failed;
            }
        } else if (!pdf_->newPage()) {
            return Outcome::Failed;
        }
        drawInTwips(*pdfPainter_, *pdf_, draw);
        return Outcome::Printed;
    }

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return Outcome::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName("Zavar Cards");
    QPainter painter;
    if (!painter.begin(&printer)) return Outcome::Failed;
    drawInTwips(painter, printer, draw);
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error ? Outcome::Printed : Outcome::Failed;
}

bool QtPrinter::finish() {
    if (!pdfPainter_) return !pdfFailed_;
    const bool ended = !pdfPainter_->isActive() || pdfPainter_->end();
    pdfPainter_.reset();
    pdf_.reset();
    return ended && !pdfFailed_;
}

namespace {

// A message often names what came from a file or a typed box: it is shown as the text
// it is, never read as markup (which could load pictures or offer links).
QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& text, const QString& caption,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault) {
    QMessageBox box(icon, caption, text, buttons);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(byDefault);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtMessageBox::show(const QString& text, const QString& caption) {
    ask(QMessageBox::Information, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBox::askYesNo(const QString& text, const QString& caption) {
    return ask(QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool QtShell::open(const std::string& url) {
    if (!isWebAddress(url)) return false;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace vuvudi
