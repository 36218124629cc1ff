/*
 * Checks the board's reset paths. Reset Game applies the game in play again and starts a fresh
 * draw. Reset Everything also empties the game list and turns off the wild number and mute.
 * Restore All Numbers refills the pool but keeps the pattern and its limit. The pattern menu and
 * the big-pattern window open on the board's current game. Each test puts a pattern in play with
 * apply(), draws n balls with call(n), then presses the button under test. Custom games are read
 * from a text file under CustomGames, so the chooser form can be closed between steps and must
 * find the game again by itself.
 */
#include <gtest/gtest.h>

#include "artwork/PictureSets.h"
#include "patterns/PatternCatalogue.h"
#include "patterns/PatternTestSupport.h"
#include "patterns/ShowPatternLarge.h"
#include "platform/widgets/Forms.h"

namespace vuvudi {
namespace {

using test::excludedLetters;
using test::overlaid;
using test::shownCells;

// Adds shared checks and helpers to test::PatternFixture, which supplies the board, the services
// t, apply, call and chooser that every test here uses.
struct BoardResets : test::PatternFixture {
    // Every reset path ends on the same start pictures for the current and last number in both the
    // normal and the big layout, with both key symbols shown, so the six checks are gathered in
    // one place.
    void expectStartPictures() {
        EXPECT_EQ(board.CurrentNumberIMG->picturePath(),
                  test::shows(t, "\\ResourceFiles\\75Number\\Numbers\\Start.bmp"));
        EXPECT_EQ(board.CurrentNumberIMGBIG->picturePath(),
                  test::shows(t, "\\ResourceFiles\\Big75Numbers\\Start.bmp"));
        EXPECT_EQ(board.LastNumberIMG->picturePath(),
                  test::shows(t, "\\ResourceFiles\\75Number\\PrevNumbers\\Reset.bmp"));
        EXPECT_EQ(board.LastNumberIMGBIG->picturePath(),
                  test::shows(t, "\\ResourceFiles\\Big75Numbers\\PreviousBIGNumbers\\None.bmp"));
        EXPECT_TRUE(Form::shown(board.BigShortCutSymbol));
        EXPECT_TRUE(Form::shown(board.BigShortCutSymbolIMG));
    }
    // Unloading alone is not enough: processing events lets the unload finish, so the next board
    // action finds no open chooser and has to load a new one.
    void closeChooser() {
        t.forms().unload("ChooseGame");
        test::processEvents();
    }
    // Builds a 25-line pattern file with one colour word per cell, each on a CRLF line; i % 6 == 0
    // picks cells 0, 6, 12, 18 and 24 as red, which is the diagonal the later tests expect as red
    // cells.
    static std::string diagonal() {
        std::string text;
        for (int i = 0; i < 25; ++i) text += (i % 6 == 0 ? "red\r\n" : "blue\r\n");
        return text;
    }
};

// Big X limits the draw to 60 balls, so after 20 calls a reset must leave an empty called list, 60
// balls in the pool and a limit that still reads 60.
TEST_F(BoardResets, ResetGameAppliesTheGameInPlayAgain) {
    apply("Big X Game");
    call(20);
    board.ResetGame_Click();
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
    EXPECT_TRUE(board.draw.CalledList().empty());
    EXPECT_EQ(board.draw.UncalledList().size(), 60u);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    EXPECT_EQ(board.GameChosenTXT, "BigX");
    expectStartPictures();

    // Under the "(NR" add-on, the big layout's reset keeps the 20 calls made since, yet it still
    // puts up the start pictures.
    board.gameList.AddONLBL = "(NR";
    call(20);
    board.ResetGameBIG_Click();
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "20");
    expectStartPictures();
}

// A closed chooser loads on the first touch and applies the game in play once before;
// a custom game has no row, so its name box ends empty and the empty pattern follows.
TEST_F(BoardResets, ResetGameWithTheChooserClosedOnACustomGamePlaysItAgain) {
    t.files().write("CustomGames/Diagonal.txt", diagonal());
    apply("Diagonal");
    board.ResetGame_Click();  // the chooser still names the pattern
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");

    // Closing the chooser forces the next reset to load it again; after four more calls the reset
    // must still end on the custom game, name its file in the chooser and start the count again.
    closeChooser();
    call(4);
    board.ResetGame_Click();
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");
    EXPECT_EQ(chooser().LoadGameNameTXT, "Diagonal");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
    EXPECT_TRUE(Form::shown(board.CustomGamePatternLBL));
}

// Sets up a list with a "(W)" entry, list index 1, the add-on "(W", a shown wild number, a toggled
// mute and five calls, so the reset can be seen to undo each one.
TEST_F(BoardResets, ResetEverythingClearsTheListAndTheAddOns) {
    board.gameList.YourGameList = {"Big X Game", "(W)Arrow Game", "Full Card Game"};
    board.gameList.nextGameButtonsShown = true;
    board.gameList.GameInxLBL = 1;
    board.gameList.AddONLBL = "(W";
    board.showGameList();
    apply("Arrow Game");
    board.GameListEditButton_Click();
    board.WildNumberLBL = "ON";
    board.WildNumCURRENTImg->show();
    board.MuteStatusButton_Click();
    call(5);

    // Reset Everything goes back to no pattern, with the full limit of 75, no red cells, the
    // no-pattern title and an empty, unsaved list.
    board.ResetEverythingButton_Click();
    EXPECT_EQ(board.GameChosenTXT, "NoPattern");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
    EXPECT_TRUE(shownCells(board.RedSquare).empty());
    EXPECT_EQ(board.windowTitle(), "Zelpo Zavar Vuvudi 6.0 - 75 Number Version - NO PATTERN");
    EXPECT_EQ(board.YourGameList->listCount(), 0);
    EXPECT_EQ(board.GameListNameTXT->text(), "Untitled List - NOT SAVED");
    EXPECT_FALSE(Form::shown(board.GameBackBanner));
    EXPECT_EQ(board.CurrentGameNameLBL->caption(), "");
    EXPECT_EQ(board.NextGameNameLBL->caption(), "None");
    EXPECT_EQ(board.NextGameLBL->caption(), "None");
    EXPECT_EQ(board.NextGameLBLBIG->caption(), "None");
    EXPECT_FALSE(Form::shown(board.NextGameGoButton));
    EXPECT_FALSE(Form::shown(board.NextGameGoButtonBIG));
    EXPECT_EQ(board.WildNumberLBL, "OFF");
    EXPECT_FALSE(Form::shown(board.WildNumCURRENTImg));
    EXPECT_FALSE(board.muted());
    // The add-on label and the list index are left as they were, even though the list they refer
    // to is now empty.
    EXPECT_EQ(board.gameList.AddONLBL, "(W");
    EXPECT_EQ(board.gameList.GameInxLBL, 1);
    expectStartPictures();
}

// "(NR" also keeps Reset Everything from clearing the five calls, while the game list is still
// emptied to a count of 0.
TEST_F(BoardResets, ResetEverythingUnderTheNoResetMarkKeepsTheCalls) {
    board.gameList.AddONLBL = "(NR";
    call(5);
    board.ResetEverythingButtonBIG_Click();
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "5");
    EXPECT_EQ(board.YourGameList->listCount(), 0);
}

