#include <gtest/gtest.h>

#include <QTest>

#include "preferences/ChooseKey90.h"
#include "preferences/EditShortcutsForm90.h"
#include "preferences/PreferencesTestSupport.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {
namespace {

using test::keyFiles;
using test::keyIconPath;
using test::keyTilePath;

std::string boardKeys(const Zavar90& b) {
    std::string keys;
    for (const auto& k : b.shortcuts.ShortCutTXT) keys += k.empty() ? '-' : k[0];
    return keys;
}

struct ShortcutEditor90 : ::testing::Test {
    Zavar90& board() { return t.forms().get<Zavar90>(); }
    EditShortcutsForm90& openEditor() {
        board().EditShortcutsButton_Click();
        return *t.forms().find<EditShortcutsForm90>();
    }
    ChooseKey90& pick(int command) {
        t.forms().get<EditShortcutsForm90>().Banner_Click(command);
        return *t.forms().find<ChooseKey90>();
    }
    test::TestServices t;
};

TEST_F(ShortcutEditor90, TheEditorShowsTheSixCommandsOfTheBoard) {
    EditShortcutsForm90& editor = openEditor();
    EXPECT_TRUE(Form::shown(&editor));
    const char keys[] = "CGRA..SV";
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        const bool answered = keys[n] != '.';
        EXPECT_EQ(Form::shown(editor.Banner[n]), answered);
        EXPECT_EQ(Form::shown(editor.ShortCutIMG[n]), answered);
        if (answered) {
            EXPECT_EQ(editor.ShortCutIMG[n]->picturePath(), keyTilePath(t, keys[n]));
        }
    }
}

// The card check and options letters of the 75-number board are read from their files
// and offered to no command here: one letter never ends up on two commands.
TEST_F(ShortcutEditor90, ThePickerKeepsBackTheOtherBoardsLettersToo) {
    openEditor();
    ChooseKey90& picker = pick(ShortcutKeys::RepeatNumber);
    EXPECT_EQ(picker.ShortCutChosenTXT, "2");
    EXPECT_EQ(picker.offeredLetters(), "BDEFHIJKLNPQTUWXYZ");  // not A C G R S V, nor O M
    t.files().write(test::keyFile(ShortcutKeys::ShowOptions), "Q\r\n");
    picker.Key_Click('K' - 'A');
    EXPECT_EQ(picker.offeredLetters(), "BDEFGHIJLMNPTUWXYZ");  // G offered again, K and Q not
}

TEST_F(ShortcutEditor90, ALetterWorksAtOnceAndGoBackStoresTheSixKeys) {
    Zavar90& b = board();
    EditShortcutsForm90& editor = openEditor();
    ChooseKey90& picker = pick(ShortcutKeys::CallANumber);
    picker.Key_Click('K' - 'A');
    EXPECT_EQ(boardKeys(b), "KGRAOMSV");
    EXPECT_EQ(b.CallANumberIMG->picturePath(), keyIconPath(t, 'K'));
    EXPECT_EQ(b.BigShortCutSymbol->picturePath(), keyIconPath(t, 'K'));
    EXPECT_EQ(keyFiles(t), "CGRAOMSV");
    QTest::keyClick(&b, Qt::Key_K);
    EXPECT_EQ(b.draw.numcount, "1");
    t.files().write(test::keyFile(ShortcutKeys::CheckWinningCard), "W\r\n");  // the other board's
    picker.GoBackButton_Click();
    test::processEvents();
    EXPECT_FALSE(t.forms().find<ChooseKey90>());
    EXPECT_EQ(keyFiles(t), "KGRAWMSV");  // never writes the card check or options key
    EXPECT_EQ(editor.ShortCutIMG[0]->picturePath(), keyTilePath(t, 'K'));
}

