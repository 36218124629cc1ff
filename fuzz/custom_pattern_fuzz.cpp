// Custom pattern files on any bytes: a pattern always has exactly 25 cells, each
// "red", "blue" or "grey"; cell k is line k + 1 (item k + 1 when read item by item)
// when that line is "red" or "grey" and "blue" otherwise; the pattern's cells and grey
// letters agree with its words. The input is also tried as a pattern name: only a
// plain name other than the saved pattern list's names a file, directly in the custom
// games folder.

#include <algorithm>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "patterns/CustomPatternFile.h"
#include "platform/TextFiles.h"

using namespace vuvudi;

namespace {

void checkWords(const CustomPattern& pattern, const std::vector<std::string>& lines) {
    for (int i = 0; i < kCells; ++i) {
        const std::string& word = pattern.words[i];
        FUZZ_CHECK(word == kRedCell || word == kBlueCell || word == kGreyCell,
                   "a cell word is not red, blue or grey");
        const bool given =
            static_cast<size_t>(i) < lines.size() && (lines[i] == kRedCell || lines[i] == kGreyCell);
        FUZZ_CHECK(word == (given ? lines[i] : std::string(kBlueCell)),
                   "a cell is not its own line or item, or blue");
        FUZZ_CHECK(pattern.redCells().contains(i) == (word == kRedCell),
                   "the pattern's cells are not its red words");
    }
    for (int column = 0; column < 5; ++column) {
        bool grey = true;
        for (int row = 0; row < 5; ++row) grey = grey && pattern.words[cellIndex(column, row)] == kGreyCell;
        FUZZ_CHECK(pattern.greyLetters().contains(column) == grey,
                   "a grey letter is not a column of grey cells");
    }
}

void checkName(const ProgramFolder& folder, const std::string& name) {
    const auto read = CustomPatternFile::read(folder, name);
    const bool listName = fuzz::lower(name) == fuzz::lower(kSavedPatternListName);
    const bool refused = !isPlainName(name) || listName;
    FUZZ_CHECK((read.status == CustomPatternFile::Status::Refused) == refused,
               "a name refused without reason, or a name that is not plain (or the list's) taken");
    FUZZ_CHECK(read.status == CustomPatternFile::Status::Read ? read.message.empty() : !read.message.empty(),
               "a pattern not read without a message");
    FUZZ_CHECK(read.status != CustomPatternFile::Status::Read || fuzz::lower(name) == "fuzz",
               "a name read a file that is not its own");
    const auto file = CustomPatternFile::path(folder, name);
    FUZZ_CHECK(file.has_value() != refused, "the pattern path and the read disagree on the name");
    if (file) {
        FUZZ_CHECK(file->parent_path() == fuzz::fuzzFolder().root() / "CustomGames",
                   "a pattern file outside the custom games folder");
        FUZZ_CHECK(fuzz::lower(file->filename().string()) == fuzz::lower(name + ".txt"),
                   "a pattern file changed its name");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const auto& files = fuzz::fuzzFolder();
    files.write("CustomGames/Fuzz.txt", input);
    files.write("CustomGames/GameList.txt", "Fuzz\r\n");

    const auto read = CustomPatternFile::read(files.folder(), "Fuzz");
    FUZZ_CHECK(read.status == CustomPatternFile::Status::Read, "a pattern file could not be read");
    checkWords(read.pattern, WholeFileReader::split(input, WholeFileReader::LastPiece::DropIfEmpty));
    const auto items = CustomPatternFile::read(files.folder(), "Fuzz", CustomPatternFile::Reading::ByItem);
    FUZZ_CHECK(items.status == CustomPatternFile::Status::Read, "a pattern file could not be read by item");
    checkWords(items.pattern, ItemReader::parse(input));
    checkName(files.folder(), std::string(input));
    return 0;
}
