#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "custom/CustomGrid.h"
#include "custom/SavedPatternList.h"
#include "platform/ProgramFolder.h"

namespace vuvudi {

// Saving, loading and deleting the caller's custom patterns: a pattern file
// "\CustomGames\<name>.txt" of 25 CellWord lines per pattern, and its name in the
// SavedPatternList. Only plain names reach a path; the name "GameList" belongs to
// the list itself and names no pattern.
class CustomPatternStore {
public:
    static constexpr const char* kEnterAName = "Please Enter a File Name";

    struct Outcome {
        bool done = false;
        std::string message;  // why nothing changed, for the message box
    };

    // Writes the words under the name and lists the name once (the entry of a name
    // listed in any case stays). Nothing is written, and the list is left as it
    // was, for an empty or refused name; a pattern file that could not be written
    // leaves the list as it was.
    static Outcome save(const ProgramFolder& folder, SavedPatternList& list, std::string_view name,
                        const CustomGrid::Words& words);

    // Deletes a listed pattern: every entry of its name goes and the list is rewritten
    // (without an empty last entry), then its file goes, so a stop between the two
    // never leaves a listed name without its file. A name that is not listed, or
    // refused, or a list that cannot be written changes nothing. A file that is
    // already gone is no error; one that cannot be deleted stays unlisted, done with a
    // message.
    static Outcome remove(const ProgramFolder& folder, SavedPatternList& list, std::string_view name);

    // The lines of a pattern file as they stand, at most 25, without the empty piece
    // after the final CR LF; nullopt for a refused name or a missing file.
    static std::optional<std::vector<std::string>> readLines(const ProgramFolder& folder,
                                                             std::string_view name);
};

}  // namespace vuvudi