TEST_F(ShortcutEditor90, ResetGivesTheDefaultsThatTheOtherBoardDoesNotHold) {
    Zavar90& b = board();
    EditShortcutsForm90& editor = openEditor();
    ChooseKey90& picker = pick(ShortcutKeys::ResetGame);
    picker.ResetShortcutsButton_Click();
    EXPECT_EQ(boardKeys(b), "CNPROMAF");
    EXPECT_EQ(keyFiles(t), "CNPROMAF");
    EXPECT_EQ(picker.offeredLetters(), "BDEGHIJKLQSTUVWXYZ");
    EXPECT_EQ(picker.ShortCutLetterIMG->picturePath(), keyTilePath(t, 'R'));
    for (const auto& [command, key] : {std::pair{0, 'C'}, {1, 'N'}, {2, 'P'}, {3, 'R'}, {6, 'A'}, {7, 'F'}}) {
        EXPECT_EQ(b.keyIconImage(command)->picturePath(), keyIconPath(t, key)) << command;
        EXPECT_EQ(editor.ShortCutIMG[command]->picturePath(), keyTilePath(t, key)) << command;
    }
    // the 75-number board's options key is N: repeat keeps its key, the rest take theirs
    t.files().write(test::keyFile(ShortcutKeys::ShowOptions), "N\r\n");
    picker.Key_Click('G' - 'A');  // reset game now G
    b.shortcuts.assign(ShortcutKeys::RepeatNumber, "K");
    picker.ResetShortcutsButton_Click();
    EXPECT_EQ(boardKeys(b), "CKPROMAF");
    EXPECT_EQ(keyFiles(t), "CKPRONAF");
}

TEST_F(ShortcutEditor90, TheEditedCommandsTileFollowsTheBoardWhenThePickerCloses) {
    EditShortcutsForm90& editor = openEditor();
    ChooseKey90& picker = pick(ShortcutKeys::AutoCallOff);
    picker.Key_Click('Z' - 'A');
    pick(ShortcutKeys::AutoCallOn);
    EXPECT_EQ(editor.ShortCutIMG[7]->picturePath(), keyTilePath(t, 'Z'));
    picker.Key_Click('Y' - 'A');
    picker.close();
    test::processEvents();
    EXPECT_EQ(editor.ShortCutIMG[6]->picturePath(), keyTilePath(t, 'Y'));
    EXPECT_EQ(keyFiles(t), "CGRAOMSV");
}

// Commands 5 and 6 have no banner here; a picker set to them by hand gives the board
// the letter and its hidden icon, offers the letter still and stores nothing for them.
TEST_F(ShortcutEditor90, APickerSetToCommandFiveOrSixFillsItsHiddenIcon) {
    Zavar90& b = board();
    openEditor();
    ChooseKey90& picker = pick(ShortcutKeys::CallANumber);
    for (const int command : {ShortcutKeys::CheckWinningCard, ShortcutKeys::ShowOptions}) {
        SCOPED_TRACE(command);
        picker.ShortCutChosenTXT = QString::number(command + 1);
        picker.Key_Click('K' - 'A');
        EXPECT_EQ(b.shortcuts.ShortCutTXT[command], "K");
        ASSERT_TRUE(b.keyIconImage(command));
        EXPECT_EQ(b.keyIconImage(command)->picturePath(), keyIconPath(t, 'K'));
        EXPECT_FALSE(Form::shown(b.keyIconImage(command)));
        EXPECT_TRUE(picker.offeredLetters().contains('K'));
    }
    picker.GoBackButton_Click();
    EXPECT_EQ(keyFiles(t), "CGRAOMSV");
}

// The 75-number board saved a new key while this board stayed loaded: its exit keeps it.
TEST_F(ShortcutEditor90, TheBoardsExitKeepsKeysTheOtherBoardSavedSince) {
    Zavar90& b = board();
    openEditor();
    pick(ShortcutKeys::RepeatNumber).Key_Click('H' - 'A');
    t.files().write(test::keyFile(ShortcutKeys::CallANumber), "X\r\n");
    t.files().write(test::keyFile(ShortcutKeys::RepeatNumber), "J\r\n");
    b.ExitButton_Click();
    test::processEvents();
    EXPECT_EQ(keyFiles(t), "XHRAOMSV");
}

}  // namespace
}  // namespace vuvudi
