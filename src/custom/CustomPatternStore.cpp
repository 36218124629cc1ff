/*
 * Pattern files and the saved list change together. Save and remove both work on a copy of the
 * list and move it into the caller's list only after the copy is written, so a failed list write
 * leaves the caller's list as it was.
 */
#include "custom/CustomPatternStore.h"

#include <system_error>

#include "patterns/CustomPatternFile.h"
#include "platform/TextFiles.h"

namespace vuvudi {

namespace {

std::string refusal(std::string_view name, const std::string& problem) {
    return "\"" + std::string(name) + "\" cannot name a custom pattern. " + problem;
}

}  // namespace

CustomPatternStore::Outcome CustomPatternStore::save(const ProgramFolder& folder, SavedPatternList& list,
                                                     std::string_view name, const CustomGrid::Words& words) {
    // An empty name is answered before any name check or path is tried.
    if (name.empty()) return {false, kEnterAName};
    const std::string problem = CustomPatternFile::nameProblem(name);
    const auto file = CustomPatternFile::path(folder, name);
    // A name with no problem text but no path still gets the refusal, only without a reason.
    if (!problem.empty() || !file) return {false, refusal(name, problem)};
    if (!LineWriter::write(*file, std::vector<std::string>(words.begin(), words.end())))
        return {false,
                "The pattern \"" + std::string(name) + "\" could not be saved: its file cannot be written."};

    // The copy takes the new name and loses blank lines; the caller's list changes only at the
    // move below.
    SavedPatternList updated = list;
    updated.add(name);
    updated.GetRidOfBlankLines();
    if (!updated.write(folder))
        return {false, "The pattern \"" + std::string(name) +
                           "\" was saved, but the list of saved patterns cannot be written."};
    list = std::move(updated);
    return {true, {}};
}

CustomPatternStore::Outcome CustomPatternStore::remove(const ProgramFolder& folder, SavedPatternList& list,
                                                       std::string_view name) {
    const int listed = list.find(name);
    // A name is deleted only if the list holds it; find returns a negative index otherwise.
    if (listed < 0) return {false, "There is no saved pattern \"" + std::string(name) + "\" to delete."};
    const std::string problem = CustomPatternFile::nameProblem(name);
    const auto file = CustomPatternFile::path(folder, name);
    if (!problem.empty() || !file) return {false, refusal(name, problem)};
    SavedPatternList updated = list;
    updated.removeAll(name);
    // The list is written before the file is touched, so a failed write leaves the file in place
    // as well.
    updated.dropEmptyLastEntry();
    if (!updated.write(folder))
        return {false, "The pattern \"" + std::string(name) +
                           "\" could not be deleted: the list of saved patterns cannot be written."};
    list = std::move(updated);

    std::error_code error;
    // The error_code form reports a failure without throwing; a file that is already missing gives
    // no error.
    std::filesystem::remove(*file, error);
    if (error)
        return {true, "The pattern \"" + std::string(name) +
                          "\" is no longer listed, but its file could not be deleted: " + error.message() +
                          "."};
    return {true, {}};
}

std::optional<std::vector<std::string>> CustomPatternStore::readLines(const ProgramFolder& folder,
                                                                      std::string_view name) {
    const auto file = CustomPatternFile::path(folder, name);
    if (!file) return std::nullopt;
    auto lines = WholeFileReader::read(*file, WholeFileReader::LastPiece::DropIfEmpty);
    // Lines past the 25th are dropped; a shorter file keeps its length and the caller fills the
    // rest.
    if (lines && lines->size() > static_cast<size_t>(kCells)) lines->resize(kCells);
    return lines;
}

}  // namespace vuvudi
