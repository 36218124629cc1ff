/*
 * Builds the chooser's two name lists: every built-in game name in catalogue order, then the saved
 * list file's pieces. The file's final piece goes into customGames but is left out of allGames; a
 * missing or empty file leaves only the built-in names.
 */
#include "patterns/ChooserGameNames.h"

#include "patterns/CustomPatternFile.h"
#include "patterns/PatternCatalogue.h"
#include "platform/TextFiles.h"

namespace vuvudi {

ChooserGameNames ChooserGameNames::read(const ProgramFolder& folder) {
    ChooserGameNames names;
    for (const BuiltInPattern& row : PatternCatalogue::all()) names.allGames.emplace_back(row.gameName);
    const auto content = readWholeFile(
        folder.path(std::string(kCustomGamesFolder) + std::string(kSavedPatternListName) + ".txt"));
    if (!content || content->empty()) return names;
    names.customGames = WholeFileReader::split(*content, WholeFileReader::LastPiece::Keep);
    names.allGames.insert(names.allGames.end(), names.customGames.begin(), names.customGames.end() - 1);
    return names;
}

}  // namespace vuvudi
