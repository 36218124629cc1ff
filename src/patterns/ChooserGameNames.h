#pragma once

#include <string>
#include <vector>

#include "platform/ProgramFolder.h"

namespace vuvudi {

// The two lists the chooser fills when it loads, from the catalogue and the
// SavedPatternList "\CustomGames\GameList.txt".
struct ChooserGameNames {
    // ChooseGame.AllGamesList: the twenty built-in GameNames in catalogue order,
    // then the saved names in file order, without the piece after the final CR LF.
    std::vector<std::string> allGames;
    // ChooseGame.CustomGameList: every piece of the file, that last piece included.
    std::vector<std::string> customGames;

    // A missing or empty file lists no saved pattern.
    static ChooserGameNames read(const ProgramFolder& folder);
};

}  // namespace vuvudi
