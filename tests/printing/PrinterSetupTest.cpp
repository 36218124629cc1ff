#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/QtServices.h"
#include "printing/PrintPageLayout.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

const QSize kPage(PrintPageLayout::kPageWidth, PrintPageLayout::kPageHeight);

// Where the page lands on the sheet, in twips.
QRectF placedTwips(const QPrinter& printer) {
    const double dotsPerTwip = printer.resolution() / 1440.0;
    const QRectF dots =
        QtPrinter::pageTransform(printer, kPage).mapRect(QRectF(QPointF(0, 0), QSizeF(kPage)));
    return QRectF(dots.topLeft() / dotsPerTwip, dots.size() / dotsPerTwip);
}

bool inside(const QRectF& placed, const QRectF& printable) {
    return printable.adjusted(-1, -1, 1, 1).contains(placed);
}

// The real printer is asked for the page as the PDF is: 8.5 x 13 inches, upright, the
// whole sheet in the page's own coordinates, no margins, at the printer's resolution;
// the page goes on at its own size wherever the printer can print all of it.
TEST(PrinterSetup, EveryPrinterIsAskedForTheWholeCardPage) {
    test::TempFolder folder;
    std::vector<std::pair<std::string, std::unique_ptr<QPrinter>>> printers;
    printers.emplace_back(
        "PDF", QtPrinter::makePrinter(QPrinterInfo(),
                                      QString::fromStdString((folder.path() / "p.pdf").string()), kPage));
    const QPrinterInfo device = QPrinterInfo::defaultPrinter();
    if (!device.isNull())
        printers.emplace_back("default printer " + device.printerName().toStdString(),
                              QtPrinter::makePrinter(device, QString(), kPage));
    for (const auto& [name, printer] : printers) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(printer->fullPage());
        EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_EQ(printer->pageLayout().margins(QPageLayout::Point), QMarginsF(0, 0, 0, 0));
        EXPECT_EQ(printer->docName(), "Zavar Cards");
        const QRectF printable = QtPrinter::printableTwips(*printer);
        const QRectF placed = placedTwips(*printer);
        EXPECT_TRUE(inside(placed, printable)) << "never beyond what the printer can print";
        if (inside(QRectF(QPointF(0, 0), QSizeF(kPage)), printable))
            EXPECT_EQ(placed.toRect(), QRect(QPoint(0, 0), kPage));
        else
            EXPECT_NEAR(placed.width() / placed.height(), 8.5 / 13, 1e-6) << "shrunk, in proportion";
    }
    const QPrinter& pdf = *printers[0].second;
    EXPECT_EQ(pdf.pageLayout().fullRect(QPageLayout::Inch), QRectF(0, 0, 8.5, 13));
    EXPECT_EQ(QtPrinter::printableTwips(pdf), QRectF(0, 0, 12240, 18720));
}

// Whatever the printer had been set to, it is asked for the card page upright, the whole
// sheet, no margins; on the page's 8.5 x 13 inch paper when it takes it, and on its own
// paper, as it names it, when not (no printer is needed: a PDF printer stands in for the
// one described).
TEST(PrinterSetup, APrinterGetsTheCardPagesPaperWhenItTakesItAndKeepsItsOwnOtherwise) {
    const PaperSize letter{612, 792}, a4{595, 842};
    const QRectF cardPaper(0, 0, 612, 936);
    // The own papers as printers report them: a standard size, and one under the
    // printer's own name, which a page size made from its points alone would lose.
    const QPageSize ownLetter(QPageSize::Letter);
    const QPageSize ownA4(QSizeF(595, 842), QPageSize::Point, "A4 (210 x 297 mm)");
    const struct {
        const char* printer;
        PrinterPapers papers;
        QPageSize ownPaper;
        QRectF sheet;  // in points
    } cases[] = {
        {"Letter only", {{letter}, false, {}, {}, letter}, ownLetter, QRectF(0, 0, 612, 792)},
        {"A4 and Letter, A4 its own", {{a4, letter}, false, {}, {}, a4}, ownA4, QRectF(0, 0, 595, 842)},
        {"A4 and Letter, A4 its own, no page size given",
         {{a4, letter}, false, {}, {}, a4},
         QPageSize(),
         QRectF(0, 0, 595, 842)},
        {"lists 8.5 x 13", {{letter, {612, 936}}, false, {}, {}, letter}, ownLetter, cardPaper},
        {"takes custom sizes", {{letter}, true, {72, 72}, {612, 1008}, letter}, ownLetter, cardPaper},
    };
    test::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((folder.path() / "p.pdf").string()));
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                          QMarginsF(36, 36, 36, 36), QPageLayout::Point));
        printer.setFullPage(false);
        QtPrinter::askForPage(printer, c.papers, kPage, c.ownPaper);
        EXPECT_TRUE(printer.fullPage());
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(0, 0, 0, 0));
        EXPECT_EQ(printer.pageLayout().fullRect(QPageLayout::Point), c.sheet);
        const QPageSize paper = printer.pageLayout().pageSize();
        if (c.sheet != cardPaper && c.ownPaper.isValid())
            EXPECT_TRUE(paper == c.ownPaper)
                << "ends on " << paper.name().toStdString() << " (" << paper.key().toStdString() << ")";
    }
}

// A printer that cannot take the paper, and prints only inside margins of its own: the
// page is shrunk into the corner of what it can print, keeping its proportions.
TEST(PrinterSetup, APrinterWithLessRoomGetsThePageShrunkIntoItsPrintableArea) {
    test::TempFolder folder;
    const auto printer = QtPrinter::makePrinter(
        QPrinterInfo(), QString::fromStdString((folder.path() / "p.pdf").string()), kPage);
    // Letter paper, a quarter inch all round that the printer cannot print.
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0), QPageLayout::Point, QMarginsF(18, 18, 18, 18)));
    printer->setFullPage(true);
    ASSERT_EQ(QtPrinter::printableTwips(*printer), QRectF(360, 360, 12240 - 720, 15840 - 720));
    const QRectF placed = placedTwips(*printer);
    EXPECT_NEAR(placed.left(), 360, 1);
    EXPECT_NEAR(placed.top(), 360, 1);
    EXPECT_NEAR(placed.height(), 15840 - 720, 1);
    EXPECT_NEAR(placed.width(), (15840 - 720) * 8.5 / 13, 1);
}

}  // namespace
}  // namespace vuvudi
