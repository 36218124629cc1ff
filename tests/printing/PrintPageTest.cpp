#include <gtest/gtest.h>

#include "cards/CardTestSupport.h"
#include "cards/PrintPatternV5.h"
#include "patterns/PatternCatalogue.h"
#include "printing/PrintOutCardsV5.h"
#include "printing/PrintShading.h"
#include "printing/ZavarPrintOptions.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

struct PrintPage : ::testing::Test {
    test::TestServices t;
    PrintPage() { t.random.script(test::spreadValues(40099)); }
    PrintPatternV5& generator() { return t.forms().get<PrintPatternV5>(); }
};

TEST_F(PrintPage, ShowsTheCardsPerPageWithTheirNumbers) {
    PrintPatternV5& w = generator();
    ZavarPrintOptions& o = t.forms().get<ZavarPrintOptions>();
    for (int cards : {1, 3, 5, 6}) {
        SCOPED_TRACE(cards);
        o.CardChoice[cards - 1].off->clicked();
        PrintOutCardsV5& page = t.forms().get<PrintOutCardsV5>();
        EXPECT_EQ(page.windowTitle(), "Print Out Zavar Cards V5");
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(page.cardShown(k), k <= cards) << k;
            EXPECT_EQ(Form::shown(page.cell(k, 0, 1)), k <= cards) << k;
            EXPECT_EQ(page.CardFr[k - 1]->caption(), "C Number - " + w.RdnLBL[k - 1]);
        }
        page.Unload();
        test::processEvents();
    }
}

// Every large cell takes its preview cell's caption, card for card; blocked cells take
// the shade, and a later copy never clears a square it blocked before.
TEST_F(PrintPage, TheCopyCarriesCaptionsAndBlockingButNeverClearsASquare) {
    PrintPatternV5& w = generator();
    w.GameList->setListIndex(w.GameList->findExact("Picture Frame Game"));
    PrintOutCardsV5& page = t.forms().get<PrintOutCardsV5>();
    // The arrays run as the page's layout says: card 2's top B cell is element 9,
    // card 4's bottom N cell element 15, card k's centre element 5(k - 1) + 2.
    EXPECT_EQ(page.cell(2, 0, 1), page.BNumberLg[9]);
    EXPECT_EQ(page.cell(4, 2, 5), page.NNumberLg[15]);
    EXPECT_EQ(page.cell(1, 0, 1), page.BNumberLg[0]);
    const QColor shade = vbColor(kShadeDark);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(page.NNumberLg[5 * (k - 1) + 2]->caption(), "Free");
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row) {
                const Label* large = page.cell(k, column, row);
                EXPECT_EQ(large->caption(), w.previewCell(k, column, row)->caption());
                const bool blocked = !PatternCatalogue::byName("Picture Frame Game")
                                          ->printOpen.contains(cellIndex(column, row - 1));
                EXPECT_EQ(large->backColor(), blocked ? shade : QColor(Qt::white)) << k << column << row;
                EXPECT_EQ(large->foreColor(), blocked ? shade : QColor(Qt::black)) << k << column << row;
            }
    }
    // All open on the preview now: the page keeps its blocked squares until it is loaded anew.
    w.GameList->setListIndex(0);
    w.TransferTheCardsSmallToBIG();
    EXPECT_EQ(page.cell(3, 2, 3)->backColor(), shade);
    // A grey that is not the shade is no blocked square.
    w.previewCell(1, 0, 1)->setBackColor(vbColor(kShadeMedium));
    w.TransferTheCardsSmallToBIG();
    EXPECT_EQ(page.cell(1, 0, 1)->backColor(), QColor(Qt::white));
}

// Closing the page window instead of printing prints nothing.
TEST_F(PrintPage, ClosingThePageWindowPrintsNothing) {
    generator();
    PrintOutCardsV5& page = t.forms().get<PrintOutCardsV5>();
    page.close();
    test::processEvents();
    EXPECT_TRUE(t.printer.pages.empty());
    EXPECT_EQ(t.forms().find<PrintOutCardsV5>(), nullptr);
}

}  // namespace
}  // namespace vuvudi
