/*
 * Keeps the board's game list and panel as plain fields, and turns each button or chooser command
 * into changes to them plus a GameListEffect for the caller to carry out. Two positions are
 * tracked apart: GameInxLBL, the game in play, and selected, the row the panel acts on. All reads
 * of the list go through entry, so a position out of range yields empty text. The mark methods
 * change an entry only after select or a move has set GameNameChosenLNL.
 */
#include "patterns/GameList.h"

#include <utility>

#include "patterns/GameListEntry.h"

namespace vuvudi {

namespace {

std::string at(const std::vector<std::string>& list, int position) {
    return position >= 0 && position < static_cast<int>(list.size()) ? list[position] : std::string();
}

}  // namespace

std::string GameList::entry(int position) const {
    return at(YourGameList, position);
}

// A supplied startup value replaces the label; without one, the earlier label is tested. A list of
// one entry or none is switched off whatever the label says, and the next-game buttons show only
// for two or more.
void GameList::boardLoad(const std::optional<std::string>& startupValue) {
    GameInxLBL = 0;
    if (startupValue) GameListOnStartUpLBL = *startupValue;
    if (GameListOnStartUpLBL == kNoStartupList) {
        GameListOnorOFFLBL = "NO";
        NextGameNameLBL = "NONE";
        GameListNameTXT = std::string(kUntitledGameList);
    }
    if (YourGameList.size() <= 1) {
        GameListOnorOFFLBL = "NO";
        NextGameNameLBL = "NONE";
    }
    nextGameButtonsShown = YourGameList.size() > 1;
}

void GameList::openPanel(std::string_view gameKey) {
    CurrentGameNameLBL = std::string(gameKey);
    // All four toggle pictures stay hidden until an entry is selected.
    WildNumberON = WildNumberOFF = ResetBoardON = ResetBoardOFF = false;
    moveButtonsShown = false;
}

GameListEffect GameList::newList() {
    GameListNameTXT = std::string(kUntitledGameList);
    YourGameList.clear();
    selected = -1;
    WildNumberOFF = ResetBoardOFF = true;
    WildNumberON = ResetBoardON = false;
    GameListEffect effect;
    effect.gameKey = "NoPattern";
    return effect;
}

void GameList::select(int position) {
    // A position outside the list becomes -1, whose entry is empty.
    selected = position >= 0 && position < static_cast<int>(YourGameList.size()) ? position : -1;
    AddOnLBLRESET = AddOnLBLWILD = 0;
    moveButtonsShown = true;
    GameNameChosenLNL = entry(selected);
    // parse cuts at the last ')': "(NR)(W)Big T Game" gives marker "(NR)(W" and name "Big T Game".
    // An unmarked entry, or no entry, gives its whole text for both, which the last test below
    // catches.
    AddONLBL = GameListEntry::parse(GameNameChosenLNL).markerText;
    CurrentGameNameLBL = GameListEntry::parse(CurrentGameNameLBL).gameName;

    // Rows tested in turn; a later match overrides an earlier one.
    auto show = [&](bool wildOn, bool resetOn) {
        WildNumberON = wildOn;
        WildNumberOFF = !wildOn;
        ResetBoardON = resetOn;
        ResetBoardOFF = !resetOn;
    };
    if (AddONLBL == "(NR)(W" || AddONLBL == "(W)(NR") {
        show(true, true);
        AddOnLBLWILD = AddOnLBLRESET = 1;
    }
    if (AddONLBL == "(W") {
        show(true, false);
        AddOnLBLWILD = 1;
    }
    if (AddONLBL == "(NR") {
        show(false, true);
        AddOnLBLRESET = 1;
    }
    if (AddONLBL == GameNameChosenLNL) show(false, false);
}

void GameList::markWild() {
    mark(true);
}
void GameList::markNoReset() {
    mark(false);
}

// The pictures switch on even with nothing chosen, but the entry gains a marker only when the
// counter reaches 1. select sets the counter to 1 for an entry that already carries that mark, so
// a repeat mark leaves the entry alone. Wild then no-reset on "Big T Game" gives "(W)Big T Game",
// then "(NR)(W)Big T Game".
void GameList::mark(bool wild) {
    if (wild) {
        WildNumberON = true;
        WildNumberOFF = false;
    } else {
        ResetBoardON = true;
        ResetBoardOFF = false;
    }
    if (GameNameChosenLNL.empty()) return;
    int& counter = wild ? AddOnLBLWILD : AddOnLBLRESET;
    ++counter;
    const std::string chosen = entry(selected);
    if (!chosen.empty() && chosen.front() == '*') return;  // such an entry never takes a mark
    if (counter <= 1 && selected >= 0 && selected < static_cast<int>(YourGameList.size()))
        YourGameList[selected] =
            GameListEntry::withMarker(wild ? AddOnMarker::Wild : AddOnMarker::NoReset, chosen);
}

GameListEffect GameList::moveUp() {
    return move(true);
}
GameListEffect GameList::moveDown() {
    return move(false);
}

// The selected entry swaps with its neighbour and is selected again at its new place, which resets
// the mark counters; at either end nothing moves. Either way, the game reapplied is the one at
// GameInxLBL, stripped of its marker, not the moved entry.
GameListEffect GameList::move(bool up) {
    GameListEffect effect;
    effect.disarmWild = true;

    const int i = selected;
    const int n = static_cast<int>(YourGameList.size());
    if (i >= 0 && i < n) {
        const int j = up ? i - 1 : i + 1;
        if (j >= 0 && j < n) {
            std::swap(YourGameList[i], YourGameList[j]);
            select(j);
        }
    }

    CurrentGameNameLBL = entry(GameInxLBL);
    NextGameNameLBL = entry(GameInxLBL + 1);
    AddONLBL = GameListEntry::parse(entry(selected)).markerText;
    const std::string name = GameListEntry::parse(entry(GameInxLBL)).gameName;
    CurrentGameNameLBL = name;
    GameNameChosenLNL = name;

    effect.gameKey = name;
    effect.applyName = name;
    effect.nextGameLabel = NextGameLBL;
    return effect;
}

// These labels take the raw entries, markers included.
void GameList::checkToSeeTopGameandSecondGame() {
    CurrentGameNameLBL = entry(0);
    NextGameNameLBL = entry(1);
    NextGameLBL = entry(1);
}

GameListEffect GameList::nextGame() {
    GameListEffect effect;
    const int n = static_cast<int>(YourGameList.size());
    // With one entry or none, nothing changes and wildArmed stays unset.
    if (n <= 1) return effect;
    // At the last entry only the buttons hide, and the marker in force is still reported. With
    // three entries and GameInxLBL 1, it moves to 2 and the next-game labels become empty.
    if (GameInxLBL + 1 >= n) {
        nextGameButtonsShown = false;
    } else {
        ++GameInxLBL;
        const GameListEntry current = GameListEntry::parse(entry(GameInxLBL));
        AddONLBL = current.markerText;
        CurrentGameNameLBL = current.gameName;
        effect.applyName = current.gameName;
        // The game is applied before the banners move on.
        effect.nextGameLabel = NextGameLBL;
        NextGameNameLBL = entry(GameInxLBL + 1);
        NextGameLBL = NextGameNameLBL;
    }
    effect.wildArmed = wildMarkInForce(AddONLBL);
    return effect;
}

GamePlaylistFile::SaveResult GameList::save(const ProgramFolder& folder) {
    GamePlaylistFile::SaveResult result = GamePlaylistFile::save(folder, GameListNameTXT, YourGameList);
    // On success the list takes the name of the file actually written.
    if (result.saved) GameListNameTXT = GamePlaylistFile::listNameOf(result.fileName);
    return result;
}

void GameList::chooseFile(std::string_view fileName) {
    GameListNameTXT = GamePlaylistFile::listNameOf(fileName);
}

GameListEffect GameList::loadEntries(std::vector<std::string> entries) {
    YourGameList = std::move(entries);
    selected = -1;
    const int n = static_cast<int>(YourGameList.size());
    // With fewer than two entries the next-game labels keep their old text; an empty list applies
    // an empty name.
    if (n > 1) {
        NextGameNameLBL = entry(1);
        NextGameLBL = entry(1);
    }
    const GameListEntry first = GameListEntry::parse(entry(0));
    AddONLBL = first.markerText;
    CurrentGameNameLBL = first.gameName;

    GameListEffect effect;
    effect.applyName = first.gameName;
    effect.nextGameLabel = NextGameLBL;
    nextGameButtonsShown = n > 1;
    GameInxLBL = 0;
    effect.wildArmed = wildMarkInForce(AddONLBL);
    return effect;
}

GameListEffect GameList::resetEverything() {
    CurrentGameNameLBL.clear();
    NextGameNameLBL = "None";
    NextGameLBL = "None";
    nextGameButtonsShown = false;
    // The labels are set first; newList then empties the list and supplies the "NoPattern" key.
    return newList();
}

void GameList::chooserAdded(std::string_view name, const std::vector<std::string>& chooserList) {
    YourGameList.emplace_back(name);
    if (YourGameList.size() > 1) {
        CurrentGameNameLBL = at(chooserList, 0);
        NextGameNameLBL = at(chooserList, 1);
    }
    nextGameButtonsShown = YourGameList.size() > 1;
}

void GameList::chooserCleared() {
    YourGameList.clear();
    selected = -1;
    nextGameButtonsShown = false;
    // Runs after the clear, so all three labels become empty.
    checkToSeeTopGameandSecondGame();
}

void GameList::chooserRemoved(const std::vector<std::string>& chooserList) {
    YourGameList = chooserList;
    selected = -1;
    CurrentGameNameLBL = at(chooserList, 0);
    NextGameNameLBL = at(chooserList, 1);
    nextGameButtonsShown = YourGameList.size() > 1;
}

void GameList::chooserOpensPanel(const std::vector<std::string>& chooserList, std::string_view gameKey) {
    if (YourGameList.size() > 1) {
        CurrentGameNameLBL = at(chooserList, 0);
        NextGameNameLBL = at(chooserList, 1);
    }
    openPanel(gameKey);
}

GameListEffect GameList::chooserGoBack() {
    GameListEffect effect;
    // Only a list of two or more reapplies its first game.
    if (YourGameList.size() <= 1) return effect;
    NextGameLBL = entry(1);
    effect.applyName = GameListEntry::parse(entry(0)).gameName;
    effect.nextGameLabel = NextGameLBL;
    return effect;
}

}  // namespace vuvudi
