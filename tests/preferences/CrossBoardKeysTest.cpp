#include <gtest/gtest.h>

#include "preferences/ChooseKey.h"
#include "preferences/ChooseKey90.h"
#include "preferences/EditShortcutsForm.h"
#include "preferences/EditShortcutsForm90.h"
#include "preferences/PreferencesTestSupport.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {
namespace {

// The two boards share their key files. A 75-number board that an open editor loaded
// again, hidden, holds the keys of that moment; the 90-number board then saves a new
// key; the 75-number board's exit must keep it, and its own change too.
TEST(CrossBoardKeys, NeitherBoardUndoesAKeyTheOtherSaved) {
    test::TestServices t;
    t.forms().get<Zavar75V3>().EditShortcutsButton_Click();
    t.forms().find<Zavar75V3>()->ExitButton_Click();  // the editor stays open
    test::processEvents();
    t.forms().get<EditShortcutsForm>().Banner_Click(ShortcutKeys::ShowOptions);  // loads the board hidden
    t.forms().get<ChooseKey>().Key_Click('Q' - 'A');                             // given, not yet saved
    Zavar75V3* hidden = t.forms().find<Zavar75V3>();
    ASSERT_TRUE(hidden && !Form::shown(hidden));

    t.forms().get<Zavar90>().EditShortcutsButton_Click();
    t.forms().get<EditShortcutsForm90>().Banner_Click(ShortcutKeys::RepeatNumber);
    ChooseKey90& picker90 = t.forms().get<ChooseKey90>();
    EXPECT_FALSE(picker90.offeredLetters().contains('M'));  // the 75 board's saved options key
    picker90.Key_Click('W' - 'A');
    picker90.GoBackButton_Click();
    EXPECT_EQ(test::keyFiles(t), "CWRAOMSV");

    hidden->ExitButton_Click();
    test::processEvents();
    EXPECT_EQ(test::keyFiles(t), "CWRAOQSV");
    t.forms().find<Zavar90>()->ExitButton_Click();
    test::processEvents();
    EXPECT_EQ(test::keyFiles(t), "CWRAOQSV");
}

}  // namespace
}  // namespace vuvudi
