#include <gtest/gtest.h>

#include "cards/CardTestSupport.h"
#include "cards/DeleteGenCardWarning.h"
#include "cards/MaxNumExceedWarn.h"
#include "cards/PrintPatternV5.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

// Renders the card generator and its two warning windows to build/screens.
TEST(Screens, CardGeneratorAndItsWarnings) {
    test::TestServices t;
    t.random.script(test::spreadValues(4099));
    PrintPatternV5& w = t.forms().get<PrintPatternV5>();
    w.show();  // the game list lays out its wrapped names once shown
    test::processEvents();
    test::saveScreen(w, "PrintPatternV5-six");
    w.ThreeCard_Click();
    test::saveScreen(w, "PrintPatternV5-three");
    test::saveScreen(t.forms().get<MaxNumExceedWarn>(), "MaxNumExceedWarn");
    test::saveScreen(t.forms().get<DeleteGenCardWarning>(), "DeleteGenCardWarning");
    EXPECT_FALSE(w.grab().isNull());
}

}  // namespace
}  // namespace vuvudi
