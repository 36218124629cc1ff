#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/Welcome.h"
#include "cards/CardTestSupport.h"
#include "cards/MaxNumExceedWarn.h"
#include "cards/PrintPatternV5.h"
#include "printing/PrintOutCardsV5.h"
#include "printing/PrintShading.h"
#include "printing/PrintingTestSupport.h"
#include "printing/ZavarPrintOptions.h"
#include "support/WindowSupport.h"

namespace fs = std::filesystem;

namespace vuvudi {
namespace {

const char* kRegister = "GeneratedCards/CardNumbersAlreadyGenerated.txt";

// The advice of a refusal when the card folder takes no files, or is gone; "{cards}"
// stands for the card folder's path.
const QString kFolderNotWritable =
    "The card folder cannot be written:\r\n{cards}\r\nMake it a folder that can be written, or free "
    "space on its disk, then make a new page with Generate Zavar Cards and start printing again.";
const QString kFolderMissing =
    "The card folder is missing:\r\n{cards}\r\nClose the card generator and open it again, which makes "
    "the folder and a new page, then start printing again.";

QString withCardsFolder(QString text, test::TestServices& t) {
    return text.replace("{cards}", QString::fromStdString((t.files().path() / "GeneratedCards").string()));
}

struct PrintRun : ::testing::Test {
    test::TestServices t;
    PrintRun() { t.random.script(test::spreadValues(40099)); }
    PrintPatternV5& generator() { return t.forms().get<PrintPatternV5>(); }
    ZavarPrintOptions& options() {
        generator().PrintOutCardButton_Click();
        return *t.forms().find<ZavarPrintOptions>();
    }
    std::vector<std::string> registerNumbers() {
        std::vector<std::string> numbers;
        const std::string text = t.files().read(kRegister);
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find("\r\n", at);
            numbers.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return numbers;
    }
    // The card captions of the print page, read while each page is printed.
    std::vector<std::vector<QString>> captionsOfPrintedPages;
    void recordCaptions() {
        t.printer.duringPrint = [this] {
            const auto* page = t.forms().find<PrintOutCardsV5>();
            ASSERT_NE(page, nullptr);
            std::vector<QString> captions;
            for (int k = 1; k <= 6; ++k)
                if (page->cardShown(k)) captions.push_back(page->CardFr[k - 1]->caption());
            captionsOfPrintedPages.push_back(captions);
        };
    }
};

TEST_F(PrintRun, TheOptionsOpenOnTheGeneratorsChoices) {
    PrintPatternV5& w = generator();
    ZavarPrintOptions& o = options();
    EXPECT_EQ(o.windowTitle(), "Choose Your Zavar Card Options");
    EXPECT_EQ(o.size(), QSize(Form::px(11865), Form::px(7890)));
    EXPECT_EQ(o.cardsPerPage(), 6);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(o.CardChoice[k - 1].isOn(), k == 6);
        EXPECT_EQ(Form::shown(o.CardChoice[k - 1].off), k != 6);
    }
    EXPECT_TRUE(o.PageNumberIMGPick->picturePath().endsWith("AutoVuvudiNumbers75/1.bmp"))
        << o.PageNumberIMGPick->picturePath().toStdString();
    EXPECT_EQ(o.GreyChoose->backColor(), vbColor(kShadeDark));

    o.Card_Click(20);
    EXPECT_EQ(w.PrintCopiesTXT, "20");
    EXPECT_EQ(o.PageNumberIMGPick->picturePath(), "artwork:PageTile20");
    EXPECT_TRUE(t.printer.pages.empty());

    // Choosing three cards a page makes a new page of three numbered cards.
    const size_t issued = registerNumbers().size();
    o.ThreeCard_Click();
    EXPECT_EQ(w.CardsPerPage, 3);
    EXPECT_EQ(o.cardsPerPage(), 3);
    EXPECT_EQ(registerNumbers().size(), issued + 3);

