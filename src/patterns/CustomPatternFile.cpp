/*
 * Reads a custom pattern file into 25 cell words and derives the red cells and the fully grey
 * letters from them. read starts from an all-blue pattern and refuses any name nameProblem rejects
 * before opening anything. It then reads the file by line or by item and copies over only "red"
 * and "grey" words, so every other or absent word stays blue. path applies the same name check.
 */
#include "patterns/CustomPatternFile.h"

#include "platform/LetterCase.h"
#include "platform/TextFiles.h"

namespace vuvudi {

namespace {

// The starting point of every read, and what a refused or missing file hands back.
std::array<std::string, kCells> allBlue() {
    std::array<std::string, kCells> words;
    words.fill(std::string(kBlueCell));
    return words;
}

}  // namespace

CellSet CustomPattern::redCells() const {
    CellSet set;
    for (int i = 0; i < kCells; ++i)
        if (words[i] == kRedCell) set.insert(i);
    return set;
}

ColumnSet CustomPattern::greyLetters() const {
    ColumnSet set;
    for (int column = 0; column < 5; ++column) {
        bool grey = true;
        // A letter counts as grey only when all five of its cells are grey; one red or blue cell
        // keeps it.
        for (int row = 0; row < 5; ++row) grey = grey && words[cellIndex(column, row)] == kGreyCell;
        if (grey) set.insert(column);
    }
    return set;
}

std::string CustomPatternFile::nameProblem(std::string_view name) {
    std::string problem = plainNameProblem(name);
    // Checks run in turn and stop at the first problem found; the comparison ignores case, so
    // "gamelist" is refused too.
    if (problem.empty() && sameIgnoringCase(name, kSavedPatternListName))
        problem = "That name belongs to the list of saved patterns.";
    if (problem.empty() && sameIgnoringCase(name, kUnsavedPatternName))
        problem = "That name is kept for patterns that are not saved.";
    return problem;
}

std::optional<std::filesystem::path> CustomPatternFile::path(const ProgramFolder& folder,
                                                             std::string_view name) {
    if (!nameProblem(name).empty()) return std::nullopt;
    return folder.fileIn(kCustomGamesFolder, name, ".txt");
}

CustomPatternFile::Result CustomPatternFile::read(const ProgramFolder& folder, std::string_view name,
                                                  Reading reading) {
    Result result;
    result.pattern.name = std::string(name);
    result.pattern.words = allBlue();

    const std::string problem = nameProblem(name);
    // fileIn may still give no path for a name that passed the checks; that is refused too, with
    // the not-a-plain-name text.
    const auto file = problem.empty() ? folder.fileIn(kCustomGamesFolder, name, ".txt") : std::nullopt;
    if (!file) {
        result.status = Status::Refused;
        result.message = "\"" + std::string(name) + "\" cannot be played as a custom pattern. " +
                         (problem.empty() ? "The name is not a plain name." : problem) +
                         " The current game stays in play.";
        return result;
    }
    const auto words = reading == Reading::ByItem
                           ? ItemReader::read(*file)
                           : WholeFileReader::read(*file, WholeFileReader::LastPiece::DropIfEmpty);
    if (!words) {
        result.status = Status::Missing;
        result.message = "The custom pattern \"" + std::string(name) +
                         "\" could not be found: its file CustomGames\\" + std::string(name) +
                         ".txt is missing or cannot be read. The current game stays in play.";
        return result;
    }
    result.status = Status::Read;
    // Caps the copy at 25: with 30 words the last 5 are ignored, and with 10 words cells 10 to 24
    // stay blue.
    const size_t count = std::min<size_t>(words->size(), kCells);
    for (size_t i = 0; i < count; ++i) {
        const std::string& word = (*words)[i];
        // "blue" needs no copy, as every cell already starts blue.
        if (word == kRedCell || word == kGreyCell) result.pattern.words[i] = word;
    }
    return result;
}

}  // namespace vuvudi