// After ten calls on Big X, Restore puts all 75 balls back in the pool, yet the limit stays 60 and
// the Big X cells stay red.
TEST_F(BoardResets, RestoreAllNumbersKeepsThePatternAndItsLimit) {
    apply("Big X Game");
    call(10);
    // The odd-only button is hidden first so the test can see that Restore shows it again.
    board.CallODDOnlyButton->hide();
    board.RestoreAllNumbersButton_Click();
    EXPECT_EQ(board.draw.UncalledList().size(), 75u);
    EXPECT_TRUE(board.draw.CalledList().empty());
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    EXPECT_EQ(board.GameChosenTXT, "BigX");
    EXPECT_EQ(shownCells(board.RedSquare), PatternCatalogue::byKey("BigX")->boardCells);
    // No letter may stay excluded in any of the three sets, and both overlay layers must be empty.
    for (int set = 1; set <= 3; ++set) EXPECT_TRUE(excludedLetters(board, set).empty());
    EXPECT_TRUE(overlaid(board, 0).empty());
    EXPECT_TRUE(overlaid(board, 1).empty());
    EXPECT_TRUE(Form::shown(board.CallODDOnlyButton));
    for (Image* tile : board.boardnum) EXPECT_TRUE(Form::shown(tile));
    expectStartPictures();
}

// Opened from the options bar, the chooser must list the same entries the board shows, hide the
// options bar, and show the no-pattern game under the board's own title banner.
TEST_F(BoardResets, PatternMenuOpensTheChooserOnTheBoardsGame) {
    board.gameList.YourGameList = {"Big X Game", "(NR)Arrow Game", "Full Card Game"};
    board.showGameList();
    board.ShowOptionsBarButton_Click();
    board.ChooseGamePatternButton_Click();
    ChooseGame& c = chooser();
    EXPECT_TRUE(Form::shown(&c));
    EXPECT_EQ(c.gameListEntries(), listShown());
    EXPECT_FALSE(Form::shown(board.BoardOptionBar));
    EXPECT_EQ(c.LoadGameNameTXT, "No Pattern Game");
    EXPECT_EQ(c.GameTittleBanner2->picturePath(), board.GameTittleBanner2->picturePath());

    // An empty name box gets the game without pattern.
    apply("Arrow Game");
    // With the name box cleared, pressing the menu button again applies the game without pattern,
    // even though Arrow was in play.
    c.LoadGameNameTXT = "";
    board.ChooseGamePatternButton_Click();
    EXPECT_EQ(board.GameChosenTXT, "NoPattern");
}

