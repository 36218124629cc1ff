#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "patterns/GamePlaylistFile.h"
#include "platform/ProgramFolder.h"

namespace vuvudi {

// What a game list operation asks of the board and the chooser, to be carried out
// in this order after the operation has updated the list's own state.
struct GameListEffect {
    // 1. Written into Zavar75V3.GameChosenTXT.
    std::optional<std::string> gameKey;
    // 2. Zavar75V3.WildNumberLBL := "OFF".
    bool disarmWild = false;
    // 3. Written into ChooseGame.LoadGameNameTXT and applied with CheckGameName,
    //    with `nextGameLabel` as the next-game banner stood at that moment (the
    //    empty pattern reads it). The marker text in force is AddONLBL.
    std::optional<std::string> applyName;
    std::string nextGameLabel;
    // 4. CheckForAddOns: WildNumberLBL "ON" when true, "OFF" when false.
    std::optional<bool> wildArmed;
};

// The board's game list and its panel, as plain state. Members are named after
// the board's holders; the window shows them and routes its events here.
class GameList {
public:
    std::vector<std::string> YourGameList;  // GameListEntry texts in play order
    int selected = -1;                      // the list's selection; -1 for none
    int GameInxLBL = 0;                     // position of the current game
    std::string AddONLBL = "Label1";        // the marker text in force
    std::string CurrentGameNameLBL = "Game Name";
    std::string NextGameNameLBL = "NONE";
    std::string NextGameLBL = "None";   // NextGameLBLBIG always shows the same text
    bool nextGameButtonsShown = false;  // NextGameGoButton and NextGameGoButtonBIG
    std::string GameListNameTXT = "Game Name";
    std::string GameNameChosenLNL;                     // the entry chosen last
    int AddOnLBLWILD = 0;                              // wild marks added since the last selection
    int AddOnLBLRESET = 0;                             // no-reset marks added since the last selection
    bool WildNumberON = false, WildNumberOFF = false;  // the wild TogglePair's pictures
    bool ResetBoardON = false, ResetBoardOFF = false;  // the no-reset TogglePair's pictures
    bool moveButtonsShown = false;                     // MoveUpButton and MoveDownButton
    std::string GameListOnStartUpLBL = "Game List Used On Start";
    std::string GameListOnorOFFLBL = "Game List Used?";

    // The entry at a position; "" past the end or for -1.
    std::string entry(int position) const;

    // The list's part of the board's load step; `startupValue` is what
    // StartupGameListFile::read gave.
    void boardLoad(const std::optional<std::string>& startupValue);

    // GameListEditButton_Click: the panel opens showing the GameKey.
    void openPanel(std::string_view gameKey);
    // NewGameListButton_Click: an empty, unsaved list; the GameKey becomes "NoPattern".
    GameListEffect newList();
    // YourGameList_Click.
    void select(int position);
    // WildNumberOFF_Click and ResetBoardOFF_Click: mark the selected entry once.
    void markWild();
    void markNoReset();
    // MoveUpButton_Click and MoveDownButton_Click: the selected entry changes places
    // with its neighbour, and the entry at the current position is applied.
    GameListEffect moveUp();
    GameListEffect moveDown();
    // CheckToSeeTopGameandSecondGame.
    void checkToSeeTopGameandSecondGame();
    // NextGameGoButton_Click.
    GameListEffect nextGame();

    // SaveGameListButton_Click: writes the list under GameListNameTXT.
    GamePlaylistFile::SaveResult save(const ProgramFolder& folder);
    // LoadGameList.GameList_Click: the chosen file names the list.
    void chooseFile(std::string_view fileName);
    // LoadGameList.LoadGameListButton_Click, after the file was read: the list is
    // replaced and its first entry applied.
    GameListEffect loadEntries(std::vector<std::string> entries);

    // The list's part of Reset Everything, after it applied the empty pattern.
    GameListEffect resetEverything();

    // The chooser's commands on the board's list; `chooserList` is the chooser's
    // YourGameList after its own change.
    void chooserAdded(std::string_view name, const std::vector<std::string>& chooserList);
    void chooserCleared();
    void chooserRemoved(const std::vector<std::string>& chooserList);
    void chooserOpensPanel(const std::vector<std::string>& chooserList, std::string_view gameKey);
    GameListEffect chooserGoBack();

private:
    void mark(bool wild);
    GameListEffect move(bool up);
};

}  // namespace vuvudi
