/*
 * Drives the 75-number and 90-number boards through their shortcut and screen preference windows,
 * saving a named screen image of each state with test::saveScreen. Each window is opened by
 * clicking its button on the board or a banner in the editor, then found by type. Each test ends
 * by checking that a window it opened still renders a non-empty image.
 */
#include <gtest/gtest.h>

#include "preferences/ChooseKey.h"
#include "preferences/ChooseKey90.h"
#include "preferences/CustomizeScreen.h"
#include "preferences/EditShortcutsForm.h"
#include "preferences/EditShortcutsForm90.h"
#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {
namespace {

TEST(Screens, BoardPreferenceWindows) {
    test::TestServices t;
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    b.EditShortcutsButton_Click();
    EditShortcutsForm& editor = *t.forms().find<EditShortcutsForm>();
    test::saveScreen(editor, "EditShortcutsForm");
    // The banner click opens the key picker for that command, so the picker can be found next.
    editor.Banner_Click(ShortcutKeys::ResetGame);
    ChooseKey& picker = *t.forms().find<ChooseKey>();
    test::saveScreen(picker, "ChooseKey");
    picker.ResetShortcutsButton_Click();
    test::saveScreen(picker, "ChooseKey-reset");
    b.CustomizeScreenButton_Click();
    CustomizeScreen& screen = *t.forms().find<CustomizeScreen>();
    // Each SHOW click turns its item OFF, so the capture shows it in the hidden panel.
    screen.SmallPatternSHOW_Click();
    screen.NumberBoardSHOW_Click();
    test::saveScreen(screen, "CustomizeScreen");
    screen.ColorModeON_Click();
    test::saveScreen(screen, "CustomizeScreen-grey");
    // Screen and colour choices change the board at once, so this capture shows them without
    // saving.
    test::saveScreen(b, "Zavar75V3-customized");
    EXPECT_FALSE(editor.grab().isNull());
}

TEST(Screens, NinetyBoardShortcutWindows) {
    test::TestServices t;
    t.forms().get<Zavar90>().EditShortcutsButton_Click();
    EditShortcutsForm90& editor = *t.forms().find<EditShortcutsForm90>();
    test::saveScreen(editor, "EditShortcutsForm90");
    editor.Banner_Click(ShortcutKeys::AutoCallOn);
    ChooseKey90& picker = *t.forms().find<ChooseKey90>();
    picker.ResetShortcutsButton_Click();
    test::saveScreen(picker, "ChooseKey90-reset");
    EXPECT_FALSE(picker.grab().isNull());
}

}  // namespace
}  // namespace vuvudi