// Choosing the custom game again through the menu reads its file once more: the three calls go
// back to 0 and the chooser's preview shows the diagonal.
TEST_F(BoardResets, PatternMenuDrawsACustomGameAgainFromItsFile) {
    t.files().write("CustomGames/Diagonal.txt", diagonal());
    apply("Diagonal");
    call(3);
    board.ChooseGamePatternButton_Click();
    ChooseGame& c = chooser();
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
    EXPECT_TRUE(Form::shown(c.CustomGamePatternLBL));
    EXPECT_EQ(c.CustomGamePatternLBL->caption(), "Diagonal");
    EXPECT_EQ(shownCells(c.Red), CellSet::parse("0, 6, 12, 18, 24"));

    // Closed, the chooser finds the custom game in play by the board's banner.
    closeChooser();
    board.ChooseGamePatternButton_Click();
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");
    EXPECT_EQ(shownCells(board.RedSquare), CellSet::parse("0, 6, 12, 18, 24"));
    // No message may appear when the closed chooser finds the custom game through the board's
    // banner.
    EXPECT_TRUE(t.messages.shown.empty());
}

// The file is removed after three calls; the menu then shows one message and leaves the game, the
// count of 3 and the red diagonal as they were.
TEST_F(BoardResets, PatternMenuReportsACustomPatternWhoseFileIsGone) {
    t.files().write("CustomGames/Diagonal.txt", diagonal());
    apply("Diagonal");
    call(3);
    std::filesystem::remove(t.files().path() / "CustomGames/Diagonal.txt");
    board.ChooseGamePatternButton_Click();
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "3");
    EXPECT_EQ(shownCells(board.RedSquare), CellSet::parse("0, 6, 12, 18, 24"));
}

// The big window shows the cells of both previews together: here the Big X cells plus cell 1,
// which is lit only in the second preview.
TEST_F(BoardResets, BigPatternShowsBothPreviewsLargeUnderTheKey) {
    apply("Big X Game");
    board.RedSquare2[1]->show();  // a cell in one preview only still shows
    board.BigPatternButton_Click();
    ShowPatternLarge* big = t.forms().find<ShowPatternLarge>();
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(Form::shown(big));
    CellSet expected = PatternCatalogue::byKey("BigX")->boardCells;
    expected.insert(1);
    EXPECT_EQ(shownCells(big->Red), expected);
    // For Big X only overlay 2 of the five is shown.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Form::shown(big->overlay(c)), c == 2);
    EXPECT_EQ(big->windowTitle(), "BIG PATTERN - BigX");

    // A second press reuses the open window and replaces its cells, overlays and title with those
    // of Arrow.
    apply("Arrow Game");
    board.BigPatternButton_Click();
    EXPECT_EQ(t.forms().find<ShowPatternLarge>(), big);
    EXPECT_EQ(shownCells(big->Red), PatternCatalogue::byKey("Arrow")->boardCells);
    for (int c = 0; c < 5; ++c) EXPECT_FALSE(Form::shown(big->overlay(c)));
    EXPECT_EQ(big->windowTitle(), "BIG PATTERN - Arrow");

    // Once Go Back is pressed and events are processed the window is gone; the next press builds a
    // new one on the game still in play.
    big->GoBack_Click();
    test::processEvents();
    EXPECT_EQ(t.forms().find<ShowPatternLarge>(), nullptr);
    board.BigPatternButton_Click();
    EXPECT_EQ(shownCells(t.forms().get<ShowPatternLarge>().Red),
              PatternCatalogue::byKey("Arrow")->boardCells);
}

// The key symbols lie on the places the start pictures leave free beside "Press",
// not over their words.
TEST_F(BoardResets, KeySymbolsLieOnTheStartPicturesFreePlace) {
    // The expected places come from the artwork sizes, converted to pixels with Form::px just as
    // the board converts them.
    board.ResetGame_Click();
    EXPECT_EQ(board.BigShortCutSymbol->pos(),
              QPoint(Form::px(artwork::sizes::kKeyOverCurrentLeft), Form::px(artwork::sizes::kKeyOverCurrentTop)));
    EXPECT_EQ(board.BigShortCutSymbolIMG->pos(),
              QPoint(Form::px(artwork::sizes::kKeyOverBigLeft), Form::px(artwork::sizes::kKeyOverBigTop)));
}

}  // namespace
}  // namespace vuvudi
