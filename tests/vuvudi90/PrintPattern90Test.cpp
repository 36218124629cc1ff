/*
 * Tests PrintPattern90, the window that deals one of the 30 sheets from its SheetDeck90 and prints
 * it. Most tests use the PrintSheets fixture, whose TestServices record printed pages and message
 * boxes: dealing, printing the shown sheet alone on a white page and restoring the window, the
 * blank page before any deal, and the messages for a missing printer and for a refused page. One
 * test removes the background picture; the PDF test builds real Services with a QtPrinter and
 * reads the page back with pdftoppm to check its size and its six tickets.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <set>

#include "artwork/Board90Art.h"
#include "platform/widgets/QtServices.h"
#include "vuvudi90/Board90Support.h"
#include "vuvudi90/PrintPattern90.h"

namespace vuvudi {
namespace {

using test::shownOf;

// The window is loaded through t.forms() when the fixture is built, so its deck is already loaded
// with 30 sheets.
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
    // After 30 deals the deck is empty; the 31st deal refills it and deals again, leaving 29.
    t.random.script({0.42, 0.07, 0.88, 0.31, 0.64});
    std::set<int> dealt;
    for (int d = 0; d < 30; ++d) {
        p.GenerateCardButton_Click();
        // Exactly one sheet image shows after each deal, and its index is the sheet dealt.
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
    // Shown, so the window's size and the sheet's pixels are those of a laid-out window.
    p.Show();
    p.GenerateCardButton_Click();
    const int sheet = shownOf(p.Zavar90Card)[0];
    const QSize normal = p.size();
    // The sheet's own pixels before printing, to find them again on the page.
    const QImage drawn = p.Zavar90Card[sheet]->pixmap().toImage();
    p.PrintOutCardButton_Click();
    ASSERT_EQ(t.printer.pages.size(), 1u);
    const QImage& page = t.printer.pages[0];
    // The page is narrower than the window yet holds the whole sheet.
    EXPECT_LT(page.width(), normal.width());
    EXPECT_GE(page.width(), drawn.width());
    EXPECT_GE(page.height(), drawn.height());
    // A point near the top middle of the sheet has the same colour on the page, so the sheet lies
    // at the page's top left at its own size.
    EXPECT_EQ(page.pixelColor(drawn.width() / 2, drawn.height() / 20),
              drawn.pixelColor(drawn.width() / 2, drawn.height() / 20));
    EXPECT_EQ(page.pixelColor(page.width() - 2, page.height() - 2), QColor(Qt::white));  // plain background
    // After the print the window is back at its size with its buttons, the same sheet at about
    // 3120 twips from the left and its background; nothing is dealt and no message is shown.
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
    // Converted to RGB32, so the comparison with opaque white does not depend on the page's
    // format; every seventh pixel each way is checked.
    const QImage page = t.printer.pages[0].convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < page.height(); y += 7)
        for (int x = 0; x < page.width(); x += 7)
            ASSERT_EQ(page.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST_F(PrintSheets, WithoutAPrinterAClearMessageAndTheNormalLayout) {
    // The recording printer reports that there is no printer.
    t.printer.hasPrinter = false;
    p.GenerateCardButton_Click();
    const QSize normal = p.size();
    p.PrintOutCardButton_Click();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    // One message, with the window's caption and kNoPrinter, and the window keeps its normal
    // layout and its sheet.
    EXPECT_EQ(t.messages.captions[0], "Zelpo Zavar Vuvudi");
    EXPECT_EQ(t.messages.shown[0], PrintPattern90::kNoPrinter);
    EXPECT_EQ(p.size(), normal);
    EXPECT_TRUE(Form::shown(p.PrintOutCardButton));
    EXPECT_EQ(shownOf(p.Zavar90Card).size(), 1u);
    EXPECT_EQ(p.deck.CardList.size(), 29u);
}

// A printer that is there but refuses the job is no missing printer.
TEST_F(PrintSheets, APrinterThatRefusesThePageSaysThePrintFailed) {
    // With refusePage set the printer exists but fails the job, so the message is kPrintFailed and
    // not kNoPrinter.
    t.printer.refusePage = 1;
    p.GenerateCardButton_Click();
    const QSize normal = p.size();
    p.PrintOutCardButton_Click();
    EXPECT_EQ(t.messages.shown, std::vector<QString>{PrintPattern90::kPrintFailed});
    EXPECT_EQ(p.size(), normal);
    EXPECT_TRUE(Form::shown(p.ExitButton));
}

TEST(PrintSheetsBackground, AMissingBackgroundShowsThePlainWindow) {
    test::TestServices t;
    // The background is removed from the installed folder before the window loads, so
    // backgroundPath is empty from the start.
    std::filesystem::remove(t.installed.path() / "ResourceFiles/ColorGreySettings/90NumberPrintBack2.jpg");
    PrintPattern90& p = t.forms().get<PrintPattern90>();
    EXPECT_TRUE(p.backgroundPath().isEmpty());
    // A deal and a print without a background still leave a window that can be grabbed.
    p.PickACard();
    p.PrintOutCardButton_Click();
    EXPECT_TRUE(p.backgroundPath().isEmpty());
    EXPECT_FALSE(p.grab().isNull());
}

// The sheet through the real printer code into a PDF, read back at 96 dots to the inch:
// the page is the window's print layout at its size on screen whatever the screen's
// scale (this test runs again at QT_SCALE_FACTOR=2), with all six tickets on it.
TEST(PrintSheetsPdf, ThePageIsTheSheetAtItsSizeOnScreenWithEveryTicket) {
    // A negative result means pdftoppm could not be run, so the test is skipped rather than
    // failed.
    if (QProcess::execute("pdftoppm", {"-v"}) < 0) GTEST_SKIP() << "pdftoppm is not installed";
    test::InstalledProgramFolder installed;
    test::ScriptedRandom random;
    test::RecordingSound sound;
    const QString pdf = QString::fromStdString((installed.path() / "sheet.pdf").string());
    QtPrinter printer(pdf);
    test::RecordingMessageBox messages;
    test::RecordingShell shell;
    // Real Services around a QtPrinter that writes the PDF; sound, messages and shell are
    // recorders.
    auto services = std::make_unique<Services>(installed.folder(), random, sound, printer, messages, shell);
    PrintPattern90& p = services->forms().get<PrintPattern90>();
    p.Show();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
        // When the test runs again at scale 2 the window must really be at ratio 2, or the second
        // run would check nothing new.
        ASSERT_EQ(p.devicePixelRatioF(), 2.0);
    }
    p.PickACard();
    // The sheet's size in window units, from which artwork::cardSheet90Ticket places each ticket
    // on the page.
    const QSizeF sheet = p.Zavar90Card[shownOf(p.Zavar90Card)[0]]->size();
    p.PrintOutCardButton_Click();
    // The services are destroyed and pending events run before finish() completes the PDF.
    services.reset();
    test::processEvents();
    ASSERT_TRUE(printer.finish());
    EXPECT_TRUE(messages.shown.empty());

    const QString prefix = QString::fromStdString((installed.path() / "page").string());
    // Renders the PDF at 96 dots to the inch into one file, prefix + ".png"; the exit code must be
    // 0.
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, prefix}), 0);
    const QImage png(prefix + ".png");
    ASSERT_FALSE(png.isNull());
    // The print layout: the sheet's place and a narrow border, in pixels of the screen.
    EXPECT_NEAR(png.width(), Form::px(11445 + 300), 1);
    EXPECT_NEAR(png.height(), Form::px(6960 + 30), 1);
    // A pixel counts as ticket paper within 8 of the red and green and 10 of the blue value.
    const auto isTicketPaper = [](QRgb c) {
        return std::abs(qRed(c) - 0xfb) <= 8 && std::abs(qGreen(c) - 0xf5) <= 8 &&
               std::abs(qBlue(c) - 0xe3) <= 10;
    };
    for (int ticket = 0; ticket < 6; ++ticket) {
        // Each ticket's rectangle is shrunk by 3 pixels on every side, so its edges are not
        // counted.
        const QRect r = artwork::cardSheet90Ticket(ticket, sheet).toAlignedRect().adjusted(3, 3, -3, -3);
        int paper = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) paper += isTicketPaper(png.pixel(x, y));
        // More than half of each rectangle must be paper, so a missing or misplaced ticket fails.
        EXPECT_GT(paper, r.width() * r.height() / 2) << "ticket " << ticket;
    }
}

}  // namespace
}  // namespace vuvudi
