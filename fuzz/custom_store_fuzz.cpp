// The custom pattern store on any bytes: the editor's list of saved names holds each
// name once (letter case aside), its tidy step never grows it, and a pattern file's
// lines come back at most 25 and never holding a line break.

#include <algorithm>
#include <string>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "custom/CustomGrid.h"
#include "custom/CustomPatternStore.h"
#include "custom/SavedPatternList.h"

using namespace vuvudi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const auto& files = fuzz::fuzzFolder();
    files.write("CustomGames/GameList.txt", input);
    files.write("CustomGames/P.txt", input);

    SavedPatternList list = SavedPatternList::read(files.folder());
    for (size_t i = 0; i < list.entries.size() && i < 64; ++i)
        if (!list.entries[i].empty())
            FUZZ_CHECK(list.find(list.entries[i]) == static_cast<int>(i), "a name is listed twice");
    const size_t before = list.entries.size();
    list.GetRidOfBlankLines();
    FUZZ_CHECK(list.entries.size() <= before, "the tidy step added an entry");

    const auto lines = CustomPatternStore::readLines(files.folder(), "P");
    FUZZ_CHECK(lines.has_value(), "an existing pattern file was not read");
    FUZZ_CHECK(lines->size() <= 25, "more than 25 lines were taken");
    CustomGrid::Words words;
    words.fill("blue");
    for (size_t i = 0; i < lines->size(); ++i) {
        FUZZ_CHECK((*lines)[i].find("\r\n") == std::string::npos, "a line holds a line break");
        words[i] = (*lines)[i];
    }
    CustomGrid::Words back = words;
    CustomGrid::fromWords(words).toWords(back);
    FUZZ_CHECK(back == words, "loading and saving changed a word");
    return 0;
}
