#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "app/Welcome.h"
#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

using test::keyFile;

const std::string kKeyFolder = "ResourceFiles/KeyboardShortCuts/";

QString keyIcon(test::TestServices& t, char key) {
    return test::shows(t, std::string("\\ResourceFiles\\KeyboardShortCuts\\") + key + ".bmp");
}

struct BoardKeys : ::testing::Test {
    Zavar75V3& load() {
        Zavar75V3& b = t.forms().get<Zavar75V3>();
        b.draw.MaxCallNumLBL = "75";
        return b;
    }
    test::TestServices t;
};

// A whole game from the keyboard with the keys a new board has.
TEST_F(BoardKeys, TheDefaultKeysRunTheirCommandsWhateverModifiersAreHeld) {
    Zavar75V3& b = load();
    QTest::keyClick(&b, Qt::Key_C);
    QTest::keyClick(&b, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&b, Qt::Key_C, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "3");
    EXPECT_EQ(t.sound.played.size(), 3u);
    QTest::keyClick(&b, Qt::Key_G);  // repeat
    ASSERT_EQ(t.sound.played.size(), 4u);
    EXPECT_EQ(t.sound.played[3], t.sound.played[2]);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "3");

    QTest::keyClick(&b, Qt::Key_M);  // options
    EXPECT_TRUE(Form::shown(b.BoardOptionBar));
    EXPECT_EQ(b.BoardOptionBar->pos(), QPoint(Form::px(3460), Form::px(5000)));
    b.HideButton_Click();

    QTest::keyClick(&b, Qt::Key_S);  // automatic caller on
    EXPECT_TRUE(b.AutoCall->enabled());
    EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiOFFButton) && Form::shown(b.TurnAutoVuvudiOFFButtonBIGNUMBER));
    QTest::keyClick(&b, Qt::Key_V);  // and off
    EXPECT_FALSE(b.AutoCall->enabled());
    EXPECT_TRUE(Form::shown(b.TurnAutoVuvudiONButton) && Form::shown(b.TurnAutoVuvudiONButtonBIGNUMBER));

    for (const int key : {int('Z'), int('7'), int(Qt::Key_F1)}) EXPECT_FALSE(b.Form_KeyDown(key));
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "3");
    // the pattern menu, reset game and card check keys are taken by their commands;
    // the reset starts a new game
    for (const int key : {'R', 'A', 'O'}) EXPECT_TRUE(b.Form_KeyDown(key)) << char(key);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
}

TEST_F(BoardKeys, TheShowOptionsKeyInTheBigLayoutLeavesTheNumberBoardShown) {
    Zavar75V3& b = load();
    b.ShowBigNumberButton_Click();
    QTest::keyClick(&b, Qt::Key_M);
    EXPECT_TRUE(Form::shown(b.BoardOptionBar));
    EXPECT_TRUE(Form::shown(b.NumberBoardBack));
    b.HideButton_Click();
    EXPECT_FALSE(Form::shown(b.BoardOptionBar));
    EXPECT_TRUE(Form::shown(b.NumberBoardBack));
}

// The caller names a game list: letters typed there are text, not commands. A click
// elsewhere on the board gives the keys back to the board.
TEST_F(BoardKeys, ALetterTypedIntoATextBoxIsTextNeverACommand) {
    Zavar75V3& b = load();
    b.Show();
    b.GameListEditButton_Click();
    b.GameListNameTXT->clear();
    b.GameListNameTXT->setFocus();
    ASSERT_TRUE(b.textBoxHasFocus());
    QTest::keyClicks(b.GameListNameTXT, "Cgs");
    EXPECT_EQ(b.GameListNameTXT->text(), "Cgs");
    // a key the text box leaves alone goes on to the board, which lets it pass too
    QTest::keyClick(b.GameListNameTXT, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(&b, Qt::Key_C);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_FALSE(b.AutoCall->enabled());

    // the board sees keys pressed on its other controls first, the game list among them
    b.YourGameList->addItemText("Big X Game");
    b.YourGameList->setFocus();
    QTest::keyClick(b.YourGameList, Qt::Key_C);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");

    b.GameListNameTXT->setFocus();
    ASSERT_TRUE(b.textBoxHasFocus());
    QTest::mouseClick(b.CallANumberButton, Qt::LeftButton);
    EXPECT_FALSE(b.textBoxHasFocus());
    QTest::keyClick(&b, Qt::Key_C);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "3");
}

