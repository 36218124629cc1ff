/*
 * Loads, edits and saves the saved-pattern name list kept in the program folder's custom games
 * folder. read splits the file into pieces and keeps only the first case-insensitive spelling of
 * each name, while empty pieces stay. Callers change entries through add, removeAll and the tidy
 * steps, then call write to replace the whole file.
 */
#include "custom/SavedPatternList.h"

#include "patterns/CustomPatternFile.h"
#include "platform/LetterCase.h"
#include "platform/TextFiles.h"

namespace vuvudi {

namespace {

std::filesystem::path listFile(const ProgramFolder& folder) {
    return folder.path(std::string(kCustomGamesFolder) + std::string(kSavedPatternListName) + ".txt");
}

}  // namespace

std::vector<std::string> SavedPatternList::pieces(const ProgramFolder& folder) {
    const auto content = readWholeFile(listFile(folder));
    // A missing file and an empty file both give no pieces, rather than one empty piece.
    if (!content || content->empty()) return {};
    return WholeFileReader::split(*content, WholeFileReader::LastPiece::Keep);
}

SavedPatternList SavedPatternList::read(const ProgramFolder& folder) {
    SavedPatternList list;
    for (std::string& piece : pieces(folder))
        if (piece.empty() || list.find(piece) < 0) list.entries.push_back(std::move(piece));
    return list;
}

int SavedPatternList::GetRidOfBlankLines(int index) {
    if (entries.empty() || !entries.front().empty()) return index;
    const int last = static_cast<int>(entries.size()) - 1;
    entries.erase(entries.begin());
    const bool lastGoes = !entries.empty() && entries.back().empty();
    dropEmptyLastEntry();
    // For example, with entries "", "A", "" the value of last is 2, and the list ends as "A".
    // Index 1 becomes 0, while index 0 (the removed first entry) and index 2 (the removed empty
    // last entry) give -1.
    if (index <= 0 || index > last || (lastGoes && index == last)) return -1;
    return index - 1;
}

void SavedPatternList::dropEmptyLastEntry() {
    if (!entries.empty() && entries.back().empty()) entries.pop_back();
}

int SavedPatternList::find(std::string_view name) const {
    if (name.empty()) return -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (sameIgnoringCase(entries[i], name)) return static_cast<int>(i);
    return -1;
}

bool SavedPatternList::add(std::string_view name) {
    if (find(name) >= 0) return false;
    dropEmptyLastEntry();
    entries.emplace_back(name);
    return true;
}

int SavedPatternList::removeAll(std::string_view name) {
    if (name.empty()) return 0;
    const auto before = entries.size();
    // Every spelling of the name goes, and the count comes from the drop in size.
    std::erase_if(entries, [&](const std::string& entry) { return sameIgnoringCase(entry, name); });
    return static_cast<int>(before - entries.size());
}

bool SavedPatternList::write(const ProgramFolder& folder) const {
    return LineWriter::write(listFile(folder), entries);
}

}  // namespace vuvudi