    // Going back and opening again: the choices come from the generator.
    o.GoBackButton_Click();
    test::processEvents();
    ZavarPrintOptions& again = options();
    EXPECT_EQ(again.cardsPerPage(), 3);
    EXPECT_TRUE(again.PageNumberIMGPick->picturePath().endsWith("AutoVuvudiNumbers75/20.bmp"));
}

// Three pages: each the page on show in its pass, with its own card numbers, and the
// generator left on a fourth page not printed yet.
TEST_F(PrintRun, EachPassPrintsThePageOnShowAndMakesTheNext) {
    PrintPatternV5& w = generator();
    ZavarPrintOptions& o = options();
    o.Card_Click(3);
    recordCaptions();
    const std::vector<std::string> before = registerNumbers();
    ASSERT_EQ(before.size(), 6u);
    o.STARTPrintingButton_Click();
    ASSERT_EQ(t.printer.pages.size(), 3u);
    const std::vector<std::string> after = registerNumbers();
    ASSERT_EQ(after.size(), 24u);
    ASSERT_EQ(captionsOfPrintedPages.size(), 3u);
    for (size_t page = 0; page < 3; ++page)
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(captionsOfPrintedPages[page][k], QString("C Number - ") + after[6 * page + k].c_str());
    EXPECT_EQ(w.RdnLBL[0], after[18].c_str());
    EXPECT_FALSE(t.forms().gate().underWay());
    EXPECT_TRUE(t.forms().isLoaded(&o));
    EXPECT_EQ(t.forms().find<PrintOutCardsV5>(), nullptr);
}

// The printed page copies the preview: blocked cells in the shade, open cells white,
// only the chosen number of cards, and a blocked cell never carries over to the next page.
TEST_F(PrintRun, ThePrintedPageCarriesThePreviewsBlockedCells) {
    PrintPatternV5& w = generator();
    w.GameList->setListIndex(w.GameList->findExact("4 Corners Game"));
    ZavarPrintOptions& o = options();
    o.TwoCard_Click();
    o.STARTPrintingButton_Click();
    w.GameList->setListIndex(0);
    o.STARTPrintingButton_Click();
    ASSERT_EQ(t.printer.pages.size(), 2u);
    const QImage& corners = t.printer.pages[0];
    const QImage& open = t.printer.pages[1];
    EXPECT_EQ(corners.size(), QSize(816, 1248));
    for (int k = 1; k <= 2; ++k)
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row) {
                const QPoint at = test::cellGround(k, column, row, 15);
                const bool blocked = !CellSet::parse("0, 4, 20, 24").contains(cellIndex(column, row - 1));
                EXPECT_EQ(test::isDark(corners.pixel(at)), blocked) << k << " " << column << " " << row;
                EXPECT_TRUE(test::isPaper(open.pixel(at))) << k << " " << column << " " << row;
            }
    // Cards 3 to 6 are not on the page: their places stay white.
    for (int k = 3; k <= 6; ++k) {
        const TwipsRect frame = PrintPageLayout::rules(k)[0];
        for (int x = frame.left / 15; x < (frame.left + frame.width) / 15; x += 7)
            for (int y = frame.top / 15; y < (frame.top + frame.height) / 15; y += 7)
                ASSERT_TRUE(test::isPaper(corners.pixel(x, y))) << k;
    }
}

TEST_F(PrintRun, WithoutAPrinterNothingIsPrintedOrMade) {
    generator();
    ZavarPrintOptions& o = options();
    o.Card_Click(5);
    t.printer.hasPrinter = false;
    const std::string before = t.files().read(kRegister);
    const size_t messages = t.messages.shown.size();
    o.STARTPrintingButton_Click();
    EXPECT_TRUE(t.printer.pages.empty());
    ASSERT_EQ(t.messages.shown.size(), messages + 1);
    EXPECT_TRUE(t.messages.shown.back().startsWith("No printer is set up as the default printer"));
    EXPECT_EQ(t.messages.captions.back(), "Zelpo Zavar Vuvudi");
    EXPECT_EQ(t.files().read(kRegister), before);
    EXPECT_FALSE(t.forms().gate().underWay());
}

