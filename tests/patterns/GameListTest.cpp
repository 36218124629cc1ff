/*
 * Tests the game list model on its own, with no windows: selection, marks, moves, stepping through
 * the list, loading, start-up, new lists and the chooser's commands. Each command changes the
 * model's labels and flags and returns a GameListEffect. Its apply name, game key, next banner and
 * wild flags are what the board acts on, so the tests read both the model and the effect. listOf
 * builds a list with the given entries and no other state set.
 */
#include <gtest/gtest.h>

#include "patterns/GameList.h"

namespace vuvudi {
namespace {

using Entries = std::vector<std::string>;

GameList listOf(Entries entries) {
    GameList list;
    list.YourGameList = std::move(entries);
    return list;
}

TEST(GameList, SelectingAnEntrySetsTheMarkerTextAndTheMarkPictures) {
    struct Case {
        const char* entry;
        const char* marker;
        bool wildOn, resetOn;
        int wildCount, resetCount;
    };
    const Case cases[] = {
        {"Arrow Game", "Arrow Game", false, false, 0, 0},  {"(W)Arrow Game", "(W", true, false, 1, 0},
        {"(NR)Arrow Game", "(NR", false, true, 0, 1},      {"(W)(NR)Arrow Game", "(W)(NR", true, true, 1, 1},
        {"(NR)(W)Arrow Game", "(NR)(W", true, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Entry 0 stands ahead of the case, so the selection is at index 1. The current-name
        // field, set with a marker beforehand, reads the plain "Big X Game" after the select in
        // every case.
        GameList list = listOf({"Big X Game", c.entry});
        list.CurrentGameNameLBL = "(NR)Big X Game";
        list.select(1);
        EXPECT_EQ(list.AddONLBL, c.marker);
        EXPECT_EQ(list.GameNameChosenLNL, c.entry);
        EXPECT_EQ(list.CurrentGameNameLBL, "Big X Game");
        EXPECT_EQ(list.WildNumberON, c.wildOn);
        EXPECT_EQ(list.WildNumberOFF, !c.wildOn);
        EXPECT_EQ(list.ResetBoardON, c.resetOn);
        EXPECT_EQ(list.ResetBoardOFF, !c.resetOn);
        // Each mark counter is 1 when the marker text holds that mark, else 0.
        EXPECT_EQ(list.AddOnLBLWILD, c.wildCount);
        EXPECT_EQ(list.AddOnLBLRESET, c.resetCount);
        EXPECT_TRUE(list.moveButtonsShown);
    }
}

TEST(GameList, MarksGoInFrontOnceEachPerSelection) {
    GameList list = listOf({"Arrow Game", "Big X Game", "*Special"});
    list.select(1);
    // Wild goes in first, then no-reset in front of it, so the last mark added stands leftmost.
    list.markWild();
    list.markNoReset();
    EXPECT_EQ(list.entry(1), "(NR)(W)Big X Game");
    list.markWild();  // a second click in the same selection adds nothing
    EXPECT_EQ(list.entry(1), "(NR)(W)Big X Game");

    // A new selection starts the counts afresh, so entry 0 takes both marks, in its own order.
    list.select(0);
    list.markNoReset();
    list.markWild();
    EXPECT_EQ(list.entry(0), "(W)(NR)Arrow Game");

    // Selecting a marked entry counts its marks, so they are not added again.
    list.select(0);
    list.markWild();
    EXPECT_EQ(list.entry(0), "(W)(NR)Arrow Game");

    list.select(2);
    // An entry beginning with "*" takes no mark, but the wild picture still turns on.
    list.markWild();
    EXPECT_EQ(list.entry(2), "*Special");
    EXPECT_TRUE(list.WildNumberON);
}

TEST(GameList, MarkingWithoutAChosenEntryOnlyTurnsThePicture) {
    GameList list = listOf({"Arrow Game"});
    // newList drops the selection; the entries are put back afterwards so a mark would have an
    // entry to change.
    list.newList();
    list.YourGameList = {"Arrow Game"};
    list.markWild();
    EXPECT_TRUE(list.WildNumberON);
    EXPECT_FALSE(list.WildNumberOFF);
    EXPECT_EQ(list.entry(0), "Arrow Game");
}

TEST(GameList, MovingSwapsWithTheNeighbourAndAppliesTheEntryAtTheCurrentPosition) {
    GameList list = listOf({"Four Corners Game", "(NR)Big X Game", "Arrow Game"});
    list.select(1);
    GameListEffect effect = list.moveUp();
    EXPECT_EQ(list.YourGameList, (Entries{"(NR)Big X Game", "Four Corners Game", "Arrow Game"}));
    EXPECT_EQ(list.selected, 0);
    // The moved entry now stands at the current position 0 and is applied, under
    // its own marker text.
    EXPECT_TRUE(effect.disarmWild);
    // The effect names the game by its entry name and disarms the wild number.
    EXPECT_EQ(effect.gameKey, "Big X Game");
    EXPECT_EQ(effect.applyName, "Big X Game");
    EXPECT_EQ(list.AddONLBL, "(NR");
    EXPECT_EQ(list.CurrentGameNameLBL, "Big X Game");
    EXPECT_EQ(list.GameNameChosenLNL, "Big X Game");
    // The next name shows the entry now at 1, the one that was swapped down.
    EXPECT_EQ(list.NextGameNameLBL, "Four Corners Game");

    // At the top, up changes nothing but still applies the current entry.
    effect = list.moveUp();
    EXPECT_EQ(list.YourGameList, (Entries{"(NR)Big X Game", "Four Corners Game", "Arrow Game"}));
    EXPECT_EQ(effect.applyName, "Big X Game");

    list.select(1);
    // From 1, down swaps entries 1 and 2; entry 0 at the current position is untouched.
    effect = list.moveDown();
    EXPECT_EQ(list.YourGameList, (Entries{"(NR)Big X Game", "Arrow Game", "Four Corners Game"}));
    EXPECT_EQ(list.selected, 2);
    // The current game is still entry 0, applied under the moved entry's marker text.
    EXPECT_EQ(effect.applyName, "Big X Game");
    // Four Corners Game has no ")", so its whole text becomes the marker text.
    EXPECT_EQ(list.AddONLBL, "Four Corners Game");

    effect = list.moveDown();  // at the bottom
    EXPECT_EQ(list.YourGameList, (Entries{"(NR)Big X Game", "Arrow Game", "Four Corners Game"}));
}

TEST(GameList, TheNextGameCommandWalksTheList) {
    GameList list = listOf({"Four Corners Game", "(NR)Big X Game", "(W)Arrow Game"});
    list.loadEntries(list.YourGameList);
    list.NextGameLBL = "(NR)Big X Game";

    GameListEffect effect = list.nextGame();
    EXPECT_EQ(list.GameInxLBL, 1);
    EXPECT_EQ(effect.applyName, "Big X Game");
    EXPECT_EQ(list.AddONLBL, "(NR");                    // the calls of Four Corners stand
    EXPECT_EQ(effect.nextGameLabel, "(NR)Big X Game");  // the banner as it stood at the apply
    EXPECT_EQ(list.NextGameLBL, "(W)Arrow Game");
    EXPECT_EQ(list.NextGameNameLBL, "(W)Arrow Game");
    EXPECT_EQ(effect.wildArmed, false);

    effect = list.nextGame();
    EXPECT_EQ(effect.applyName, "Arrow Game");
    // Arrow Game's "(W" arms the wild number; with no entry after it the next banner clears.
    EXPECT_EQ(effect.wildArmed, true);
    EXPECT_EQ(list.NextGameLBL, "");
    EXPECT_TRUE(list.nextGameButtonsShown);  // moving onto the last entry keeps them

    // On the last entry: the pictures go, no game is applied, the wild mark is set again.
    effect = list.nextGame();
    // applyName holds no value here, while a load of no entries gives a value holding an empty
    // string.
    EXPECT_FALSE(effect.applyName);
    EXPECT_EQ(effect.wildArmed, true);
    EXPECT_FALSE(list.nextGameButtonsShown);
    EXPECT_EQ(list.GameInxLBL, 2);
}

TEST(GameList, TheNextGameCommandDoesNothingOnAListOfOneEntryOrNone) {
    // Neither an empty list nor one entry steps: no game is applied, the wild number is not armed
    // and the buttons keep the state they had.
    for (Entries entries : {Entries{}, Entries{"(W)Arrow Game"}}) {
        GameList list = listOf(entries);
        list.nextGameButtonsShown = true;
        const GameListEffect effect = list.nextGame();
        EXPECT_FALSE(effect.applyName);
        EXPECT_FALSE(effect.wildArmed);
        EXPECT_TRUE(list.nextGameButtonsShown);
    }
}

TEST(GameList, LoadingAppliesTheFirstEntryWithItsMarks) {
    GameList list;
    // A stale position of 3, which the load resets to 0.
    list.GameInxLBL = 3;
    GameListEffect effect = list.loadEntries({"(W)(NR)Big X Game", "Arrow Game"});
    EXPECT_EQ(effect.applyName, "Big X Game");
    EXPECT_EQ(list.AddONLBL, "(W)(NR");
    EXPECT_EQ(effect.wildArmed, true);
    EXPECT_EQ(list.CurrentGameNameLBL, "Big X Game");
    EXPECT_EQ(list.NextGameLBL, "Arrow Game");
    EXPECT_EQ(effect.nextGameLabel, "Arrow Game");
    EXPECT_TRUE(list.nextGameButtonsShown);
    EXPECT_EQ(list.GameInxLBL, 0);

    // One entry: the next labels keep their text, the pictures go.
    effect = list.loadEntries({"Four Corners Game"});
    EXPECT_EQ(list.NextGameLBL, "Arrow Game");
    EXPECT_FALSE(list.nextGameButtonsShown);
    EXPECT_EQ(effect.wildArmed, false);

    // No entry: an empty name, which applies nothing.
    effect = list.loadEntries({});
    EXPECT_EQ(effect.applyName, "");
    EXPECT_EQ(list.AddONLBL, "");
}

TEST(GameList, TheStartUpListOnlyNamesTheList) {
    struct Case {
        std::optional<std::string> value;
        const char* listName;
    };
    for (const Case& c : {Case{"NoList", "Untitled List - NOT SAVED"}, Case{"Friday", "Game Name"},
                          Case{std::nullopt, "Game Name"}}) {
        GameList list;
        // boardLoad takes the start-up value, which may be absent; only "NoList" gives the
        // untitled name, and in every case the list starts empty with no next game.
        list.boardLoad(c.value);
        EXPECT_EQ(list.GameListNameTXT, c.listName);
        EXPECT_EQ(list.NextGameNameLBL, "NONE");
        EXPECT_EQ(list.GameListOnorOFFLBL, "NO");
        EXPECT_TRUE(list.YourGameList.empty());
        EXPECT_FALSE(list.nextGameButtonsShown);
    }
}

TEST(GameList, NewListAndResetEverythingKeepThePositionAndTheMarkerText) {
    GameList list = listOf({"Arrow Game", "Big X Game"});
    list.GameInxLBL = 1;
    list.AddONLBL = "(NR";
    GameListEffect effect = list.newList();
    EXPECT_EQ(effect.gameKey, "NoPattern");
    EXPECT_TRUE(list.YourGameList.empty());
    EXPECT_EQ(list.GameListNameTXT, "Untitled List - NOT SAVED");
    EXPECT_TRUE(list.WildNumberOFF && list.ResetBoardOFF && !list.WildNumberON && !list.ResetBoardON);
    EXPECT_EQ(list.GameInxLBL, 1);
    EXPECT_EQ(list.AddONLBL, "(NR");

    list.resetEverything();
    EXPECT_EQ(list.CurrentGameNameLBL, "");
    EXPECT_EQ(list.NextGameLBL, "None");
    EXPECT_EQ(list.AddONLBL, "(NR");
}

TEST(GameList, TheChoosersCommandsOnTheBoardsList) {
    GameList list;
    // chooserAdded gets the added name and the chooser's whole list, which replaces the board's;
    // with one entry the next-game buttons stay hidden.
    list.chooserAdded("Big X Game", {"Big X Game"});
    EXPECT_FALSE(list.nextGameButtonsShown);
    list.chooserAdded("Arrow Game", {"Big X Game", "Arrow Game"});
    EXPECT_EQ(list.CurrentGameNameLBL, "Big X Game");
    EXPECT_EQ(list.NextGameNameLBL, "Arrow Game");
    EXPECT_TRUE(list.nextGameButtonsShown);

    // A mark put straight on the board's copy, which the chooser's copy does not hold.
    list.YourGameList[1] = "(W)Arrow Game";
    // Going back applies the first entry and shows the marked second entry in the next banner.
    GameListEffect effect = list.chooserGoBack();
    EXPECT_EQ(effect.applyName, "Big X Game");
    EXPECT_EQ(list.NextGameLBL, "(W)Arrow Game");

    // The chooser's copy never saw the mark: removing an entry there drops it.
    list.chooserRemoved({"Arrow Game"});
    EXPECT_EQ(list.YourGameList, (Entries{"Arrow Game"}));
    EXPECT_EQ(list.NextGameNameLBL, "");
    EXPECT_FALSE(list.nextGameButtonsShown);
    EXPECT_FALSE(list.chooserGoBack().applyName);

    list.chooserCleared();
    EXPECT_EQ(list.CurrentGameNameLBL, "");
    EXPECT_EQ(list.NextGameLBL, "");

    // Opening the panel from the chooser with no entries shows the given game key as the current
    // name.
    list.chooserOpensPanel({}, "BigX");
    EXPECT_EQ(list.CurrentGameNameLBL, "BigX");
}

}  // namespace
}  // namespace vuvudi
