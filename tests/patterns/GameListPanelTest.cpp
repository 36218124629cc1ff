/*
 * Exercises the board's game list panel: opening and hiding it, selecting, marking and moving
 * entries, stepping to the next game, a new list, the chooser and the list at start-up. The
 * fixture either sets entries and only shows them, or loads them, which also applies the first
 * entry as the load window does. A mark counts as shown only while its ON image is visible and its
 * OFF image hidden, so each check reads both pictures of the pair.
 */
#include <gtest/gtest.h>

#include "patterns/PatternCatalogue.h"
#include "patterns/PatternTestSupport.h"
#include "platform/widgets/Forms.h"

namespace vuvudi {
namespace {

using test::shownCells;

struct GameListPanel : test::PatternFixture {
    void setList(std::vector<std::string> entries) {
        board.gameList.YourGameList = std::move(entries);
        board.showGameList();
    }
    // The list loaded and its first entry applied, as the load window does.
    void load(std::vector<std::string> entries) {
        // The effect loadEntries returns is handed to applyGameListEffect, which puts the first
        // entry's game on the board.
        board.applyGameListEffect(board.gameList.loadEntries(std::move(entries)));
    }
    bool wildShown() const { return Form::shown(board.WildNumberON) && !Form::shown(board.WildNumberOFF); }
    bool noResetShown() const { return Form::shown(board.ResetBoardON) && !Form::shown(board.ResetBoardOFF); }
};

TEST_F(GameListPanel, OpeningShowsTheGameKeyAndHidesTheMarksAndMoves) {
    // A game is applied first so the panel has a key to show: on opening, the current name caption
    // reads the game key "BigX", not the entry text.
    apply("Big X Game");
    board.GameListEditButton_Click();
    EXPECT_TRUE(Form::shown(board.GameBackBanner));
    EXPECT_EQ(board.GameBackBanner->pos(), QPoint(Form::px(3420), Form::px(1080)));
    EXPECT_EQ(board.CurrentGameNameLBL->caption(), "BigX");
    for (Image* image : {board.WildNumberON, board.WildNumberOFF, board.ResetBoardON, board.ResetBoardOFF,
                         board.MoveUpButton, board.MoveDownButton})
        EXPECT_FALSE(Form::shown(image));
    board.HideGameListButton_Click();
    EXPECT_FALSE(Form::shown(board.GameBackBanner));
}

// A selection puts the entry's marker text in force and shows its marks.
TEST_F(GameListPanel, SelectingAnEntrySetsTheMarkerTextAndItsMarks) {
    const struct {
        const char* entry;
        const char* marker;
        bool wild, noReset;
    } cases[] = {{"Big X Game", "Big X Game", false, false},
                 {"(W)Full Card Game", "(W", true, false},
                 {"(NR)Arrow Game", "(NR", false, true},
                 {"(W)(NR)Palm Tree Game", "(W)(NR", true, true},
                 {"(NR)(W)Arrow Game", "(NR)(W", true, true}};
    std::vector<std::string> entries;
    for (const auto& c : cases) entries.push_back(c.entry);
    setList(entries);
    board.GameListEditButton_Click();
    // Each selection's marker text replaces the one before, so every case sees only its own
    // entry's marks.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].entry);
        board.YourGameList->setListIndex(i);
        EXPECT_EQ(board.gameList.AddONLBL, cases[i].marker);
        EXPECT_EQ(board.gameList.GameNameChosenLNL, cases[i].entry);
        EXPECT_EQ(wildShown(), cases[i].wild);
        EXPECT_EQ(noResetShown(), cases[i].noReset);
        EXPECT_TRUE(Form::shown(board.MoveUpButton));
        EXPECT_TRUE(Form::shown(board.MoveDownButton));
        EXPECT_EQ(board.CurrentGameNameLBL->caption(), "NoPattern");  // a selection applies nothing
    }
}

TEST_F(GameListPanel, MarksGoInFrontOfTheEntryOncePerSelection) {
    setList({"Big X Game", "Arrow Game", "*Star Game"});
    // On entry 0 the second wild click adds nothing, then the no-reset mark goes in front of the
    // wild one, giving "(NR)(W)Big X Game"; entry 1 takes its marks the other way round.
    board.YourGameList->setListIndex(0);
    board.WildNumberOFF_Click();
    board.WildNumberOFF_Click();
    board.ResetBoardOFF_Click();
    board.YourGameList->setListIndex(1);
    board.ResetBoardOFF_Click();
    board.WildNumberOFF_Click();
    board.YourGameList->setListIndex(2);
    board.WildNumberOFF_Click();
    EXPECT_TRUE(wildShown());  // the picture turns, the entry takes no mark
    // Clicking the ON picture on this entry changes no entry text either, as the list check below
    // shows.
    board.WildNumberON_Click();
    EXPECT_EQ(listShown(),
              (std::vector<std::string>{"(NR)(W)Big X Game", "(W)(NR)Arrow Game", "*Star Game"}));

    board.NewGameListButton_Click();
    EXPECT_FALSE(wildShown());
    EXPECT_FALSE(noResetShown());
    board.ResetBoardOFF_Click();  // nothing selected: only the picture turns
    EXPECT_TRUE(noResetShown());
    EXPECT_TRUE(listShown().empty());
}

// The entry that stands at the current position after the move is applied, under the
// marker text of the entry moved.
TEST_F(GameListPanel, MovesSwapNeighboursAndApplyTheEntryAtTheCurrentPosition) {
    load({"Big X Game", "(NR)4 Corners Game", "Full Card Game"});
    // Three calls are made and the wild number is armed before the move, so the effect of the
    // applied entry's marks can be seen.
    call(3);
    board.WildNumberLBL = "ON";
    board.YourGameList->setListIndex(1);
    // Entry 1 moves to 0, the current position, and the selection follows it; applied under "(NR",
    // it keeps the three calls and disarms the wild number.
    board.MoveUpButton_Click();
    EXPECT_EQ(listShown(), (std::vector<std::string>{"(NR)4 Corners Game", "Big X Game", "Full Card Game"}));
    EXPECT_EQ(board.YourGameList->listIndex(), 0);
    EXPECT_EQ(board.GameChosenTXT, "4Corners");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "3");  // "(NR" keeps the calls
    EXPECT_EQ(board.WildNumberLBL, "OFF");
    EXPECT_EQ(board.CurrentGameNameLBL->caption(), "4 Corners Game");
    EXPECT_EQ(board.NextGameNameLBL->caption(), "Big X Game");
    EXPECT_EQ(board.NextGameLBL->caption(), "(NR)4 Corners Game");  // the banners do not move

