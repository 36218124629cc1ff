/*
 * Drives the custom pattern editor through one scripted session and saves a screenshot of each
 * state. The states are the empty editor, a preset drawn from a scripted random value, letters
 * removed and cells clicked, the delete confirmation, the saved notice, and then the board and the
 * chooser once the editor has closed. Each step builds on the state the step before left, so the
 * order of the calls matters.
 */
#include <gtest/gtest.h>

#include "custom/CustomSaved.h"
#include "custom/CustomTestSupport.h"
#include "custom/DeletePatternConfirm.h"

namespace vuvudi {
namespace {

using test::CustomFixture;

TEST_F(CustomFixture, Screens) {
    t.files().write("CustomGames/GameList.txt", "Kite\r\nLucky Seven\r\nCorners and Centre\r\n");
    savePatternFile("Kite", CellSet::parse("0, 6, 12, 18, 24"));
    CustomGame& e = editor();
    e.Show();
    test::saveScreen(e, "CustomGame-empty");

    // The preset that Image7_Click draws comes from this scripted value, so the picture saved next
    // is the same on every run.
    t.random.script({0.25});
    e.Image7_Click();
    test::saveScreen(e, "CustomGame-preset");

    e.Image8_Click();
    e.removeLetter(1);
    e.removeLetter(3);
    click(e, CellSet::parse("0, 4, 12, 20, 24"));
    test::saveScreen(e, "CustomGame-letters-removed");

    // Selecting the first saved name, "Kite", gives the delete button a pattern to confirm on;
    // answering No leaves its file in place.
    e.CustomGameList->setListIndex(0);
    e.DeletePatternButton_Click();
    test::saveScreen(t.forms().get<DeletePatternConfirm>(), "DeletePatternConfirm");
    t.forms().get<DeletePatternConfirm>().NoButton_Click();
    t.forms().get<CustomSaved>().Show();
    test::saveScreen(t.forms().get<CustomSaved>(), "CustomSaved");

    e.removeLetter(4);
    e.closebutton_Click();
    // Lets the work queued by the editor's close run before balls are called on the board and it
    // is shown.
    test::processEvents();
    call(6);
    board.Show();
    test::saveScreen(board, "Zavar75V3-custom");
    board.ShowBigNumberButton_Click();
    test::saveScreen(board, "Zavar75V3-custom-bignumber");
    board.ShowNormalNumberButton_Click();
    board.ChooseGamePatternButton_Click();
    test::saveScreen(chooser(), "ChooseGame-custom");
}

}  // namespace
}  // namespace vuvudi