// A refused page ends the run before the next pass draws a page.
TEST_F(PrintRun, APageThePrinterRefusesEndsTheRun) {
    generator();
    ZavarPrintOptions& o = options();
    o.Card_Click(5);
    t.printer.refusePage = 2;
    const size_t messages = t.messages.shown.size();
    o.STARTPrintingButton_Click();
    EXPECT_EQ(t.printer.pages.size(), 1u);
    ASSERT_EQ(t.messages.shown.size(), messages + 1);
    EXPECT_TRUE(t.messages.shown.back().startsWith("The printer did not take the page"));
    EXPECT_EQ(registerNumbers().size(), 12u);  // the first page and the one refused
    EXPECT_EQ(t.forms().find<PrintOutCardsV5>(), nullptr);
}

// At the stored-card limit the run shows the warning and ends, so no card number is
// printed twice.
TEST_F(PrintRun, TheStoredCardLimitEndsTheRun) {
    generator();
    ZavarPrintOptions& o = options();
    o.Card_Click(4);
    fs::create_directories(t.files().path() / "GeneratedCards");
    // With the register and the first page stored, one more page reaches the limit.
    for (int i = 0; i < CardGenerator::kGeneratedCardsLimit - 13; ++i)
        std::ofstream(t.files().path() / "GeneratedCards" / ("old" + std::to_string(i) + ".dat"));
    recordCaptions();
    o.STARTPrintingButton_Click();
    ASSERT_EQ(t.printer.pages.size(), 2u);
    ASSERT_EQ(captionsOfPrintedPages.size(), 2u);
    EXPECT_NE(captionsOfPrintedPages[0], captionsOfPrintedPages[1]);
    EXPECT_NE(t.forms().find<MaxNumExceedWarn>(), nullptr);
    EXPECT_FALSE(t.forms().gate().underWay());

    // At the limit when starting: the warning, nothing printed.
    t.forms().find<MaxNumExceedWarn>()->Unload();
    test::processEvents();
    o.STARTPrintingButton_Click();
    EXPECT_EQ(t.printer.pages.size(), 2u);
    EXPECT_NE(t.forms().find<MaxNumExceedWarn>(), nullptr);
}