    board.MoveUpButton_Click();  // the top entry stays; the current game is applied again
    EXPECT_EQ(listShown().front(), "(NR)4 Corners Game");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "3");

    board.YourGameList->setListIndex(2);
    board.MoveDownButton_Click();  // the bottom entry stays, and brings no "(NR"
    EXPECT_EQ(listShown().back(), "Full Card Game");
    // The applied game is still entry 0, 4 Corners, now under the moved entry's marker text, so
    // the calls go back to 0.
    EXPECT_EQ(board.GameChosenTXT, "4Corners");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
}

TEST_F(GameListPanel, NextGameStepsOnWithTheEntriesMarks) {
    load({"4 Corners Game", "(NR)Big X Game", "(W)Full Card Game"});
    EXPECT_EQ(board.GameChosenTXT, "4Corners");
    EXPECT_TRUE(Form::shown(board.NextGameGoButton));
    EXPECT_EQ(board.NextGameLBL->caption(), "(NR)Big X Game");
    // Ten calls are made before stepping; the "(NR" of the next entry keeps them.
    call(10);

    board.NextGameGoButton_Click();
    EXPECT_EQ(board.gameList.GameInxLBL, 1);
    EXPECT_EQ(board.GameChosenTXT, "BigX");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "10");
    EXPECT_EQ(board.CurrentGameNameLBL->caption(), "Big X Game");
    EXPECT_EQ(board.NextGameLBL->caption(), "(W)Full Card Game");
    EXPECT_EQ(board.NextGameLBLBIG->caption(), "(W)Full Card Game");
    EXPECT_EQ(board.WildNumberLBL, "OFF");

    // The big button steps like the small one: "(W)Full Card Game" starts a new game with the wild
    // number on, and with no entry after it the next name clears while the go button stays shown.
    board.NextGameGoButtonBIG_Click();
    EXPECT_EQ(board.GameChosenTXT, "FullCard");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(board.WildNumberLBL, "ON");
    EXPECT_EQ(board.NextGameNameLBL->caption(), "");
    EXPECT_TRUE(Form::shown(board.NextGameGoButton));

    // On the last entry a press only hides the buttons and arms the wild game again.
    call(2);
    // The wild number is set OFF by hand, to show that the last press arms it again without
    // applying a game.
    board.WildNumberLBL = "OFF";
    board.NextGameGoButton_Click();
    EXPECT_FALSE(Form::shown(board.NextGameGoButton));
    EXPECT_FALSE(Form::shown(board.NextGameGoButtonBIG));
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "2");
    EXPECT_EQ(board.WildNumberLBL, "ON");
}

