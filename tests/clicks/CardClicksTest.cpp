// Real clicks on the card generator, its warnings, the print options and print page,
// and the card tracker.
#include <gtest/gtest.h>

#include <filesystem>

#include "cards/CardTestSupport.h"
#include "cards/CardTracking.h"
#include "cards/DeleteGenCardWarning.h"
#include "cards/MaxNumExceedWarn.h"
#include "cards/PrintPatternV5.h"
#include "clicks/ClickScenes.h"
#include "custom/CustomGame.h"
#include "printing/PrintOutCardsV5.h"
#include "printing/PrintShading.h"
#include "printing/ZavarPrintOptions.h"

namespace fs = std::filesystem;

namespace vuvudi {
namespace {

using test::closes;
using test::opens;

// Varied random numbers, so every page holds distinct cards.
test::TestServices& dealing(test::TestServices& t) {
    // The scripted random values feed card dealing, so consecutive cards and pages come out
    // distinct.
    t.random.script(test::spreadValues(4099));
    return t;
}

// A window over the card generator, which opens with its first page of six cards
// stored; `Window` is reached from it by `open`.
template <class Window>
struct OverGenerator {
    // `dealing` scripts the random source before forms().get builds the generator, so its first
    // page is dealt from the script. The six card labels of that page are copied.
    explicit OverGenerator(test::TestServices& services)
        : t(dealing(services)), generator(t.forms().get<PrintPatternV5>()), firstPage(generator.RdnLBL) {}
    test::TestServices& t;
    PrintPatternV5& generator;
    std::array<QString, 6> firstPage;
    Window& window() { return t.forms().get<Window>(); }
    // This counts the card files stored under the test file area.
    int cards() { return test::storedCardFiles(t.files().path()); }
};

using Generator = OverGenerator<PrintPatternV5>;

TEST(PrintPatternV5Clicks, EveryControlDoesItsCommand) {
    using Row = test::ClickRow<Generator>;
    test::clickEveryControl<Generator>({
        Row(
            "GameList", [](Generator& s) -> QWidget* { return s.generator.GameList; },
            [](Generator& s) {
                // The list row is aimed at the "Big X Game" entry by name. It must name that game
                // and show its pattern picture.
                EXPECT_EQ(s.generator.NameGameLabel->caption(), "Big X Game");
                EXPECT_TRUE(Form::shown(s.generator.PatternLabel[1]));
            },
            {}, [](const QWidget& list) { return test::listRow(list, "Big X Game"); }),
        {"CustomPatternButton", &PrintPatternV5::CustomPatternButton,
         [](Generator& s) {
             // A custom pattern opens the custom game window and closes the generator.
             opens<CustomGame>()(s);
             closes<PrintPatternV5>()(s);
         }},
        {"GenerateCardButton2", &PrintPatternV5::GenerateCardButton2,
         [](Generator& s) {
             // A second page must differ from the first, and its six cards add to the first six
             // for 12 stored files.
             EXPECT_NE(s.generator.RdnLBL, s.firstPage);
             EXPECT_EQ(s.cards(), 12);
         }},
        {"PrintOutCardButton", &PrintPatternV5::PrintOutCardButton, opens<ZavarPrintOptions>()},
        {"DeleteGenCardsButton", &PrintPatternV5::DeleteGenCardsButton, opens<DeleteGenCardWarning>()},
        {"ExitButton", &PrintPatternV5::ExitButton, closes<PrintPatternV5>()},
    });
}

// Both warnings delete every stored card, after which the generator stores a new page.
void secondPage(auto& s) {
    // This setup stores a second page, so 12 cards exist before a warning decides.
    s.generator.GenerateCardButton2_Click();
}
void allDeletedAndANewPageStored(auto& s) {
    // Six files remain, all from the new page: the old 12 were deleted and one page was stored
    // again.
    EXPECT_EQ(s.cards(), 6);
}

TEST(DeleteGenCardWarningClicks, EveryControlDoesItsCommand) {
    using Scene = OverGenerator<DeleteGenCardWarning>;
    // Each row starts with the warning opened through the generator's delete button.
    test::clickEveryControl<Scene>(
        {
            {"YesButton", &DeleteGenCardWarning::YesButton,
             [](Scene& s) {
                 allDeletedAndANewPageStored(s);
                 closes<DeleteGenCardWarning>()(s);
             },
             secondPage<Scene>},
            {"NoButton", &DeleteGenCardWarning::NoButton,
             [](Scene& s) {
                 // No must keep all 12 cards and close the warning.
                 EXPECT_EQ(s.cards(), 12);
                 closes<DeleteGenCardWarning>()(s);
             },
             secondPage<Scene>},
        },
        [](Scene& s) { s.generator.DeleteGenCardsButton_Click(); });
}

TEST(MaxNumExceedWarnClicks, EveryControlDoesItsCommand) {
    using Scene = OverGenerator<MaxNumExceedWarn>;
    test::clickEveryControl<Scene>({
        {"OKButton", &MaxNumExceedWarn::OKButton,
         [](Scene& s) {
             // OK on this warning also deletes every card and stores a fresh page.
             allDeletedAndANewPageStored(s);
             closes<MaxNumExceedWarn>()(s);
         },
         secondPage<Scene>},
    });
}

TEST(ZavarPrintOptionsClicks, EveryControlDoesItsCommand) {
    using Scene = OverGenerator<ZavarPrintOptions>;
    using Row = test::ClickRow<Scene>;
    // Each shade row must set the generator's grey to its shade constant.
    const auto shade = [](std::uint32_t chosen) {
        return [chosen](Scene& s) { EXPECT_EQ(s.generator.GreyChoose, chosen); };
    };
    // The page-count family covers controls 0 to 19, which give copy counts "1" to "20". GreyDark
    // first picks light, so the dark choice is seen to change it.
    test::clickEveryControl<Scene>(
        {
            // Clicked from one to six: each click leaves the others to be chosen.
            Row::family(
                "cards per page", 6, [](Scene& s, int k) -> QWidget* { return s.window().CardChoice[k].off; },
                [](Scene& s, int k) {
                    // The choices are zero-based, so choice k gives k + 1 cards per page; choice
                    // 2, for example, gives 3.
                    EXPECT_EQ(s.generator.CardsPerPage, k + 1);
                    EXPECT_TRUE(s.window().CardChoice[k].isOn());
                }),
            Row::family(
                "Card (pages)", 20, [](Scene& s, int n) -> QWidget* { return s.window().Card[n]; },
                [](Scene& s, int n) { EXPECT_EQ(s.generator.PrintCopiesTXT, QString::number(n + 1)); }),
            {"GreyDark", &ZavarPrintOptions::GreyDark, shade(kShadeDark),
             [](Scene& s) { s.window().GreyLight_Click(); }},
            {"GreyMedium", &ZavarPrintOptions::GreyMedium, shade(kShadeMedium)},
            {"GreyLight", &ZavarPrintOptions::GreyLight, shade(kShadeLight)},
            {"STARTPrintingButton", &ZavarPrintOptions::STARTPrintingButton,
             [](Scene& s) { EXPECT_EQ(s.t.printer.pages.size(), 1u); }},
            {"GoBackButton", &ZavarPrintOptions::GoBackButton, closes<ZavarPrintOptions>()},
        },
        [](Scene& s) { s.generator.PrintOutCardButton_Click(); });
}

TEST(PrintOutCardsV5Clicks, EveryControlDoesItsCommand) {
    using Scene = OverGenerator<PrintOutCardsV5>;
    test::clickEveryControl<Scene>({
        {"Command1 (Print)", &PrintOutCardsV5::Command1,
         [](Scene& s) {
             // Print sends one page to the test printer, and the print window closes.
             EXPECT_EQ(s.t.printer.pages.size(), 1u);
             closes<PrintOutCardsV5>()(s);
         }},
    });
}

// The tracker as the board's check command opens it, with a page of cards stored.
struct Tracker : test::OverBoard75<CardTracking> {
    // `dealing` runs before the base opens anything. The first stored card number is kept, the
    // generator exits, and the tracker is opened through the board's check command.
    explicit Tracker(test::TestServices& services) : OverBoard75(dealing(services)) {
        PrintPatternV5& generator = t.forms().get<PrintPatternV5>();
        stored = generator.RdnLBL[0];
        generator.ExitButton_Click();
        board.CheckCardNumberButton_Click();
        t.messages.shown.clear();  // the generator's word on making its folder
    }
    QString stored;
};

TEST(CardTrackingClicks, EveryControlDoesItsCommand) {
    test::clickEveryControl<Tracker>({
        {"CheckCardButton", &CardTracking::CheckCardButton,
         [](Tracker& s) {
             // Checking the stored number must raise no message and fill the first cell with a
             // number.
             EXPECT_TRUE(s.t.messages.shown.empty());
             bool number = false;
             // toInt reports through `number` whether the caption parsed as an integer.
             s.w.cells[0]->caption().toInt(&number);
             EXPECT_TRUE(number) << "the stored card is not shown";
         },
         [](Tracker& s) { s.w.CardNumberTXT->setText(s.stored); }},
        {"ExitButton", &CardTracking::ExitButton, closes<CardTracking>()},
    });
}

}  // namespace
}  // namespace vuvudi
