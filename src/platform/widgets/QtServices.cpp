/*
 * Implements the sound, printer, message box and shell services on Qt. Sound resolves four entry
 * points of a shared library on the first play and remembers the outcome. The printer either opens
 * the default printer afresh for each page or keeps one PDF painter open across pages until
 * finish. Both paths set the page up with askForPage and draw through pageTransform. Message boxes
 * show plain text, widened to fit their caption, and the shell opens only what isWebAddress
 * accepts.
 */
#include "platform/widgets/QtServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpacerItem>
#include <QUrl>
#include <cstdio>
#include <system_error>

#include "platform/PagePlacement.h"
#include "platform/ProgramFolder.h"
#include "platform/WebAddress.h"

namespace vuvudi {

QtSound::QtSound() = default;

QtSound::~QtSound() {
    // A player exists only when all four functions resolved, so destroy_ is set whenever this
    // runs.
    if (player_) destroy_(player_);
}

bool QtSound::load() {
    // Only one attempt is made: a missing module prints one message and later plays stay silent
    // without trying again.
    if (tried_) return player_ != nullptr;
    tried_ = true;
    module_.setFileName(QString::fromStdString((executableFolder() / "libvuvudi_sound.so").string()));
    using Create = void* (*)();
    const auto create = reinterpret_cast<Create>(module_.resolve("vuvudiSoundCreate"));
    play_ = reinterpret_cast<void (*)(void*, const char*)>(module_.resolve("vuvudiSoundPlay"));
    stop_ = reinterpret_cast<void (*)(void*)>(module_.resolve("vuvudiSoundStop"));
    destroy_ = reinterpret_cast<void (*)(void*)>(module_.resolve("vuvudiSoundDestroy"));
    // All four entry points must resolve; otherwise player_ stays null and play does nothing.
    if (!create || !play_ || !stop_ || !destroy_) {
        std::fprintf(stderr, "vuvudi: the numbers cannot be spoken: %s\n",
                     qPrintable(module_.errorString()));
        return false;
    }
    player_ = create();
    return player_ != nullptr;
}

void QtSound::play(const std::filesystem::path& file) {
    // The current sound stops even when the new file turns out to be missing, so a bad file still
    // silences what was playing.
    if (player_) stop_(player_);
    std::error_code ec;
    // The error_code overload keeps an unreadable path from throwing; an empty path or anything
    // but a regular file plays nothing.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
    if (load()) play_(player_, file.c_str());
}

namespace {

PaperSize inPoints(const QPageSize& paper) {
    // An invalid page size gives a default-constructed PaperSize.
    if (!paper.isValid()) return {};
    const QSizeF size = paper.size(QPageSize::Point);
    return {size.width(), size.height()};
}

}  // namespace

std::unique_ptr<QPrinter> QtPrinter::makePrinter(const QPrinterInfo& device, const QString& pdfFile,
                                                 QSize pageTwips) {
    // A PDF target ignores `device` and builds a printer with no device of its own.
    auto printer = pdfFile.isEmpty() ? std::make_unique<QPrinter>(device, QPrinter::HighResolution)
                                     : std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!pdfFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
    }
    printer->setDocName("Zavar Cards");
    // A real printer offers its own papers and its default size; a PDF accepts any size and has no
    // paper of its own.
    if (pdfFile.isEmpty())
        askForPage(*printer, papersOf(device), pageTwips, device.defaultPageSize());
    else
        askForPage(*printer, PrinterPapers::anySize(), pageTwips);
    return printer;
}

PrinterPapers QtPrinter::papersOf(const QPrinterInfo& device) {
    PrinterPapers papers;
    for (const QPageSize& own : device.supportedPageSizes()) papers.sizes.push_back(inPoints(own));
    papers.customSizes = device.supportsCustomPageSizes();
    papers.leastCustom = inPoints(device.minimumPhysicalPageSize());
    papers.mostCustom = inPoints(device.maximumPhysicalPageSize());
    papers.ownDefault = inPoints(device.defaultPageSize());
    return papers;
}

void QtPrinter::askForPage(QPrinter& printer, const PrinterPapers& papers, QSize pageTwips,
                           const QPageSize& ownPaper) {
    // Full page first: margins below the printer's least are then kept as asked.
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Portrait);
    // Twips divided by 20 give points: a page of 12240 by 15840 twips becomes 612 by 792 points.
    const PaperSize page{pageTwips.width() / 20.0, pageTwips.height() / 20.0};
    const PaperSize paper = paperFor(papers, page);
    // When paperFor returns the page's own size, the paper is set to exactly that size in inches
    // (twips divided by 1440).
    if (paper.width == page.width && paper.height == page.height)
        printer.setPageSize(QPageSize(QSizeF(pageTwips.width() / 1440.0, pageTwips.height() / 1440.0),
                                      QPageSize::Inch, QString(), QPageSize::ExactMatch));
    else if (ownPaper.isValid())
        printer.setPageSize(ownPaper);  // as the printer names it, so its driver knows it
    else  // whole points, which name a standard size again
        printer.setPageSize(
            QPageSize(QSizeF(paper.width, paper.height), QPageSize::Point, QString(), QPageSize::ExactMatch));
    // Margins are zeroed only after full-page mode is on, so the printer's own minimum is not
    // imposed on them.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

