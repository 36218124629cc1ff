#include <gtest/gtest.h>

#include <QTest>

#include "app/Welcome.h"
#include "preferences/ChooseKey.h"
#include "preferences/EditShortcutsForm.h"
#include "preferences/PreferencesTestSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

using test::keyFiles;
using test::keyIconPath;
using test::keyTilePath;

std::string boardKeys(const Zavar75V3& b) {
    std::string keys;
    for (const auto& k : b.shortcuts.ShortCutTXT) keys += k.empty() ? '-' : k[0];
    return keys;
}

struct ShortcutEditor : ::testing::Test {
    Zavar75V3& board() { return t.forms().get<Zavar75V3>(); }
    EditShortcutsForm& openEditor() {
        board().EditShortcutsButton_Click();
        return *t.forms().find<EditShortcutsForm>();
    }
    // Opens the picker for command n from the editor's banner.
    ChooseKey& pick(int command) {
        t.forms().get<EditShortcutsForm>().Banner_Click(command);
        return *t.forms().find<ChooseKey>();
    }
    test::TestServices t;
};

TEST_F(ShortcutEditor, TheBoardOpensTheEditorWithTheTileOfEveryKey) {
    Zavar75V3& b = board();
    EditShortcutsForm& editor = openEditor();
    EXPECT_TRUE(Form::shown(&editor));
    EXPECT_EQ(editor.windowTitle(), "Edit Keyboard Shortcuts");
    const char design[] = "CGRAOMSV";
    for (int n = 0; n < 8; ++n) {
        EXPECT_TRUE(Form::shown(editor.Banner[n]));
        EXPECT_EQ(editor.ShortCutIMG[n]->picturePath(), keyTilePath(t, design[n])) << n;
    }
    // opening it again only brings it up: a tile it shows stays as it is
    editor.ShortCutIMG[0]->clearPicture();
    b.EditShortcutsButton_Click();
    EXPECT_EQ(t.forms().find<EditShortcutsForm>(), &editor);
    EXPECT_TRUE(editor.ShortCutIMG[0]->picturePath().isEmpty());
    EXPECT_FALSE(t.forms().find<ChooseKey>());
}

TEST_F(ShortcutEditor, ABannerOpensThePickerWithOnlyTheFreeLetters) {
    EditShortcutsForm& editor = openEditor();
    ChooseKey& picker = pick(ShortcutKeys::OpenPatternMenu);
    EXPECT_TRUE(Form::shown(&picker));
    EXPECT_EQ(picker.windowTitle(), "Choose Your Shortcut Key");
    EXPECT_EQ(picker.ShortCutChosenTXT, "3");
    EXPECT_EQ(picker.BannerPic->picturePath(), editor.Banner[2]->picturePath());
    EXPECT_EQ(picker.ShortCutLetterIMG->picturePath(), keyTilePath(t, 'R'));
    // 18 of 26: the command's own letter R is hidden with the other seven
    EXPECT_EQ(picker.offeredLetters(), "BDEFHIJKLNPQTUWXYZ");
    // two commands with one letter hide one tile
    board().shortcuts.ShortCutTXT[ShortcutKeys::RepeatNumber] = "C";
    picker.ResetShowAllLetters();
    editor.CheckForKeysUsed();
    EXPECT_EQ(picker.offeredLetters(), "BDEFGHIJKLNPQTUWXYZ");
}