// Every way a run can end with the page it printed still on show, then Start Printing
// once more: no card number reaches paper twice, every card printed is stored when it
// is printed, and each message says what ended the run and what the caller can do.
TEST(PrintRunEnds, APrintedPageNeverReachesPaperAgain) {
    const fs::path cards = "GeneratedCards";
    struct Case {
        const char* name;
        int pages;
        std::function<void(test::TestServices&)> before;           // before the generator opens
        std::function<void(test::TestServices&, size_t)> during;   // while page n (0 first) prints
        std::function<void(test::TestServices&)> between;          // before the second Start Printing
        bool exitDuringRun;
        size_t printedFirst, printedSecond;
        std::vector<QString> messagesFirst, messagesSecond;  // how each message begins
        bool limitWarning;                                   // the first run ends on the stored-card warning
        bool printedOnShow;  // the first run leaves a page on show that went to paper
    };
    const auto fillFolder = [](test::TestServices& t, int files) {
        fs::create_directories(t.files().path() / "GeneratedCards");
        for (int i = 0; i < files; ++i)
            std::ofstream(t.files().path() / "GeneratedCards" / ("old" + std::to_string(i) + ".dat"));
    };
    const QString printedAlready = "The cards on show have been printed already, so they were not printed again.";
    const Case cases[] = {
        // The register has room for the page the generator makes when it opens, and no more.
        {"register full after the page", 2,
         [](test::TestServices& t) {
             std::string numbers;
             for (int n = 0; n < CardNumberRegistry::kCardNumberListCap - 6; ++n)
                 numbers += std::to_string(100000 + n) + "\r\n";
             t.files().write(kRegister, numbers);
         },
         {}, {}, false, 1, 0,
         {"The cards on show have been printed.\r\nThe register of card numbers holds 32767 numbers and "
          "has room for 0 more"},
         {printedAlready + "\r\nThe register of card numbers has room for 0 more, fewer than the 6 a page "
                           "needs: delete all generated cards to start a new register"},
         false, true},
        // The page made after the first reaches the limit; then a file goes, and the folder
        // has room again.
        {"file limit reached right after a page", 3,
         [&](test::TestServices& t) { fillFolder(t, CardGenerator::kGeneratedCardsLimit - 13); }, {},
         [](test::TestServices& t) {
             fs::remove(t.files().path() / "GeneratedCards" / "old0.dat");
             t.forms().find<MaxNumExceedWarn>()->Unload();
         },
         false, 2, 0, {},
         {printedAlready + "\r\nMake a new page with Generate Zavar Cards and start printing again."}, true,
         true},
        // While the first page prints, the card folder becomes a file: the next page's cards
        // cannot be written, and a new page would fail the same way.
        {"card file of the next page not written", 2, {},
         [](test::TestServices& t, size_t page) {
             if (page != 0) return;
             fs::rename(t.files().path() / "GeneratedCards", t.files().path() / "Elsewhere");
             std::ofstream(t.files().path() / "GeneratedCards") << "not a folder";
         },
         {}, false, 1, 0,
         {"Error Number: ", "The register of card numbers could not be saved"},
         {"Card 1 of this page is not a stored card, so the page was not printed and printing stops "
          "here.\r\nIt has no card number.\r\n" +
          kFolderNotWritable},
         false, false},
        // While the first page prints, the card folder goes: only opening the generator
        // makes it again.
        {"card folder removed during a run", 2, {},
         [](test::TestServices& t, size_t page) {
             if (page == 0) fs::rename(t.files().path() / "GeneratedCards", t.files().path() / "Elsewhere");
         },
         {}, false, 1, 0,
         {"Error Number: ", "The register of card numbers could not be saved"},
         {"Card 1 of this page is not a stored card, so the page was not printed and printing stops "
          "here.\r\nIt has no card number.\r\n" +
          kFolderMissing},
         false, false},
        // The printer refuses the second page: that page was never printed, so the next run
        // prints it, and two more.
        {"printer refuses a later page", 3, [](test::TestServices& t) { t.printer.refusePage = 2; }, {}, {},
         false, 1, 3, {"The printer did not take the page"}, {}, false, false},
        // Exit! waits in the queue: the page under way is printed, then the program ends.
        {"Exit! during a run", 3, {}, {}, {}, true, 1, 0, {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestServices t;
        t.random.script(test::spreadValues(40099));
        if (c.before) c.before(t);
        int programEnded = 0;
        t.forms().setOnLastUnloaded([&] { ++programEnded; });
        Welcome& welcome = t.forms().get<Welcome>();
        welcome.Show();
        PrintPatternV5& w = t.forms().get<PrintPatternV5>();
        w.PrintOutCardButton_Click();
        ZavarPrintOptions& o = *t.forms().find<ZavarPrintOptions>();
        o.Card_Click(c.pages);

        // The card numbers of each printed page, each checked as stored when it prints.
        std::map<size_t, std::vector<std::string>> printed;
        t.printer.duringPrint = [&] {
            const size_t page = t.printer.pages.size();
            std::vector<std::string> numbers;
            const auto* sheet = t.forms().find<PrintOutCardsV5>();
            for (int k = 1; k <= 6; ++k) {
                if (!sheet->cardShown(k)) continue;
                const std::string number = sheet->CardFr[k - 1]->caption().mid(11).toStdString();
                EXPECT_TRUE(fs::is_regular_file(t.files().path() / cards / (number + ".txt"))) << number;
                numbers.push_back(number);
            }
            printed[page] = numbers;  // a refused page is asked again under the same place
            if (c.during) c.during(t, page);
        };
        const auto messagesOfRun = [&](const std::function<void()>& run) {
            const size_t before = t.messages.shown.size();
            run();
            return std::vector<QString>(t.messages.shown.begin() + before, t.messages.shown.end());
        };
        const auto expectMessages = [&](const std::vector<QString>& shown, const std::vector<QString>& begins) {
            ASSERT_EQ(shown.size(), begins.size());
            for (size_t i = 0; i < shown.size(); ++i)
                EXPECT_TRUE(shown[i].startsWith(withCardsFolder(begins[i], t))) << shown[i].toStdString();
        };

        if (c.exitDuringRun) test::postClick(welcome.Exit, QPoint(5, 5));
        expectMessages(messagesOfRun([&] { o.STARTPrintingButton_Click(); }), c.messagesFirst);
        EXPECT_EQ(t.printer.pages.size(), c.printedFirst);
        EXPECT_EQ(t.forms().find<MaxNumExceedWarn>() != nullptr, c.limitWarning);
        if (c.exitDuringRun) {
            test::processEvents();
            EXPECT_EQ(programEnded, 1);
        } else {
            // The page left on show says whether it went to paper.
            EXPECT_EQ(w.CardFr[0]->caption().startsWith("Card 1 - Printed: "), c.printedOnShow)
                << w.CardFr[0]->caption().toStdString();
            if (c.between) c.between(t);
            expectMessages(messagesOfRun([&] { o.STARTPrintingButton_Click(); }), c.messagesSecond);
            EXPECT_EQ(t.printer.pages.size(), c.printedFirst + c.printedSecond);
        }
        EXPECT_FALSE(t.forms().gate().underWay());

        ASSERT_EQ(printed.size(), t.printer.pages.size());
        std::set<std::string> once;
        for (const auto& [page, numbers] : printed)
            for (const std::string& number : numbers) EXPECT_TRUE(once.insert(number).second) << number;
    }
}

// A page whose cards cannot be stored is never printed: the run ends after its message.
TEST_F(PrintRun, APageThatCannotBeStoredEndsTheRun) {
    generator();
    ZavarPrintOptions& o = options();
    o.Card_Click(4);
    const fs::path folder = t.files().path() / "GeneratedCards";
    t.printer.duringPrint = [&] {
        if (t.printer.pages.size() != 0) return;
        fs::rename(folder, t.files().path() / "Elsewhere");
        std::ofstream(folder) << "not a folder";
    };
    const size_t messages = t.messages.shown.size();
    o.STARTPrintingButton_Click();
    EXPECT_EQ(t.printer.pages.size(), 1u);
    ASSERT_GT(t.messages.shown.size(), messages);
    EXPECT_TRUE(t.messages.shown[messages].startsWith("Error Number: "))
        << t.messages.shown[messages].toStdString();
    EXPECT_FALSE(t.forms().gate().underWay());
}

// Only stored cards reach paper: a card whose file does not hold the numbers the page
// shows stops the page before it is printed, the run's first page included.
TEST(PrintRunStoredCards, ACardWhoseFileDoesNotHoldItsNumbersIsNeverPrinted) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* reason;
    } cases[] = {
        {"changed",
         [](const fs::path& file) {
             std::ifstream in(file, std::ios::binary);
             std::vector<std::string> lines;
             for (std::string line; std::getline(in, line);) lines.push_back(line);
             in.close();
             std::ofstream out(file, std::ios::binary);
             for (auto it = lines.rbegin(); it != lines.rend(); ++it) out << *it << "\n";
         },
         "holds other numbers than the card"},
        {"removed", [](const fs::path& file) { fs::remove(file); }, "is missing or cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestServices t;
        t.random.script(test::spreadValues(40099));
        PrintPatternV5& w = t.forms().get<PrintPatternV5>();
        w.PrintOutCardButton_Click();
        ZavarPrintOptions& o = *t.forms().find<ZavarPrintOptions>();
        o.Card_Click(3);
        const fs::path second = t.files().path() / "GeneratedCards" / (w.RdnLBL[1].toStdString() + ".txt");
        ASSERT_TRUE(fs::exists(second));
        c.spoil(second);
        const size_t messages = t.messages.shown.size();
        o.STARTPrintingButton_Click();
        EXPECT_TRUE(t.printer.pages.empty());
        ASSERT_EQ(t.messages.shown.size(), messages + 1);
        EXPECT_TRUE(t.messages.shown.back().startsWith("Card 2 of this page is not a stored card"))
            << t.messages.shown.back().toStdString();
        EXPECT_TRUE(t.messages.shown.back().contains(c.reason));
        EXPECT_EQ(t.forms().find<PrintOutCardsV5>(), nullptr);
        EXPECT_FALSE(t.forms().gate().underWay());
    }
}

// Pages the generator could not number or store: their frames say the cards are not
// stored, and none of those cards is ever printed, under no number or another card's.
TEST(PrintRunStoredCards, CardsThatWereNeverNumberedOrStoredAreNeverPrinted) {
    const auto registerOf = [](test::TestServices& t, int count) {
        std::string numbers;
        for (int n = 0; n < count; ++n) numbers += std::to_string(100000 + n) + "\r\n";
        t.files().write(kRegister, numbers);
    };
    const struct {
        const char* name;
        std::function<void(test::TestServices&)> before;
        std::function<void(ZavarPrintOptions&)> choose;
        int firstUnstored;
        QString advice;  // a new page only where one can be numbered and stored
    } cases[] = {
        // Room for five numbers: the opening page of six is refused.
        {"register without room",
         [&](test::TestServices& t) { registerOf(t, CardNumberRegistry::kCardNumberListCap - 5); },
         [](ZavarPrintOptions&) {}, 1,
         "The register of card numbers has room for 5 more, fewer than the 6 a page needs: delete all "
         "generated cards to start a new register, then start printing again."},
        // Room for nine: six at opening, three more, then six are refused and cards 4 to 6
        // still hold the numbers of an earlier page.
        {"six cards refused after three",
         [&](test::TestServices& t) { registerOf(t, CardNumberRegistry::kCardNumberListCap - 9); },
         [](ZavarPrintOptions& o) {
             o.ThreeCard_Click();
             o.SixCard_Click();
         },
         4,
         "The register of card numbers has room for 0 more, fewer than the 6 a page needs: delete all "
         "generated cards to start a new register, then start printing again."},
        // No folder can be made where the cards go: nothing is stored at opening.
        {"cards folder unusable", [](test::TestServices& t) { t.files().write("GeneratedCards", "a file"); },
         [](ZavarPrintOptions&) {}, 1, kFolderNotWritable},
        // A read-only card folder takes no card either (skipped as root, who writes there all the same).
        {"cards folder read-only", {}, [](ZavarPrintOptions&) {}, 1, kFolderNotWritable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestServices t;
        t.random.script(test::spreadValues(40099));
        std::optional<test::ReadOnlyFolder> readOnly;
        if (c.before) {
            c.before(t);
        } else {
            fs::create_directories(t.files().path() / "GeneratedCards");
            readOnly.emplace(t.files().path() / "GeneratedCards");
            if (readOnly->skipsRow(c.name)) continue;
        }
        PrintPatternV5& w = t.forms().get<PrintPatternV5>();
        w.PrintOutCardButton_Click();
        ZavarPrintOptions& o = *t.forms().find<ZavarPrintOptions>();
        c.choose(o);
        for (int k = 1; k <= w.CardsPerPage; ++k) {
            const bool stored = k < c.firstUnstored;
            EXPECT_EQ(w.RdnLBL[k - 1].isEmpty(), !stored) << k;
            EXPECT_EQ(w.CardFr[k - 1]->caption().endsWith(" - Not stored"), !stored) << k;
        }
        const size_t messages = t.messages.shown.size();
        o.STARTPrintingButton_Click();
        EXPECT_TRUE(t.printer.pages.empty());
        ASSERT_EQ(t.messages.shown.size(), messages + 1);
        EXPECT_EQ(t.messages.shown.back(),
                  QString("Card %1 of this page is not a stored card, so the page was not "
                          "printed and printing stops here.\r\nIt has no card number.\r\n")
                          .arg(c.firstUnstored) +
                      withCardsFolder(c.advice, t));
    }
}

}  // namespace
}  // namespace vuvudi
