#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <memory>

#include "cards/CardTestSupport.h"
#include "cards/PrintPatternV5.h"
#include "patterns/PatternCatalogue.h"
#include "platform/widgets/QtServices.h"
#include "printing/PrintShading.h"
#include "printing/PrintingTestSupport.h"
#include "printing/ZavarPrintOptions.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

// The real Qt printer code, printing into one PDF file.
struct PdfPrinting {
    test::InstalledProgramFolder installed;
    test::ScriptedRandom random;
    test::RecordingSound sound;
    QString pdf = QString::fromStdString((installed.path() / "pages.pdf").string());
    QtPrinter printer{pdf};
    test::RecordingMessageBox messages;
    test::RecordingShell shell;
    std::unique_ptr<Services> services =
        std::make_unique<Services>(installed.folder(), random, sound, printer, messages, shell);
    ~PdfPrinting() {
        services.reset();
        test::processEvents();
    }
};

// The pages of a PDF file as pictures at 72 dots to the inch, read back by pdftoppm.
std::vector<QImage> rasterize(const QString& pdf) {
    const QString prefix = pdf + "-page";
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "72", "-png", pdf, prefix});
    EXPECT_TRUE(pdftoppm.waitForFinished(60000));
    EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    std::vector<QImage> pages;
    const QFileInfo info(prefix);
    for (const QString& name :
         QDir(info.path()).entryList({info.fileName() + "-*.png"}, QDir::Files, QDir::Name))
        pages.emplace_back(info.path() + "/" + name);
    return pages;
}

// Two pages of a built-in game and one of a custom pattern, printed for real: each page
// at its own size, every blocked cell dark and every pattern cell white on all six cards.
TEST(PrintedPdf, PagesShowThePatternsCellsWhiteAndEveryOtherCellDark) {
    PdfPrinting p;
    p.random.script(test::spreadValues(40099));
    p.installed.temp().write("CustomGames/GameList.txt", "Zig\r\n");
    const CellSet zig = CellSet::parse("0, 6, 12, 18, 24");
    p.installed.temp().write("CustomGames/Zig.txt", test::patternFile(zig));

    Forms& forms = p.services->forms();
    PrintPatternV5& generator = forms.get<PrintPatternV5>();
    generator.GameList->setListIndex(generator.GameList->findExact("Big Diamond Game"));
    generator.PrintOutCardButton_Click();
    ZavarPrintOptions& options = *forms.find<ZavarPrintOptions>();
    options.Card_Click(2);
    options.STARTPrintingButton_Click();
    generator.GameList->setListIndex(generator.GameList->findExact("Zig"));
    options.Card_Click(1);
    options.STARTPrintingButton_Click();
    ASSERT_TRUE(p.printer.finish());
    EXPECT_TRUE(p.messages.shown.size() <= 1u);  // only the new card folder's notice

    const std::vector<QImage> pages = rasterize(p.pdf);
    ASSERT_EQ(pages.size(), 3u);
    const CellSet expected[3] = {PatternCatalogue::byName("Big Diamond Game")->printOpen,
                                 PatternCatalogue::byName("Big Diamond Game")->printOpen, zig};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        ASSERT_EQ(pages[page].size(), QSize(612, 936));  // 8.5 x 13 inches, not scaled to fit
        for (int k = 1; k <= 6; ++k)
            for (int column = 0; column < 5; ++column)
                for (int row = 1; row <= 5; ++row) {
                    const TwipsRect r = PrintPageLayout::cell(k, column, row);
                    const QRgb ground = pages[page].pixel((r.left + 60) / 20, (r.top + 80) / 20);
                    if (expected[page].contains(cellIndex(column, row - 1)))
                        EXPECT_TRUE(test::isPaper(ground)) << k << " " << column << " " << row;
                    else
                        EXPECT_TRUE(test::isDark(ground)) << k << " " << column << " " << row;
                }
    }
}

}  // namespace
}  // namespace vuvudi
