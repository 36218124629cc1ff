#include <gtest/gtest.h>

#include "app/About.h"
#include "app/HelpStuff.h"
#include "app/Welcome.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

// Renders the windows to build/screens for people to look at.
TEST(Screens, StartHelpAndAboutWindows) {
    test::TestServices t;
    Welcome& w = t.forms().get<Welcome>();
    test::saveScreen(w, "Welcome-75");
    w.SwitchGameButton_Click();
    test::saveScreen(w, "Welcome-90");
    HelpStuff& h = t.forms().get<HelpStuff>();
    h.HelpList->setListIndex(0);
    test::saveScreen(h, "HelpStuff");
    test::saveScreen(t.forms().get<about>(), "about");
    EXPECT_FALSE(w.grab().isNull());
}

}  // namespace
}  // namespace vuvudi
