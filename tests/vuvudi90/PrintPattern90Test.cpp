#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <filesystem>
#include <set>

#include "platform/widgets/PrintPage.h"
#include "vuvudi90/Board90Support.h"
#include "vuvudi90/PrintPattern90.h"

namespace vuvudi {
namespace {

using test::shownOf;

struct PrintSheets : ::testing::Test {
    PrintSheets() : p(t.forms().get<PrintPattern90>()) {}
    test::TestServices t;
    PrintPattern90& p;
};

TEST_F(PrintSheets, OpensWithItsBackgroundButtonsAndNoSheet) {
    EXPECT_EQ(p.windowTitle(), "Print A Zavar Pattern ");
    EXPECT_TRUE(shownOf(p.Zavar90Card).empty());
    EXPECT_EQ(p.deck.CardList.size(), 30u);
    EXPECT_TRUE(p.backgroundPath().endsWith("90NumberPrintBack2.jpg"));
    for (Image* button : {p.GenerateCardButton, p.PrintOutCardButton, p.ExitButton})
        EXPECT_TRUE(Form::shown(button));
}

TEST_F(PrintSheets, ThirtyDealsShowThirtyDifferentSheets) {
    t.random.script({0.42, 0.07, 0.88, 0.31, 0.64});
    std::set<int> dealt;
    for (int d = 0; d < 30; ++d) {
        p.GenerateCardButton_Click();
        const auto shown = shownOf(p.Zavar90Card);
        ASSERT_EQ(shown.size(), 1u);
        dealt.insert(shown[0]);
    }
    EXPECT_EQ(dealt.size(), 30u);
    p.GenerateCardButton_Click();
    EXPECT_EQ(shownOf(p.Zavar90Card).size(), 1u);
    EXPECT_EQ(p.deck.CardList.size(), 29u);
}

// The page holds the dealt sheet at its top left on the plain background, without
// buttons; afterwards the window looks as before and the deal goes on.
TEST_F(PrintSheets, PrintsTheSheetAloneAndComesBack) {
    p.Show();
    p.GenerateCardButton_Click();
    const int sheet = shownOf(p.Zavar90Card)[0];
    const QSize normal = p.size();
    const QImage drawn = p.Zavar90Card[sheet]->pixmap().toImage();
    p.PrintOutCardButton_Click();
    ASSERT_EQ(t.printer.pages.size(), 1u);
    const QImage& page = t.printer.pages[0];
    EXPECT_LT(page.width(), normal.width());
    EXPECT_GE(page.width(), drawn.width());
    EXPECT_GE(page.height(), drawn.height());
    EXPECT_EQ(page.pixelColor(drawn.width() / 2, drawn.height() / 20),
              drawn.pixelColor(drawn.width() / 2, drawn.height() / 20));
    EXPECT_EQ(page.pixelColor(page.width() - 2, page.height() - 2), QColor(Qt::white));  // plain background
    EXPECT_EQ(p.size(), normal);
    for (Image* button : {p.GenerateCardButton, p.PrintOutCardButton, p.ExitButton})
        EXPECT_TRUE(Form::shown(button));
    EXPECT_EQ(shownOf(p.Zavar90Card), std::vector<int>{sheet});
    EXPECT_NEAR(Form::twipsLeft(p.Zavar90Card[sheet]), 3120, 14);
    EXPECT_FALSE(p.backgroundPath().isEmpty());
    EXPECT_EQ(p.deck.CardList.size(), 29u);
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(PrintSheets, BeforeTheFirstDealTheBlankPageIsPrinted) {
    p.PrintOutCardButton_Click();
    ASSERT_EQ(t.printer.pages.size(), 1u);
    const QImage page = t.printer.pages[0].convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < page.height(); y += 7)
        for (int x = 0; x < page.width(); x += 7)
            ASSERT_EQ(page.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST_F(PrintSheets, WithoutAPrinterAClearMessageAndTheNormalLayout) {
    t.printer.hasPrinter = false;
    p.GenerateCardButton_Click();
    const QSize normal = p.size();
    p.PrintOutCardButton_Click();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.captions[0], "Zelpo Zavar Vuvudi");
    EXPECT_TRUE(t.messages.shown[0].contains("printer"));
    EXPECT_EQ(p.size(), normal);
    EXPECT_TRUE(Form::shown(p.PrintOutCardButton));
    EXPECT_EQ(shownOf(p.Zavar90Card).size(), 1u);
    EXPECT_EQ(p.deck.CardList.size(), 29u);
}

TEST(PrintSheetsBackground, AMissingBackgroundShowsThePlainWindow) {
    test::TestServices t;
    std::filesystem::remove(t.installed.path() / "ResourceFiles/ColorGreySettings/90NumberPrintBack2.jpg");
    PrintPattern90& p = t.forms().get<PrintPattern90>();
    EXPECT_TRUE(p.backgroundPath().isEmpty());
    p.PickACard();
    p.PrintOutCardButton_Click();
    EXPECT_TRUE(p.backgroundPath().isEmpty());
    EXPECT_FALSE(p.grab().isNull());
}

// The page goes through the same drawing as the default printer, here into a PDF file,
// which is read back as pixels: the sheet's ink lies at the page's top left.
TEST(PrintSheetsPdf, ThePrintedPageHoldsTheSheetAtItsTopLeft) {
    if (QProcess::execute("pdftoppm", {"-v"}) < 0) GTEST_SKIP() << "pdftoppm is not installed";
    test::TestServices t;
    PrintPattern90& p = t.forms().get<PrintPattern90>();
    p.PickACard();
    p.PrintOutCardButton_Click();
    ASSERT_EQ(t.printer.pages.size(), 1u);
    const QImage page = t.printer.pages[0];
    test::TempFolder folder;
    const QString pdf = QString::fromStdString((folder.path() / "sheet.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setFullPage(true);
    ASSERT_TRUE(printPictureOn(printer, page, QPoint(0, 0)));
    const QString prefix = QString::fromStdString((folder.path() / "page").string());
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, prefix}), 0);
    QImage png(prefix + ".png");
    ASSERT_FALSE(png.isNull());
    // At 96 dpi the page's pixels match the screen's: dark ink of the title and the
    // ticket lines inside the sheet's place, white paper outside it.
    auto darkIn = [&](QRect r) {
        r = r.intersected(png.rect());
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) dark += qGray(png.pixel(x, y)) < 100;
        return dark;
    };
    EXPECT_GT(darkIn(QRect(0, 0, page.width(), page.height())), 2000);
    ASSERT_GT(png.height(), page.height() + 100);
    EXPECT_EQ(darkIn(QRect(page.width() + 2, 0, 100, page.height())), 0);
    EXPECT_EQ(darkIn(QRect(0, page.height() + 2, page.width(), 100)), 0);
}

}  // namespace
}  // namespace vuvudi
