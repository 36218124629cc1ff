/*
 * Checks the 90-number board as it opens and closes. The fixture loads a Zavar90 and its services,
 * and the tests read the draw lists, labels and shown pictures. Other tests build their own
 * TestServices so that key files or the start window can be set up first. Closing is checked three
 * ways: the close box and exit command save the keys and bring back the start window, while an
 * unload by the program does neither.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Welcome.h"
#include "boards/ShortcutKeys.h"
#include "vuvudi90/Board90Support.h"
#include "vuvudi90/PrintPattern90.h"

namespace vuvudi {
namespace {

using test::shownOf;

// Adds nothing to the shared fixture; each test gets a freshly loaded board b and its services t.
struct Board90Load : test::Board90Fixture, ::testing::Test {};

TEST_F(Board90Load, StartsANewGameWithEveryControlInItsStartingState) {
    EXPECT_EQ(b.windowTitle(), "Zelpo Zavar Vuvudi - 90 Number Edition");
    // The uncalled list starts in order, "1" at index 0 through "90", so index 44 holds "45".
    ASSERT_EQ(b.draw.List1.size(), 90u);
    EXPECT_EQ(b.draw.List1.front(), "1");
    EXPECT_EQ(b.draw.List1[44], "45");
    EXPECT_TRUE(b.draw.List2.empty());
    EXPECT_EQ(b.draw.numcount, "0");
    EXPECT_EQ(b.draw.CurrentNumberLBL, "X");
    EXPECT_EQ(b.draw.PREVNUMBERLBL, "X");
    EXPECT_EQ(test::tilesShown(b), 90);
    EXPECT_EQ(shownOf(b.BigNumNEW), std::vector<int>{0});
    EXPECT_EQ(shownOf(b.BigPREVNum), std::vector<int>{0});
    EXPECT_EQ(shownOf(b.CallCount), std::vector<int>{0});
    EXPECT_EQ(shownOf(b.countdownnumber), std::vector<int>{0});
    // The interval picture is the interval minus 2, so 9 seconds shows picture 7.
    EXPECT_EQ(shownOf(b.AutoCallCountInterval), std::vector<int>{7});
    // One mark per interval from 20 down to 2, nineteen in all.
    EXPECT_EQ(shownOf(b.speedsetting).size(), 19u);
    // 6880 twips is about 458.7 pixels; the whole pixel 459 reads back as 6885.
    EXPECT_EQ(Form::twipsTop(b.SpeedSelectedSlider), 6885);  // 6880 to the pixel
    EXPECT_FALSE(b.AutoCall->enabled());
    EXPECT_FALSE(b.autoCallerOn());
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "9");
    EXPECT_EQ(b.countdowninterval->caption(), "Numbers will be called every 9 seconds.");
    EXPECT_EQ(b.Label5->caption(), "Autocaller Is Off");
    EXPECT_EQ(b.Label2->caption(), "English");
    EXPECT_TRUE(Form::shown(b.PickLanguageFR));
    EXPECT_FALSE(Form::shown(b.PickLanguageEN));
    EXPECT_FALSE(b.muted());
    EXPECT_EQ(b.pattern(), Pattern90::None);
    EXPECT_FALSE(Form::shown(b.RedRow1) || Form::shown(b.RedRow2) || Form::shown(b.RedRow3));
    EXPECT_TRUE(Form::shown(b.ShowNumCall));
    EXPECT_FALSE(b.calledView());
    // The two view buttons share one place, and which one shows tells the current view.
    EXPECT_EQ(b.ShowNumUnCall->pos(), b.ShowNumCall->pos());
    EXPECT_TRUE(Form::shown(b.BigShortCutSymbol));
    EXPECT_FALSE(Form::shown(b.CheckCardIMG));
    EXPECT_FALSE(Form::shown(b.ShowOptionsIMG));
}

TEST_F(Board90Load, TilesLieInSixRowsOfFifteen) {
    const struct {
        int number, left, top;
    } cases[] = {{1, 3600, 1200}, {16, 3600, 1920}, {56, 10800, 3360}, {90, 13680, 4800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Pixels are whole, so a place in twips is within one pixel (15 twips).
        EXPECT_NEAR(Form::twipsLeft(b.BoardNumber[c.number - 1]), c.left, 14);
        EXPECT_NEAR(Form::twipsTop(b.BoardNumber[c.number - 1]), c.top, 14);
    }
}

// The pictures that change during a game belong to the window: none comes from a file.
TEST_F(Board90Load, ChangingPicturesAreTheWindowsOwn) {
    // The three digit families for the new number, the previous number and the call count.
    for (const auto* family : {&b.BigNumNEW, &b.BigPREVNum, &b.CallCount})
        for (Image* picture : *family) EXPECT_TRUE(picture->picturePath().startsWith("artwork:"));
    for (Image* tile : b.BoardNumber) EXPECT_TRUE(tile->picturePath().startsWith("artwork:"));
    for (Image* picture : b.countdownnumber) EXPECT_TRUE(picture->picturePath().startsWith("artwork:"));
}

TEST(Board90Keys, MissingKeyFilesLeaveTheDesignLettersAndIcons) {
    test::TestServices t;
    // The folder goes before the board is first loaded, so loading finds no key files.
    std::filesystem::remove_all(t.installed.path() / "ResourceFiles/KeyboardShortCuts");
    Zavar90& b = t.forms().get<Zavar90>();
    for (int command : BoardCommands::k90)
        EXPECT_EQ(b.shortcuts.ShortCutTXT[command], ShortcutKeys::kDesignKeys[command]);
    // With no file, the call command's icon and the big symbol both use the built-in C picture.
    EXPECT_EQ(b.CallANumberIMG->picturePath(), "artwork:KeyC");
    EXPECT_EQ(b.BigShortCutSymbol->picturePath(), "artwork:KeyC");
}

TEST(Board90Start, TheStartWindowOpensTheBoardAndItsCardSheets) {
    test::TestServices t;
    Welcome& w = t.forms().get<Welcome>();
    w.Show();
    // The switch selects the 90-number game; the assert stops the test if it did not, since each
    // later step depends on it.
    w.SwitchGameButton_Click();
    ASSERT_EQ(w.BingGameLBL, "90Zavar");
    w.PrintZavarPatternButton_Click();
    EXPECT_TRUE(t.forms().isLoaded("PrintPattern90"));
    EXPECT_FALSE(t.forms().isLoaded("PrintPatternV5"));
    w.StartZavarButton_Click();
    ASSERT_TRUE(t.forms().isLoaded("Zavar90"));
    EXPECT_TRUE(Form::shown(t.forms().find<Zavar90>()));
    EXPECT_FALSE(Form::shown(&w));
}

// The close box and the exit command close the board once: the keys are saved, the
// board is gone and the start window is back. Opening it again starts afresh.
TEST(Board90Closing, CloseBoxAndExitSaveOnceAndShowTheStartWindow) {
    // Each pass uses fresh services, so files and forms written by one closing path do not reach
    // the other.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "exit button");
        test::TestServices t;
        Welcome& w = t.forms().get<Welcome>();
        w.Choose90NumberZavarButton_Click();
        Zavar90& b = t.forms().get<Zavar90>();
        // A call and a language change that the reopened board must not keep; only the key goes to
        // a file.
        b.CallANumberButton_Click();
        b.PickLanguageFR_Click();
        b.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber] = "K";
        if (closeBox)
            b.close();
        else
            b.ExitButton_Click();
        test::processEvents();
        EXPECT_EQ(t.files().read("ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt"), "K\r\n");
        EXPECT_FALSE(t.forms().isLoaded("Zavar90"));
        EXPECT_TRUE(Form::shown(t.forms().find<Welcome>()));
        // Counting the open forms makes sure the close shows the existing start window and adds no
        // second one.
        int welcomes = 0;
        for (Form* f : t.forms().openForms()) welcomes += f->formName() == "Welcome";
        EXPECT_EQ(welcomes, 1);

        // The board was unloaded, so get loads a new one: a fresh game in English, but with the
        // key read back from the file written at close.
        Zavar90& again = t.forms().get<Zavar90>();
        EXPECT_EQ(again.draw.numcount, "0");
        EXPECT_EQ(again.Label2->caption(), "English");
        EXPECT_EQ(again.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber], "K");
    }
}

// A closing by the program (the start window's exit) neither saves nor shows the
// start window.
TEST(Board90Closing, ClosingByTheProgramNeitherSavesNorShowsTheStartWindow) {
    test::TestServices t;
    const std::string before = t.files().read("ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt");
    Zavar90& b = t.forms().get<Zavar90>();
    b.Show();
    b.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber] = "K";
    // Unloading through the form manager counts as a closing by the program.
    t.forms().unload(&b);
    test::processEvents();
    EXPECT_EQ(t.files().read("ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt"), before);
    EXPECT_FALSE(t.forms().isLoaded("Welcome"));

    Welcome& w = t.forms().get<Welcome>();
    w.Choose90NumberZavarButton_Click();
    t.forms().get<Zavar90>().shortcuts.ShortCutTXT[ShortcutKeys::CallANumber] = "K";
    // The start window's exit unloads every form, the board included, and its key is still not
    // saved.
    w.Exit_Click();
    test::processEvents();
    EXPECT_EQ(t.files().read("ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt"), before);
    EXPECT_TRUE(t.forms().openForms().empty());
}

}  // namespace
}  // namespace vuvudi