// A letter works on the board at once; the files follow at Go Back.
TEST_F(ShortcutEditor, ALetterClickGivesTheKeyAtOnceAndGoBackKeepsIt) {
    Zavar75V3& b = board();
    b.draw.MaxCallNumLBL = "75";
    EditShortcutsForm& editor = openEditor();
    ChooseKey& picker = pick(ShortcutKeys::CallANumber);
    picker.Key_Click('K' - 'A');
    picker.Key_Click('X' - 'A');  // the second letter replaces the first
    EXPECT_EQ(boardKeys(b), "XGRAOMSV");
    for (Image* image : {b.CallANumberIMG, b.BigShortCutSymbol})
        EXPECT_EQ(image->picturePath(), keyIconPath(t, 'X'));
    EXPECT_EQ(b.BigShortCutSymbolIMG->picturePath(), keyTilePath(t, 'X'));
    EXPECT_EQ(picker.ShortCutLetterIMG->picturePath(), picker.Key['X' - 'A']->picturePath());
    EXPECT_EQ(picker.offeredLetters(), "BCDEFHIJKLNPQTUWYZ");  // C and K offered again, X taken
    EXPECT_EQ(keyFiles(t), "CGRAOMSV");                        // nothing written yet
    EXPECT_EQ(editor.ShortCutIMG[0]->picturePath(), keyTilePath(t, 'C'));

    QTest::keyClick(&b, Qt::Key_X);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");
    QTest::keyClick(&b, Qt::Key_C);  // no longer a key
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");

    picker.GoBackButton_Click();
    test::processEvents();
    EXPECT_FALSE(t.forms().find<ChooseKey>());
    EXPECT_EQ(keyFiles(t), "XGRAOMSV");
    EXPECT_EQ(editor.ShortCutIMG[0]->picturePath(), keyTilePath(t, 'X'));
    EXPECT_TRUE(Form::shown(&editor));
}

TEST_F(ShortcutEditor, ResetGivesTheDefaultKeysEverywhereAndKeepsThePickerOpen) {
    Zavar75V3& b = board();
    EditShortcutsForm& editor = openEditor();
    ChooseKey& picker = pick(ShortcutKeys::ResetGame);
    picker.Key_Click('Z' - 'A');
    picker.ResetShortcutsButton_Click();
    EXPECT_EQ(boardKeys(b), "CNPRWOAF");
    EXPECT_EQ(keyFiles(t), "CNPRWOAF");
    EXPECT_EQ(picker.offeredLetters(), "BDEGHIJKLMQSTUVXYZ");
    const char reset[] = "CNPRWOAF";
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(b.keyIconImage(n)->picturePath(), keyIconPath(t, reset[n])) << n;
        EXPECT_EQ(editor.ShortCutIMG[n]->picturePath(), keyTilePath(t, reset[n])) << n;
    }
    EXPECT_EQ(b.BigShortCutSymbol->picturePath(), keyIconPath(t, 'C'));
    EXPECT_EQ(b.BigShortCutSymbolIMG->picturePath(), keyTilePath(t, 'C'));
    EXPECT_EQ(picker.ShortCutLetterIMG->picturePath(), keyTilePath(t, 'R'));
    EXPECT_EQ(picker.BannerPic->picturePath(), editor.Banner[3]->picturePath());
    EXPECT_TRUE(t.forms().find<ChooseKey>());
}

// The editor's tile of a command follows the board's key whenever the picker stops
// editing that command, not only at Go Back.
TEST_F(ShortcutEditor, TheEditedCommandsTileFollowsTheBoardWhenThePickerCloseOrMovesOn) {
    EditShortcutsForm& editor = openEditor();
    ChooseKey& picker = pick(ShortcutKeys::OpenPatternMenu);
    picker.Key_Click('K' - 'A');
    ChooseKey& same = pick(ShortcutKeys::CheckWinningCard);  // switched without Go Back
    ASSERT_EQ(&same, &picker);
    EXPECT_EQ(editor.ShortCutIMG[2]->picturePath(), keyTilePath(t, 'K'));
    EXPECT_EQ(picker.ShortCutLetterIMG->picturePath(), keyTilePath(t, 'O'));
    EXPECT_EQ(picker.ShortCutChosenTXT, "5");
    EXPECT_EQ(picker.offeredLetters(), "BDEFHIJLNPQRTUWXYZ");  // the switch hides what it hid

    picker.Key_Click('Q' - 'A');
    picker.close();  // the close box writes nothing
    test::processEvents();
    EXPECT_FALSE(t.forms().find<ChooseKey>());
    EXPECT_EQ(editor.ShortCutIMG[4]->picturePath(), keyTilePath(t, 'Q'));
    EXPECT_EQ(keyFiles(t), "CGRAOMSV");
    // the board keeps the letters and writes them at its exit
    board().ExitButton_Click();
    test::processEvents();
    EXPECT_EQ(keyFiles(t), "CGKAQMSV");
}

