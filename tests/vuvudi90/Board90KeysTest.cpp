#include <gtest/gtest.h>

#include <filesystem>

#include "app/Welcome.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/Board90Support.h"

namespace vuvudi {
namespace {

const char* kKeyFolder = "ResourceFiles/KeyboardShortCuts/";

std::string keyFile(const char* stem) {
    return std::string(kKeyFolder) + stem + "Shortcut.txt";
}

struct Board90KeyPress : test::Board90Fixture, ::testing::Test {
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        b.Show();
        QTest::keyClick(&b, key, modifiers);
    }
};

// The design letters run the six commands; the letters of the 75-number board's own
// commands (O, M) and other keys run nothing here.
TEST_F(Board90KeyPress, EachLetterRunsItsCommand) {
    press(Qt::Key_C);
    EXPECT_EQ(b.draw.numcount, "1");
    press(Qt::Key_G);
    EXPECT_EQ(t.sound.played.size(), 2u);  // the call and its repeat
    press(Qt::Key_S);
    EXPECT_TRUE(b.autoCallerOn());
    press(Qt::Key_V);
    EXPECT_FALSE(b.autoCallerOn());
    press(Qt::Key_A);
    EXPECT_EQ(b.draw.numcount, "0");
    EXPECT_FALSE(t.forms().isLoaded("ChooseGame90"));
    press(Qt::Key_R);
    EXPECT_TRUE(t.forms().isLoaded("ChooseGame90"));
    t.forms().unload("ChooseGame90");

    const auto before = b.draw.List1;
    for (Qt::Key key : {Qt::Key_O, Qt::Key_M, Qt::Key_5, Qt::Key_Left, Qt::Key_X})
        EXPECT_FALSE(b.Form_KeyDown(key)) << key;
    EXPECT_EQ(b.draw.List1, before);
    EXPECT_FALSE(t.forms().isLoaded("ChooseGame90"));
}

TEST_F(Board90KeyPress, ModifiersDoNotChangeTheCommand) {
    for (Qt::KeyboardModifiers m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        press(Qt::Key_C, m);
    EXPECT_EQ(b.draw.numcount, "3");
}

TEST_F(Board90KeyPress, TheFirstCommandWinsAndAnEmptyKeyMatchesNothing) {
    b.shortcuts.ShortCutTXT[ShortcutKeys::AutoCallOn] = "C";
    press(Qt::Key_C);
    EXPECT_EQ(b.draw.numcount, "1");
    EXPECT_FALSE(b.autoCallerOn());
    b.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber] = "";
    EXPECT_FALSE(b.Form_KeyDown(0));
    press(Qt::Key_C);  // now the automatic caller's key
    EXPECT_EQ(b.draw.numcount, "1");
    EXPECT_TRUE(b.autoCallerOn());
}

TEST(Board90KeyFiles, LastItemOfAFileIsTheKeyAndItsIconIsLoaded) {
    test::TestServices t;
    t.files().write(keyFile("CallNumber"), "X\r\nY\r\n");
    t.files().write(keyFile("RepeatNumber"), "Q, W\r\n");
    t.files().write(keyFile("ResetGame"), "");
    Zavar90& b = t.forms().get<Zavar90>();
    EXPECT_EQ(b.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber], "Y");
    EXPECT_EQ(b.shortcuts.ShortCutTXT[ShortcutKeys::RepeatNumber], "W");
    EXPECT_EQ(b.shortcuts.ShortCutTXT[ShortcutKeys::ResetGame], "A");  // an empty file keeps the letter
    EXPECT_TRUE(b.CallANumberIMG->picturePath().endsWith("Y.bmp"));
    EXPECT_EQ(b.BigShortCutSymbol->picturePath(), b.CallANumberIMG->picturePath());
    EXPECT_TRUE(b.RepeatNumberIMG->picturePath().endsWith("W.bmp"));
}

// Leaving the board writes its six keys; the files of the 75-number board's own
// commands stay as they were, and the 75-number board reads the keys written here.
TEST(Board90KeyFiles, ExitWritesTheSixKeysTheOtherBoardReads) {
    test::TestServices t;
    t.files().write(keyFile("CheckCard"), "O\r\n");
    t.files().write(keyFile("ShowOptions"), "garbage, M, \"\r\n");
    const std::string checkCard = t.files().read(keyFile("CheckCard"));
    const std::string showOptions = t.files().read(keyFile("ShowOptions"));
    Zavar90& b = t.forms().get<Zavar90>();
    const char* letters[] = {"K", "L", "P", "T", "U", "W"};
    std::size_t next = 0;
    for (const int n : BoardCommands::k90) b.shortcuts.ShortCutTXT[n] = letters[next++];
    b.shortcuts.ShortCutTXT[ShortcutKeys::CheckWinningCard] = "Z";
    b.ExitButton_Click();
    test::processEvents();
    const char* stems[] = {"CallNumber", "RepeatNumber", "OpenPattern",
                           "ResetGame",  "AutoCallON",   "AutoCallOFF"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(t.files().read(keyFile(stems[i])), letters[i] + std::string("\r\n"));
    EXPECT_EQ(t.files().read(keyFile("CheckCard")), checkCard);
    EXPECT_EQ(t.files().read(keyFile("ShowOptions")), showOptions);

    Zavar75V3& board75 = t.forms().get<Zavar75V3>();
    EXPECT_EQ(board75.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber], "K");
    EXPECT_EQ(board75.shortcuts.ShortCutTXT[ShortcutKeys::AutoCallOff], "W");
}

// An empty box leaves its file alone; a file that cannot be written does not stop the
// others being written nor the board closing.
TEST(Board90KeyFiles, AnUnwritableFileDoesNotStopTheClose) {
    test::TestServices t;
    Zavar90& b = t.forms().get<Zavar90>();
    b.shortcuts.ShortCutTXT[ShortcutKeys::RepeatNumber] = "";
    b.shortcuts.ShortCutTXT[ShortcutKeys::ResetGame] = "J";
    const std::string repeat = t.files().read(keyFile("RepeatNumber"));
    const auto blocked = t.installed.path() / keyFile("CallNumber");
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);  // a folder where the file should be
    b.ExitButton_Click();
    test::processEvents();
    EXPECT_FALSE(t.forms().isLoaded("Zavar90"));
    EXPECT_TRUE(Form::shown(t.forms().find<Welcome>()));
    EXPECT_EQ(t.files().read(keyFile("ResetGame")), "J\r\n");
    EXPECT_EQ(t.files().read(keyFile("RepeatNumber")), repeat);
}

}  // namespace
}  // namespace vuvudi