TEST_F(GameListPanel, NextGameOnAListOfOneDoesNothing) {
    load({"(W)Big X Game"});
    board.WildNumberLBL = "OFF";
    call(2);
    // A single entry: the press neither arms the wild number nor touches the calls, though the
    // entry carries "(W".
    board.NextGameGoButton_Click();
    EXPECT_EQ(board.WildNumberLBL, "OFF");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "2");
}

TEST_F(GameListPanel, NewGameListEmptiesTheListAndKeepsTheGame) {
    load({"Big X Game", "Arrow Game"});
    board.NextGameGoButton_Click();
    call(3);
    board.NewGameListButton_Click();
    EXPECT_TRUE(listShown().empty());
    EXPECT_EQ(board.GameListNameTXT->text(), "Untitled List - NOT SAVED");
    EXPECT_EQ(board.GameChosenTXT, "NoPattern");  // the key only: the pattern and calls stay
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "3");
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
    EXPECT_EQ(shownCells(board.RedSquare), PatternCatalogue::byKey("Arrow")->boardCells);
    EXPECT_EQ(board.gameList.GameInxLBL, 1);
}

TEST_F(GameListPanel, AddGamesOpensTheChooserWithACopyOfTheList) {
    setList({"Big X Game", "(W)Arrow Game"});
    board.AddGamesToListButton_Click();
    ChooseGame* c = t.forms().find<ChooseGame>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(Form::shown(c));
    EXPECT_EQ(c->gameListEntries(), listShown());
}

TEST(GameListAtStart, OnlyNoListNamesTheListUntitled) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {{"NoList\r\n", "Untitled List - NOT SAVED"}, {"Friday\r\n", "Game Name"}, {"", "Game Name"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh set of services and a fresh board for each case, so each board reads only its
        // own case's start-up file.
        test::TestServices t;
        t.files().write("ResourceFiles/StartupGameList.txt", c.file);
        Zavar75V3& board = t.forms().get<Zavar75V3>();
        // Only the exact "NoList" line names the list untitled; another name, or an empty file,
        // gives "Game Name", and in every case no list is loaded.
        EXPECT_EQ(board.GameListNameTXT->text(), c.name);
        EXPECT_EQ(board.NextGameNameLBL->caption(), "NONE");
        EXPECT_EQ(board.YourGameList->listCount(), 0);
        EXPECT_FALSE(Form::shown(board.NextGameGoButton));
        EXPECT_EQ(board.gameList.GameInxLBL, 0);
    }
}

}  // namespace
}  // namespace vuvudi
