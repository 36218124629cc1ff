/*
 * Drives the pattern screens as a user would, saving a picture of each state along the way. The
 * path goes from the board's chooser button to adding three games in the chooser, then through the
 * editor to the board's list panel, the hidden panel and the large pattern window, and ends at the
 * load dialog. Before the start, two playlist files are written so that the load dialog has
 * entries to list.
 */
#include <gtest/gtest.h>

#include "patterns/ChooseGame.h"
#include "patterns/LoadGameList.h"
#include "patterns/ShowPatternLarge.h"
#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

TEST(Screens, ChooserPanelBigPatternAndLoadGameList) {
    test::TestServices t;
    t.files().write("ResourceFiles/GamePlaylistsZelpo/Friday Night.txt", "Big X Game\r\n4 Corners Game\r\n");
    t.files().write("ResourceFiles/GamePlaylistsZelpo/Saturday.txt", "Full Card Game\r\n");
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    // The board's maximum call number is set to "75" before any screen is opened.
    b.draw.MaxCallNumLBL = "75";

    b.ChooseGamePatternButton_Click();
    ChooseGame& chooser = t.forms().get<ChooseGame>();
    chooser.AllGamesList->setListIndex(13);  // Flying Kite Game
    chooser.AddGameButton_Click();
    chooser.AllGamesList->setListIndex(1);  // Big X Game
    chooser.AddGameButton_Click();
    chooser.AllGamesList->setListIndex(3);  // One Line Anyway Game
    chooser.AddGameButton_Click();
    test::saveScreen(chooser, "ChooseGame-oneline");
    chooser.AllGamesList->setListIndex(13);
    test::saveScreen(chooser, "ChooseGame-kite");

    chooser.GameListEditorButton_Click();
    // The events queued by the editor button are run before the board's list is used.
    test::processEvents();
    b.YourGameList->setListIndex(1);
    b.WildNumberOFF_Click();
    b.ResetBoardOFF_Click();
    test::saveScreen(b, "Zavar75V3-gamelist-panel");
    b.HideGameListButton_Click();
    test::saveScreen(b, "Zavar75V3-kite");

    b.ShowtheBIGPattern();
    test::saveScreen(t.forms().get<ShowPatternLarge>(), "ShowPatternLarge-kite");

    b.LoadListButton_Click();
    LoadGameList& load = t.forms().get<LoadGameList>();
    load.GameList->setListIndex(0);
    test::saveScreen(load, "LoadGameList");
}

}  // namespace
}  // namespace vuvudi
