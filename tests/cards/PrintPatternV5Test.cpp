/*
 * Drives the card generator window, PrintPatternV5, through TestServices with a scripted random
 * source. Each test reads the GeneratedCards folder and its register file to check how pages of
 * previews are stored. Loading the window draws and stores a page of six cards at once. The tests
 * then trace the cards-per-page commands, the new page command, deleting all cards, the card-count
 * limits and each way of closing. Card files are counted as every file in the folder but the
 * register, so any file a test writes there counts as well.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/Welcome.h"
#include "cards/CardTestSupport.h"
#include "cards/DeleteGenCardWarning.h"
#include "cards/MaxNumExceedWarn.h"
#include "cards/PrintPatternV5.h"
#include "platform/TextFiles.h"
#include "support/WindowSupport.h"

namespace fs = std::filesystem;

namespace vuvudi {
namespace {

// The register's path, relative to the program folder.
const char* kRegister = "GeneratedCards/CardNumbersAlreadyGenerated.txt";

struct CardGeneratorWindow : ::testing::Test {
    test::TestServices t;
    // Every test gets the same 4099 spread values, read in order by the window's draws.
    CardGeneratorWindow() { t.random.script(test::spreadValues(4099)); }
    PrintPatternV5& open() { return t.forms().get<PrintPatternV5>(); }
    int cardFiles() { return test::storedCardFiles(t.files().path()); }
    // The 25 lines a card file of preview card k must hold, read off the preview.
    static std::string previewText(const PrintPatternV5& w, int k) {
        std::string text;
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row)
                text += w.previewCell(k, column, row)->caption().toStdString() + "\r\n";
        return text;
    }
    std::string registerText() { return t.files().read(kRegister); }
    // Creates count empty files named old0.txt, old1.txt and so on, each of which counts as a
    // stored card.
    void fill(int count) {
        fs::create_directories(t.files().path() / "GeneratedCards");
        for (int i = 0; i < count; ++i)
            std::ofstream(t.files().path() / "GeneratedCards" / ("old" + std::to_string(i) + ".txt"));
    }
};

TEST_F(CardGeneratorWindow, OpensOnAFreshFolderWithSixStoredCards) {
    PrintPatternV5& w = open();
    // A fresh folder gives exactly one message before the first page is stored.
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0], "invalid will create now");
    EXPECT_EQ(t.messages.captions[0], "Zelpo Zavar Vuvudi");
    EXPECT_EQ(w.windowTitle(), "Card Generator  - Card Printer - 75 Number Version");
    EXPECT_EQ(w.size(), QSize(Form::px(14760), Form::px(9060)));
    EXPECT_EQ(w.CardsPerPage, 6);
    const QPoint places[6] = {{3960, 1080}, {7320, 1080}, {10680, 1080},
                              {3960, 4440}, {7320, 4440}, {10680, 4440}};
    for (int k = 1; k <= 6; ++k) {
        CardFrame* frame = w.CardFr[k - 1];
        EXPECT_TRUE(Form::shown(frame));
        // The places are given in twips and converted with Form::px, the same conversion the
        // window's size uses.
        EXPECT_EQ(frame->pos(), QPoint(Form::px(places[k - 1].x()), Form::px(places[k - 1].y())));
        const QString number = w.RdnLBL[k - 1];
        EXPECT_TRUE(CardNumberRegistry::isCardNumber(number.toStdString()));
        EXPECT_EQ(frame->caption(), QString("Card %1 - Num: %2").arg(k).arg(number));
        EXPECT_EQ(t.files().read("GeneratedCards/" + number.toStdString() + ".txt"), previewText(w, k));
        EXPECT_EQ(w.previewCell(k, 2, 3)->caption(), "Free");
        EXPECT_EQ(w.previewCell(k, 4, 0)->caption(), "O");
    }
    EXPECT_EQ(cardFiles(), 6);
    // The register lists the six new numbers in frame order, each ending in CRLF.
    EXPECT_EQ(registerText(), [&] {
        std::string text;
        for (const QString& n : w.RdnLBL) text += n.toStdString() + "\r\n";
        return text;
    }());
    // The twenty built-in games are listed, and the No Pattern game is chosen first.
    EXPECT_EQ(w.GameList->listCount(), 20);
    EXPECT_EQ(w.GameList->listIndex(), 0);
    EXPECT_EQ(w.NameGameLabel->caption(), "No Pattern Game");
    EXPECT_TRUE(Form::shown(w.PatternLabel[0]));
    EXPECT_FALSE(Form::shown(w.NameGameLabel));
    EXPECT_FALSE(Form::shown(w.CustomLBLBack));
}

// Every game name shows whole: a name too wide for the list wraps onto more lines.
TEST_F(CardGeneratorWindow, EveryGameNameShowsWhole) {
    PrintPatternV5& w = open();
    w.show();
    test::processEvents();
    const QFontMetrics metrics(w.GameList->font());
    for (int i = 0; i < w.GameList->listCount(); ++i) {
        const QString name = w.GameList->list(i);
        const QRect place = w.GameList->visualItemRect(w.GameList->item(i));
        const int shown = std::min(place.right(), w.GameList->viewport()->width()) - place.left();
        // The line count rounds up with (a + b - 1) / b, and max(1, shown) keeps it from dividing
        // by zero. For example, a name 250 pixels wide in 100 shown pixels gives (250 + 99) / 100
        // = 3, so the row must be at least three font heights tall.
        const int lines = (metrics.horizontalAdvance(name) + shown - 1) / std::max(1, shown);
        EXPECT_GE(place.height(), lines * metrics.height()) << name.toStdString();
    }
}

TEST_F(CardGeneratorWindow, ListsTheSavedCustomPatternsAfterTheBuiltInGames) {
    // The blank middle line is kept as an empty entry, so the three names take list places 20 to
    // 22 after the built-in games.
    t.files().write("CustomGames/GameList.txt", "Zig Zag\r\n\r\nHouse\r\n");
    PrintPatternV5& w = open();
    ASSERT_EQ(w.GameList->listCount(), 23);
    EXPECT_EQ(w.GameList->list(19), "Picture Frame Game");
    EXPECT_EQ(w.GameList->list(20), "Zig Zag");
    EXPECT_EQ(w.GameList->list(21), "");
    EXPECT_EQ(w.GameList->list(22), "House");
    // Choosing a custom game shows its name on the custom back and hides the built-in pattern
    // label; choosing a built-in game reverses that.
    w.GameList->setListIndex(22);
    EXPECT_TRUE(Form::shown(w.NameGameLabel));
    EXPECT_TRUE(Form::shown(w.CustomLBLBack));
    EXPECT_EQ(w.NameGameLabel->caption(), "House");
    EXPECT_FALSE(Form::shown(w.PatternLabel[0]));
    w.GameList->setListIndex(1);
    EXPECT_TRUE(Form::shown(w.PatternLabel[1]));
    EXPECT_FALSE(Form::shown(w.CustomLBLBack));
}

TEST_F(CardGeneratorWindow, EachChoiceOfCardsPerPageArrangesTheFramesAndMakesAPage) {
    PrintPatternV5& w = open();
    const QString oldCaption = w.CardFr[3]->caption();
    w.OneCard_Click();
    EXPECT_EQ(w.CardsPerPage, 1);
    EXPECT_TRUE(Form::shown(w.CardFr[0]));
    EXPECT_EQ(w.CardFr[0]->pos(), QPoint(Form::px(7320), Form::px(3240)));
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(Form::shown(w.CardFr[i]));
    EXPECT_EQ(w.CardFr[3]->caption(), oldCaption) << "hidden frames keep their captions";
    // Choosing one card stores a page of one, so the six cards from loading plus one make 7.
    EXPECT_EQ(cardFiles(), 7);
    EXPECT_EQ(t.files().read("GeneratedCards/" + w.RdnLBL[0].toStdString() + ".txt"), previewText(w, 1));

    w.FourCard_Click();
    w.FourCard_Click();  // the count in force makes a page all the same
    // Two more pages of four make 7 + 4 + 4 = 15 files and register entries.
    EXPECT_EQ(cardFiles(), 15);
    const int shownFrames = std::count_if(w.CardFr.begin(), w.CardFr.end(), Form::shown);
    EXPECT_EQ(shownFrames, 4);
    EXPECT_EQ(w.CardFr[3]->pos(), QPoint(Form::px(9120), Form::px(5160)));
    EXPECT_EQ(w.generator().registry().size(), 15);
}

TEST_F(CardGeneratorWindow, TheNewPageCommandDrawsNumbersAndStoresAPage) {
    PrintPatternV5& w = open();
    w.Show();
    const auto before = w.RdnLBL;
    QTest::mouseClick(w.GenerateCardButton2, Qt::LeftButton);
    // One new page adds six cards to the six from loading, and every frame gets a new number.
    EXPECT_EQ(cardFiles(), 12);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_NE(w.RdnLBL[k - 1], before[k - 1]);
        EXPECT_EQ(t.files().read("GeneratedCards/" + w.RdnLBL[k - 1].toStdString() + ".txt"),
                  previewText(w, k));
    }
    EXPECT_EQ(w.generator().registry().size(), 12);
}

TEST_F(CardGeneratorWindow, AtTheLimitTheWarningOpensInsteadOfAPage) {
    // Thirty thousand stored files put the folder at the limit before the window loads.
    fill(30000);
    PrintPatternV5& w = open();
    auto* warning = t.forms().find<MaxNumExceedWarn>();
    ASSERT_TRUE(warning);
    EXPECT_TRUE(Form::shown(warning));
    EXPECT_EQ(warning->windowTitle(), "Max Number Of Cards Almost Exceeded");
    // A refused page never looks printable.
    EXPECT_EQ(w.CardFr[0]->caption(), "Card 1 - Not stored");
    EXPECT_TRUE(w.RdnLBL[0].isEmpty());
    EXPECT_EQ(w.previewCell(1, 0, 1)->caption(), "?");
    EXPECT_EQ(cardFiles(), 30000);

    // A choice still arranges the frames, but makes no page.
    w.TwoCard_Click();
    EXPECT_EQ(w.CardsPerPage, 2);
    EXPECT_EQ(std::count_if(w.CardFr.begin(), w.CardFr.end(), Form::shown), 2);
    EXPECT_EQ(cardFiles(), 30000);

    warning->OKButton_Click();
    test::processEvents();
    // OK on the warning deletes every card file and stores the two-card page chosen meanwhile.
    EXPECT_EQ(cardFiles(), 2);
    EXPECT_EQ(w.generator().registry().size(), 2);
    EXPECT_EQ(w.generator().fileCount(), 3);
    EXPECT_EQ(w.CardFr[1]->caption(), "Card 2 - Num: " + w.RdnLBL[1]);
    // The warning is unloaded once it has been answered.
    EXPECT_FALSE(t.forms().isLoaded(MaxNumExceedWarn::kFormName));
}

TEST_F(CardGeneratorWindow, DeleteAllAsksFirstThenStartsAFreshRegister) {
    PrintPatternV5& w = open();
    w.GenerateCardButton2_Click();
    t.files().write("GeneratedCards/keep.doc", "other kinds stay");
    w.DeleteGenCardsButton_Click();
    auto* ask = t.forms().find<DeleteGenCardWarning>();
    ASSERT_TRUE(ask);
    EXPECT_TRUE(Form::shown(ask));
    EXPECT_EQ(ask->windowTitle(), "Deleting Generated Cards - Do You Wish To Continue");
    const auto files = t.files().snapshot();
    ask->NoButton_Click();
    test::processEvents();
    // Answering No leaves every file exactly as it was.
    EXPECT_EQ(t.files().snapshot(), files);

    w.DeleteGenCardsButton_Click();
    t.forms().find<DeleteGenCardWarning>()->YesButton_Click();
    test::processEvents();
    // storedCardFiles counts keep.doc too, since it counts every file but the register.
    EXPECT_EQ(cardFiles(), 7) << "the six cards of the new page, and keep.doc";
    EXPECT_EQ(w.generator().registry().size(), 6);
    std::string expected;
    for (const QString& n : w.RdnLBL) expected += n.toStdString() + "\r\n";
    EXPECT_EQ(registerText(), expected);
    EXPECT_EQ(t.files().read("GeneratedCards/keep.doc"), "other kinds stay");
    EXPECT_EQ(t.messages.shown.size(), 1u) << "only the first load's folder message";
}

TEST_F(CardGeneratorWindow, DeleteAllReportsCardsItCouldNotDelete) {
    PrintPatternV5& w = open();
    const std::string stuck = w.RdnLBL[4].toStdString();
    // The remover fails with permission denied only for the fifth card's file and removes every
    // other file normally.
    w.generator().setRemover([&](const fs::path& file, std::error_code& ec) {
        if (file.filename() == stuck + ".txt") {
            ec = std::make_error_code(std::errc::permission_denied);
            return false;
        }
        return fs::remove(file, ec);
    });
    w.DeleteAllGeneratedCards();
    // The two messages are the first load's folder message and the report of the failure.
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_TRUE(t.messages.shown[1].startsWith("1 generated card file could not be deleted.\r\n"))
        << t.messages.shown[1].toStdString();
    // The card that could not be deleted stays first in the new register, ahead of the six new
    // cards, which makes 7.
    EXPECT_EQ(w.generator().registry().entries().front(), stuck);
    EXPECT_TRUE(t.files().exists("GeneratedCards/" + stuck + ".txt"));
    EXPECT_EQ(w.generator().registry().size(), 7);
}

TEST_F(CardGeneratorWindow, ACardFileThatCannotBeWrittenStopsThePage) {
    PrintPatternV5& w = open();
    ASSERT_TRUE(w.GenerateCardButton_Click());
    // A directory takes the name of card 3's file, so writing that file fails. It is not a regular
    // file, so storedCardFiles does not count it.
    fs::create_directory(t.files().path() / "GeneratedCards" / (w.RdnLBL[2].toStdString() + ".txt"));
    w.Command2_Click();
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_TRUE(t.messages.shown[1].startsWith("Error Number: ")) << t.messages.shown[1].toStdString();
    EXPECT_TRUE(t.messages.shown[1].contains("\r\nError Description: "));
    // Card 2 stays stored, while card 3 and every later frame are shown as not stored.
    EXPECT_EQ(w.CardFr[1]->caption(), "Card 2 - Num: " + w.RdnLBL[1]);
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(w.CardFr[i]->caption(), QString("Card %1 - Not stored").arg(i + 1));
        EXPECT_TRUE(w.RdnLBL[i].isEmpty());
    }
    EXPECT_EQ(w.generator().registry().size(), 8);
    EXPECT_EQ(cardFiles(), 8);
}

// The message tells the register's true count and room, whether it is full or only
// short of a page.
TEST(CardGeneratorRegister, ARegisterWithoutRoomForAPageRefusesItWithItsTrueCount) {
    const int cap = CardNumberRegistry::kCardNumberListCap;
    // With the register full, and with only 3 places left, there is still no room for a page of
    // six.
    for (int held : {cap, cap - 3}) {
        SCOPED_TRACE(held);
        test::TestServices t;
        t.random.script(test::spreadValues(4099));
        std::string numbers;
        // The register is filled with consecutive numbers from 100000, held of them in all.
        for (int n = 100000; n < 100000 + held; ++n) numbers += std::to_string(n) + "\r\n";
        t.files().write(kRegister, numbers);
        PrintPatternV5& w = t.forms().get<PrintPatternV5>();
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0],
                  QString("The register of card numbers holds %1 numbers and has room for %2 more, fewer "
                          "than the 6 this page needs, so no new card can be numbered.\r\n"
                          "Delete all generated cards to start a new register.")
                      .arg(held)
                      .arg(cap - held));
        EXPECT_EQ(w.CardFr[0]->caption(), "Card 1 - Not stored");
        EXPECT_EQ(test::storedCardFiles(t.files().path()), 0);
        // A refused page writes no card file and leaves the register as it was.
        EXPECT_EQ(t.files().read(kRegister), numbers);
    }
}

TEST_F(CardGeneratorWindow, EveryWayOfClosingKeepsTheRegister) {
    PrintPatternV5& w = open();
    const std::string afterLoad = registerText();
    // Emptying the register on disk shows that closing writes back the window's own copy of the
    // register.
    t.files().write(kRegister, "");
    w.Show();
    w.close();
    EXPECT_EQ(registerText(), afterLoad);
    EXPECT_FALSE(t.forms().isLoaded(PrintPatternV5::kFormName));
    test::processEvents();

    PrintPatternV5& again = open();
    // Reopening reads back the six stored numbers and then draws a page of six, which makes 12.
    EXPECT_EQ(again.generator().registry().size(), 12) << "read back, then a page of six";
    const std::string afterSecond = registerText();
    t.files().write(kRegister, "");
    again.ExitButton_Click();
    EXPECT_EQ(registerText(), afterSecond);
    EXPECT_FALSE(t.forms().isLoaded(PrintPatternV5::kFormName));
}

TEST_F(CardGeneratorWindow, TheStartWindowOpensItForThe75NumberGameOnly) {
    Welcome& start = t.forms().get<Welcome>();
    start.Show();
    // The switch toggles between the 90-number and 75-number games, and the print button loads the
    // generator only in the 75-number game.
    start.SwitchGameButton_Click();  // 90
    start.PrintZavarPatternButton_Click();
    EXPECT_FALSE(t.forms().isLoaded(PrintPatternV5::kFormName));
    start.SwitchGameButton_Click();  // 75
    start.PrintZavarPatternButton_Click();
    auto* w = t.forms().find<PrintPatternV5>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(Form::shown(w));
    EXPECT_TRUE(Form::shown(&start));
}

}  // namespace
}  // namespace vuvudi