// Either window may be closed while the other stays: touching it loads it again.
TEST_F(ShortcutEditor, APickerOutlivingTheEditorOrTheBoardLoadsThemAgain) {
    openEditor();
    ChooseKey& picker = pick(ShortcutKeys::RepeatNumber);
    t.forms().get<EditShortcutsForm>().GoBackButton_Click();
    test::processEvents();
    EXPECT_FALSE(t.forms().find<EditShortcutsForm>());
    picker.Key_Click('H' - 'A');
    EditShortcutsForm* editor = t.forms().find<EditShortcutsForm>();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(Form::shown(editor));  // loaded hidden, with the tiles of the keys now
    EXPECT_EQ(editor->ShortCutIMG[1]->picturePath(), keyTilePath(t, 'H'));

    board().ExitButton_Click();  // the board closes alone
    test::processEvents();
    ASSERT_FALSE(t.forms().find<Zavar75V3>());
    EXPECT_TRUE(t.forms().find<ChooseKey>());
    EXPECT_EQ(keyFiles(t), "CHRAOMSV");
    picker.Key_Click('J' - 'A');  // loads the board hidden from the files and gives it J
    Zavar75V3* b = t.forms().find<Zavar75V3>();
    ASSERT_TRUE(b);
    EXPECT_FALSE(Form::shown(b));
    EXPECT_EQ(boardKeys(*b), "CJRAOMSV");
    picker.GoBackButton_Click();
    EXPECT_EQ(keyFiles(t), "CJRAOMSV");
}

// A picker that names no command changes no key, whatever letter or reset is clicked.
TEST_F(ShortcutEditor, APickerWithoutACommandChangesNoKey) {
    openEditor();
    ChooseKey& picker = pick(ShortcutKeys::CallANumber);
    for (const char* text : {"", "0", "9", "12", "1 ", "a"}) {
        SCOPED_TRACE(text);
        picker.ShortCutChosenTXT = text;
        EXPECT_EQ(picker.chosenCommand(), -1);
        picker.Key_Click('K' - 'A');
        EXPECT_EQ(boardKeys(board()), "CGRAOMSV");
        EXPECT_EQ(picker.ShortCutLetterIMG->picturePath(), picker.Key['K' - 'A']->picturePath());
    }
    picker.ResetShortcutsButton_Click();  // still resets and saves the eight keys
    EXPECT_EQ(keyFiles(t), "CNPRWOAF");
    EXPECT_EQ(picker.ShortCutLetterIMG->picturePath(), picker.Key['K' - 'A']->picturePath());
}

// A board loaded long ago must not undo, at its exit, a key the other board saved since.
TEST_F(ShortcutEditor, TheBoardsExitKeepsKeysSavedSinceItReadTheFiles) {
    Zavar75V3& b = board();
    openEditor();
    ChooseKey& picker = pick(ShortcutKeys::ResetGame);
    picker.Key_Click('D' - 'A');                                          // changed here, not yet saved
    t.files().write(test::keyFile(ShortcutKeys::RepeatNumber), "N\r\n");  // the other board's save
    t.files().write(test::keyFile(ShortcutKeys::ResetGame), "T\r\n");
    b.ExitButton_Click();
    test::processEvents();
    EXPECT_EQ(keyFiles(t), "CNRDOMSV");
    // and the next board has them all
    EXPECT_EQ(boardKeys(board()), "CNRDOMSV");
}

}  // namespace
}  // namespace vuvudi