QRectF QtPrinter::printableTwips(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    // The layout's minimum margins are the sheet's unprintable edges; removing them leaves the
    // printable rectangle, which is then multiplied by 20 to get twips.
    const QRectF printable = sheet.marginsRemoved(layout.minimumMargins());
    return QRectF(printable.topLeft() * 20.0, printable.size() * 20.0);
}

QTransform QtPrinter::pageTransform(const QPrinter& printer, QSize pageTwips) {
    const QRectF printable = printableTwips(printer);
    const PagePlacement placement =
        PagePlacement::fit(pageTwips.width(), pageTwips.height(),
                           {printable.left(), printable.top(), printable.width(), printable.height()});
    // Twips are 1/1440 inch whatever the device.
    const double dotsPerTwip = printer.resolution() / 1440.0;
    QTransform transform;
    // Each call composes on the page side, so a page point is first scaled by placement.scale,
    // then shifted by the placement offset in twips, then turned into dots. At 600 dpi with scale
    // 1 and no offset, a point 1440 twips in lands 600 dots in.
    transform.scale(dotsPerTwip, dotsPerTwip);
    transform.translate(placement.left, placement.top);
    transform.scale(placement.scale, placement.scale);
    return transform;
}

namespace {

void drawPage(QPainter& painter, const QPrinter& printer, QSize pageTwips, const Printer::PageDrawing& draw) {
    // save and restore keep this page's transform and render hints from carrying over to the next
    // page on the shared PDF painter.
    painter.save();
    painter.setTransform(QtPrinter::pageTransform(printer, pageTwips));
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
    // A PDF target counts as a printer even when the system has none.
    return !pdfFile_.isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

Printer::Outcome QtPrinter::printPage(QSize pageTwips, const PageDrawing& draw) {
    if (!pdfFile_.isEmpty()) {
        // Once the PDF painter has failed to begin, every later page fails without trying again.
        if (pdfFailed_) return Outcome::Failed;
        if (!pdf_) {
            // The PDF printer and its page setup come from the first page's size only; later pages
            // get a new page with no new size from this code.
            pdf_ = makePrinter(QPrinterInfo(), pdfFile_, pageTwips);
            pdfPainter_ = std::make_unique<QPainter>();
            if (!pdfPainter_->begin(pdf_.get())) {
                pdfFailed_ = true;
                return Outcome::Failed;
            }
        } else if (!pdf_->newPage()) {
            return Outcome::Failed;
        }
        drawPage(*pdfPainter_, *pdf_, pageTwips, draw);
        return Outcome::Printed;
    }

    // Each page on a real printer goes to a printer object of its own, built and ended within this
    // call.
    const QPrinterInfo device = QPrinterInfo::defaultPrinter();
    if (device.isNull()) return Outcome::NoPrinter;
    const auto printer = makePrinter(device, QString(), pageTwips);
    QPainter painter;
    if (!painter.begin(printer.get())) return Outcome::Failed;
    drawPage(painter, *printer, pageTwips, draw);
    const bool ended = painter.end();
    // The page counts as printed only when the painter ended and the printer reports no error.
    return ended && printer->printerState() != QPrinter::Error ? Outcome::Printed : Outcome::Failed;
}

bool QtPrinter::finish() {
    if (!pdfPainter_) return !pdfFailed_;
    // A painter that is no longer active counts as ended.
    const bool ended = !pdfPainter_->isActive() || pdfPainter_->end();
    // The painter is released before the printer it draws on.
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
    // The box sizes itself from its layout's least width when shown: a space across the
    // buttons' row, as wide as the title bar needs, widens a narrow box and leaves a
    // wider one as it is.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titleBar =
            QFontMetrics(QtMessageBox::titleFont()).horizontalAdvance(caption) + QtMessageBox::kTitleBarRoom;
        grid->addItem(new QSpacerItem(titleBar, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount() - 1, 0, 1, grid->columnCount());
    }
    // exec returns the standard button that was clicked, which the cast turns back into its enum.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QFont QtMessageBox::titleFont() {
    // The font Qt keeps for the "QTitleBar" class name, made bold.
    QFont font = QApplication::font("QTitleBar");
    font.setBold(true);
    return font;
}

void QtMessageBox::show(const QString& text, const QString& caption) {
    ask(QMessageBox::Information, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBox::askYesNo(const QString& text, const QString& caption) {
    // No is the default button, so pressing Enter declines.
    return ask(QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool QtShell::open(const std::string& url) {
    // Anything isWebAddress rejects never reaches the desktop opener, and the address is parsed in
    // strict mode.
    if (!isWebAddress(url)) return false;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace vuvudi
