#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <optional>

#include "preferences/ChooseKey.h"
#include "preferences/ChooseKey90.h"
#include "preferences/EditShortcutsForm.h"
#include "preferences/EditShortcutsForm90.h"
#include "preferences/PreferencesTestSupport.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {
namespace {

using test::keyTilePath;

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

// A key file without a letter (emptied, removed, or holding other text by hand)
// stands for its command's design letter: the 90-number board's picker must not
// offer that letter, or the 75-number board reads it for two commands.
TEST(CrossBoardKeys, AKeyFileWithoutALetterKeepsItsDesignLetterFromTheOtherBoard) {
    const struct {
        int command;
        std::optional<std::string> content;  // nullopt: the file is removed
    } cases[] = {
        {ShortcutKeys::CheckWinningCard, "\r\n"},
        {ShortcutKeys::CheckWinningCard, std::nullopt},
        {ShortcutKeys::ShowOptions, "..\\x\r\n"},
        {ShortcutKeys::ShowOptions, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + (c.content ? " emptied" : " removed"));
        test::TestServices t;
        const char design = ShortcutKeys::kDesignKeys[c.command][0];
        if (c.content)
            t.files().write(test::keyFile(c.command), *c.content);
        else
            std::filesystem::remove(t.installed.path() / test::keyFile(c.command));

        Zavar90& b90 = t.forms().get<Zavar90>();
        b90.EditShortcutsButton_Click();
        t.forms().get<EditShortcutsForm90>().Banner_Click(ShortcutKeys::RepeatNumber);
        ChooseKey90& picker = t.forms().get<ChooseKey90>();
        EXPECT_FALSE(picker.offeredLetters().contains(QChar(design)));
        test::clickAt(picker,
                      picker.Key[design - 'A']->geometry().center());  // the caller tries it all the same
        picker.GoBackButton_Click();
        b90.ExitButton_Click();
        test::processEvents();
        EXPECT_TRUE(test::distinctLetters(test::lettersOnFiles(t)));

        Zavar75V3& b75 = t.forms().get<Zavar75V3>();
        EXPECT_TRUE(test::distinctLetters(test::boardKeys(b75.shortcuts)));
        EXPECT_EQ(b75.shortcuts.commandForKey(design), c.command);
    }
}

// Two commands swap letters on one board; the other board, loaded before and hidden,
// takes both at its next save instead of writing the old letters back, answers them
// at once, and its editor shows every tile anew.
TEST(CrossBoardKeys, ASwapOnOneBoardIsKeptByTheOtherAndItsEditorShowsIt) {
    test::TestServices t;
    Zavar90& b90 = t.forms().get<Zavar90>();
    Zavar75V3& b75 = t.forms().get<Zavar75V3>();
    b75.EditShortcutsButton_Click();
    EditShortcutsForm& editor75 = t.forms().get<EditShortcutsForm>();
    editor75.Banner_Click(ShortcutKeys::CallANumber);
    ChooseKey& picker75 = t.forms().get<ChooseKey>();
    picker75.Key_Click('X' - 'A');
    editor75.Banner_Click(ShortcutKeys::RepeatNumber);
    picker75.Key_Click('C' - 'A');
    editor75.Banner_Click(ShortcutKeys::CallANumber);
    picker75.Key_Click('G' - 'A');
    picker75.GoBackButton_Click();
    EXPECT_EQ(test::keyFiles(t), "GCRAOMSV");

    b90.EditShortcutsButton_Click();
    EditShortcutsForm90& editor90 = t.forms().get<EditShortcutsForm90>();
    editor90.Banner_Click(ShortcutKeys::ResetGame);
    t.forms().get<ChooseKey90>().GoBackButton_Click();
    EXPECT_EQ(test::keyFiles(t), "GCRAOMSV");
    EXPECT_EQ(editor90.ShortCutIMG[0]->picturePath(), keyTilePath(t, 'G'));
    EXPECT_EQ(editor90.ShortCutIMG[1]->picturePath(), keyTilePath(t, 'C'));
    QTest::keyClick(&b90, Qt::Key_G);
    EXPECT_EQ(b90.draw.numcount, "1");
}

// The save at Go Back took the other board's newer keys: every tile shows them, not
// only the tile of the command edited.
TEST(CrossBoardKeys, GoBackShowsEveryTileAnewWhenTheSaveTookNewerKeys) {
    test::TestServices t;
    t.forms().get<Zavar90>().EditShortcutsButton_Click();
    EditShortcutsForm90& editor = t.forms().get<EditShortcutsForm90>();
    t.files().write(test::keyFile(ShortcutKeys::CallANumber), "X\r\n");  // the other board's save
    t.files().write(test::keyFile(ShortcutKeys::AutoCallOff), "Y\r\n");
    editor.Banner_Click(ShortcutKeys::ResetGame);
    t.forms().get<ChooseKey90>().GoBackButton_Click();
    EXPECT_EQ(editor.ShortCutIMG[ShortcutKeys::CallANumber]->picturePath(), keyTilePath(t, 'X'));
    EXPECT_EQ(editor.ShortCutIMG[ShortcutKeys::AutoCallOff]->picturePath(), keyTilePath(t, 'Y'));
}

}  // namespace
}  // namespace vuvudi