// Hand-edited key files: only a letter becomes a key, upper-cased; the key in force
// stays otherwise, and every key shows its pictures.
TEST_F(BoardKeys, KeysComeFromTheFilesAsLettersAndShowTheirPictures) {
    t.files().write(keyFile(ShortcutKeys::CallANumber), "k\r\n");
    t.files().write(keyFile(ShortcutKeys::RepeatNumber), "C,D\r\n");
    t.files().write(keyFile(ShortcutKeys::ResetGame), "\r\n");
    t.files().write(keyFile(ShortcutKeys::CheckWinningCard), "..\\..\\x\r\n");
    t.files().write(keyFile(ShortcutKeys::ShowOptions), "CD\r\n");
    std::filesystem::remove(t.installed.path() / kKeyFolder / "V.bmp");  // a letter without its picture
    Zavar75V3& b = load();

    const std::array<std::string, 8> keys{"K", "D", "R", "A", "O", "M", "S", "V"};
    EXPECT_EQ(b.shortcuts.ShortCutTXT, keys);
    const std::array<Image*, 8> icons{b.CallANumberIMG, b.RepeatNumberIMG, b.OpenPatternIMG,
                                      b.ResetGameIMG,   b.CheckCardIMG,    b.ShowOptionsIMG,
                                      b.AutoCallONIMG,  b.AutocallOFFIMG};
    for (int n = 0; n < 7; ++n) EXPECT_EQ(icons[n]->picturePath(), keyIcon(t, keys[n][0])) << n;
    EXPECT_EQ(b.AutocallOFFIMG->picturePath(), "artwork:KeyV");  // drawn, not the C it was built with
    EXPECT_EQ(b.BigShortCutSymbol->picturePath(), keyIcon(t, 'K'));
    EXPECT_EQ(b.BigShortCutSymbolIMG->picturePath(),
              test::shows(t, "\\ResourceFiles\\KeyboardShortCuts\\BIG\\K.bmp"));

    QTest::keyClick(&b, Qt::Key_C);  // no longer a key
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
    QTest::keyClick(&b, Qt::Key_K);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");

    // the editor changes several keys at once and asks for their pictures
    b.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber] = "B";
    b.shortcuts.ShortCutTXT[ShortcutKeys::AutoCallOff] = "";
    b.LoadKeyboardShortCutIMGS();
    EXPECT_EQ(b.CallANumberIMG->picturePath(), keyIcon(t, 'B'));
    EXPECT_EQ(b.BigShortCutSymbol->picturePath(), keyIcon(t, 'B'));
    EXPECT_EQ(b.BigShortCutSymbolIMG->picturePath(),
              test::shows(t, "\\ResourceFiles\\KeyboardShortCuts\\BIG\\B.bmp"));
    EXPECT_EQ(b.AutocallOFFIMG->picturePath(), "artwork:KeyV");  // an empty key keeps its picture
}

// Files that give one letter to two commands (edited by hand, or left by an older
// program): the first command keeps it, the other takes the first free letter at once.
TEST_F(BoardKeys, TwoFilesWithOneLetterLeaveItToTheFirstCommandAndAnEmptyKeyNeverRuns) {
    t.files().write(keyFile(ShortcutKeys::ShowOptions), "O\r\n");  // the card check's letter
    Zavar75V3& b = load();
    EXPECT_EQ(b.shortcuts.ShortCutTXT[ShortcutKeys::ShowOptions], "B");
    EXPECT_EQ(b.ShowOptionsIMG->picturePath(), keyIcon(t, 'B'));
    QTest::keyClick(&b, Qt::Key_O);  // the card check, not the options
    EXPECT_FALSE(Form::shown(b.BoardOptionBar));
    QTest::keyClick(&b, Qt::Key_B);
    EXPECT_TRUE(Form::shown(b.BoardOptionBar));

    b.shortcuts.ShortCutTXT.fill("");
    for (const int key : {int('C'), int('G'), int('O'), int('S'), 0, -1}) EXPECT_FALSE(b.Form_KeyDown(key));
    QTest::keyClick(&b, Qt::Key_C);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
    const QString icon = b.CallANumberIMG->picturePath();
    b.LoadKeyboardShortCutIMGS();
    EXPECT_EQ(b.CallANumberIMG->picturePath(), icon);
    // an empty key leaves its file as it was
    t.files().write(keyFile(ShortcutKeys::CallANumber), "Q\r\n");
    b.SaveAllOfTheKeyboardShortcuts();
    EXPECT_EQ(t.files().read(keyFile(ShortcutKeys::CallANumber)), "Q\r\n");
}

// What the caller set up is there again after leaving the board and starting it anew.
TEST_F(BoardKeys, KeysAndSettingsSurviveLeavingTheBoardAndStartingItAgain) {
    Welcome& w = t.forms().get<Welcome>();
    w.StartZavarButton_Click();
    Zavar75V3* b = t.forms().find<Zavar75V3>();
    ASSERT_NE(b, nullptr);
    b->shortcuts.ShortCutTXT[ShortcutKeys::CallANumber] = "N";
    b->shortcuts.ShortCutTXT[ShortcutKeys::AutoCallOn] = "E";
    b->ShowBigNumberButton_Click();
    b->settings.ColorModeTXT = "GREY";
    b->settings.ControlLabel[0] = "OFF";
    QTest::keyClick(b, Qt::Key_M);  // the options bar holds the exit
    QTest::mouseClick(b->ExitButton, Qt::LeftButton);
    test::processEvents();
    ASSERT_EQ(t.forms().find<Zavar75V3>(), nullptr);

    w.StartZavarButton_Click();
    b = t.forms().find<Zavar75V3>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->shortcuts.ShortCutTXT[ShortcutKeys::CallANumber], "N");
    EXPECT_EQ(b->shortcuts.ShortCutTXT[ShortcutKeys::AutoCallOn], "E");
    EXPECT_EQ(b->CallANumberIMG->picturePath(), keyIcon(t, 'N'));
    EXPECT_EQ(b->settings.NumberModeTXT, "Big");
    EXPECT_TRUE(Form::shown(b->NumberSidebarBIGNUMBER));
    EXPECT_EQ(b->settings.ColorModeTXT, "GREY");
    EXPECT_FALSE(Form::shown(b->TopBar));
    QTest::keyClick(b, Qt::Key_N);
    QTest::keyClick(b, Qt::Key_E);
    EXPECT_EQ(b->draw.NumberOFCallsLBL, "1");
    EXPECT_TRUE(b->AutoCall->enabled());
    b->TurnAutoVuvudiOFFButton_Click();
}

}  // namespace
}  // namespace vuvudi
