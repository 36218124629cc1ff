/*
 * Turns a named custom pattern file into the open cells of printed shading. When the name is empty
 * or the file is refused or missing, open keeps its default and message explains why, ending with
 * the note that every number stays blocked.
 */
#include "printing/PrintShading.h"

namespace vuvudi {

CustomShading PrintShading::forCustomPattern(const ProgramFolder& folder, std::string_view name) {
    CustomShading shading;
    const std::string quoted = "\"" + std::string(name) + "\"";
    const std::string blocked = " Every number on the cards stays blocked until another game is chosen.";
    // An empty name returns before any file is read.
    if (name.empty()) {
        shading.message = "No custom pattern was named for the cards." + blocked;
        return shading;
    }
    const CustomPatternFile::Result read =
        CustomPatternFile::read(folder, name, CustomPatternFile::Reading::ByItem);
    switch (read.status) {
        case CustomPatternFile::Status::Read:
            // Only a pattern that was read fills open, with its red cells.
            shading.open = read.pattern.redCells();
            break;
        case CustomPatternFile::Status::Refused:
            shading.message =
                quoted + " cannot name a custom pattern. " + CustomPatternFile::nameProblem(name) + blocked;
            break;
        case CustomPatternFile::Status::Missing:
            // The message names the file path under CustomGames, built from the name as given.
            shading.message = "The custom pattern " + quoted + " could not be found: its file CustomGames\\" +
                              std::string(name) + ".txt is missing or cannot be read." + blocked;
            break;
    }
    return shading;
}

}  // namespace vuvudi
