#pragma once

#include <QFont>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTransform>
#include <memory>

#include "platform/PaperChoice.h"
#include "platform/widgets/Services.h"

namespace vuvudi {

// The services the program runs with.

// Plays through the sound module beside the executable, loaded at the first number
// spoken (see platform/sound/SoundModule.h). Without the module the program is silent.
class QtSound final : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void play(const std::filesystem::path& file) override;

private:
    bool load();
    QLibrary module_;
    bool tried_ = false;
    void* player_ = nullptr;
    void (*play_)(void*, const char*) = nullptr;
    void (*stop_)(void*) = nullptr;
    void (*destroy_)(void*) = nullptr;
};

// The system's default printer, or, for checking printed pages, one PDF file that
// gathers every page printed until finish(). Both are asked for the page the same way
// and drawn on the same way.
class QtPrinter final : public Printer {
public:
    QtPrinter();
    explicit QtPrinter(const QString& pdfFile);
    ~QtPrinter() override;
    bool hasDefaultPrinter() override;
    Outcome printPage(QSize pageTwips, const PageDrawing& draw) override;
    // Ends the PDF file; false when it could not be written.
    bool finish();

    // The printer `device` (or, when `pdfFile` is given, that PDF file) at its own
    // resolution, asked for a page of `pageTwips` (see askForPage).
    static std::unique_ptr<QPrinter> makePrinter(const QPrinterInfo& device, const QString& pdfFile,
                                                 QSize pageTwips);
    // The papers the printer `device` says it takes.
    static PrinterPapers papersOf(const QPrinterInfo& device);
    // Asks `printer`, which takes `papers`, for a page of `pageTwips`: upright, the whole
    // sheet in the page's own coordinates, no margins, on the paper paperFor() chooses;
    // the printer's own paper is `ownPaper` when it is given.
    static void askForPage(QPrinter& printer, const PrinterPapers& papers, QSize pageTwips,
                           const QPageSize& ownPaper = QPageSize());
    // The part of the sheet the printer can print, in twips from the sheet's corner.
    static QRectF printableTwips(const QPrinter& printer);
    // From the page's twips to the printer's dots: the page at its own size, or scaled
    // down to fit what the printer can print (see PagePlacement).
    static QTransform pageTransform(const QPrinter& printer, QSize pageTwips);

private:
    QString pdfFile_;
    std::unique_ptr<QPrinter> pdf_;
    std::unique_ptr<QPainter> pdfPainter_;
    bool pdfFailed_ = false;
};

// A box is at least as wide as its whole title, as a window manager draws it.
class QtMessageBox final : public MessageBox {
public:
    // Beside the title a window manager draws the window's icon and its minimise,
    // maximise and close buttons: room for four of them, 40 pixels each as the widest
    // common title bars draw them, and the bar's two ends.
    static constexpr int kTitleBarRoom = 4 * 40 + 2 * 8;
    // The font a window manager writes the title in: the platform's title-bar font,
    // bold as most draw it.
    static QFont titleFont();

    void show(const QString& text, const QString& caption) override;
    bool askYesNo(const QString& text, const QString& caption) override;
};

class QtShell final : public Shell {
public:
    bool open(const std::string& url) override;
};

}  // namespace vuvudi
