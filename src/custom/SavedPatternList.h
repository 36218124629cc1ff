#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ProgramFolder.h"

namespace vuvudi {

// The names of the saved custom patterns, "\CustomGames\GameList.txt": one name a
// line, each ended by CR LF, in the editor's order, no header, no sorting. An empty
// line names no pattern.
//
// Names are matched without regard to letter case, as pattern files are found, so a
// pattern has one entry however it was spelt when saved.
class SavedPatternList {
public:
    // The file's pieces split at CR LF, the piece after the final CR LF included; a
    // missing or empty file gives none. A name listed again (in any case) keeps only
    // its first entry.
    static SavedPatternList read(const ProgramFolder& folder);
    // Every piece of the file as it stands, for the lists that keep them all.
    static std::vector<std::string> pieces(const ProgramFolder& folder);

    std::vector<std::string> entries;

    // The editor's tidy step: when the first entry is empty it goes, and then an
    // empty last entry goes too. Blank entries elsewhere stay; an empty list stays.
    // Returns where the entry at `index` stands afterwards, -1 when it went.
    int GetRidOfBlankLines(int index = -1);
    // Drops an empty last entry: the piece after the file's final line break.
    void dropEmptyLastEntry();
    // The entry of a name (any case), -1 when it is not listed or empty.
    int find(std::string_view name) const;
    // Appends a name unless it is listed; an empty last entry goes first, so no blank
    // line creeps into the file. False when it was listed already.
    bool add(std::string_view name);
    // Removes every entry of the name (any case); returns how many went.
    int removeAll(std::string_view name);
    // Rewrites the file whole; false when it could not be written.
    bool write(const ProgramFolder& folder) const;
};

}  // namespace vuvudi
