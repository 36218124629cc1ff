/*
 * Drives the card generator window through picking a game, opening the print options, choosing
 * four cards, card 12 and the medium grey, and printing, saving a screen at each stage. The forms
 * come from the test services, so each click acts on the same window instances the screens show.
 */
#include <gtest/gtest.h>

#include "cards/CardTestSupport.h"
#include "cards/PrintPatternV5.h"
#include "printing/PrintOutCardsV5.h"
#include "printing/PrintPageLayout.h"
#include "printing/ZavarPrintOptions.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

// Renders the print options, a shaded generator and a printed page to build/screens.
TEST(Screens, PrintOptionsShadedPreviewAndPrintedPage) {
    test::TestServices t;
    t.random.script(test::spreadValues(40099));
    PrintPatternV5& w = t.forms().get<PrintPatternV5>();
    w.show();
    w.GameList->setListIndex(w.GameList->findExact("Big Diamond Game"));
    // Events are processed before saving so the chosen game's shading is painted.
    test::processEvents();
    test::saveScreen(w, "PrintPatternV5-shaded");

    w.PrintOutCardButton_Click();
    ZavarPrintOptions& o = *t.forms().find<ZavarPrintOptions>();
    o.FourCard_Click();
    o.Card_Click(12);
    o.GreyMedium_Click();
    test::processEvents();
    test::saveScreen(o, "ZavarPrintOptions");
    test::saveScreen(w, "PrintPatternV5-four-medium");

    o.STARTPrintingButton_Click();
    // Asserted before indexing pages[0], so a print that produced nothing stops here.
    ASSERT_FALSE(t.printer.pages.empty());
    test::saveScreen(t.printer.pages[0], "PrintOutCardsV5-page");
    PrintOutCardsV5& page = t.forms().get<PrintOutCardsV5>();
    page.show();
    test::processEvents();
    test::saveScreen(page, "PrintOutCardsV5");
}

}  // namespace
}  // namespace vuvudi
