// The saved pattern list "\CustomGames\GameList.txt" on any bytes: the chooser lists
// the twenty built-in games first, then every line of the file but the piece after
// the final line end; its list of custom games holds every piece, none with a line
// feed. A name read from the list names a pattern file only when it is a plain name
// other than the list's own, and then directly in the custom games folder.

#include <algorithm>
#include <string>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "patterns/ChooserGameNames.h"
#include "patterns/CustomPatternFile.h"
#include "patterns/PatternCatalogue.h"

using namespace vuvudi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const auto& files = fuzz::fuzzFolder();
    files.write("CustomGames/GameList.txt", input);

    const ChooserGameNames names = ChooserGameNames::read(files.folder());
    const auto& catalogue = PatternCatalogue::all();
    FUZZ_CHECK(names.allGames.size() >= catalogue.size(), "a built-in game is missing");
    for (size_t i = 0; i < catalogue.size(); ++i)
        FUZZ_CHECK(names.allGames[i] == catalogue[i].gameName, "the built-in games are not first, in order");

    const size_t lineFeeds = static_cast<size_t>(std::count(input.begin(), input.end(), '\n'));
    FUZZ_CHECK(names.customGames.size() == (input.empty() ? 0 : lineFeeds + 1),
               "the custom list does not hold one name a line");
    const size_t saved = names.customGames.empty() ? 0 : names.customGames.size() - 1;
    FUZZ_CHECK(names.allGames.size() == catalogue.size() + saved, "the chooser's list kept the last piece");
    FUZZ_CHECK(std::equal(names.customGames.begin(), names.customGames.begin() + static_cast<long>(saved),
                          names.allGames.begin() + static_cast<long>(catalogue.size())),
               "the saved names are not listed in file order");

    // Each name may be chosen and played; only a few are tried so that long files stay quick.
    const auto folder = files.root() / "CustomGames";
    for (size_t i = 0; i < names.customGames.size() && i < 16; ++i) {
        const std::string& name = names.customGames[i];
        FUZZ_CHECK(name.find('\n') == std::string::npos, "a name holds a line feed");
        const auto file = CustomPatternFile::path(files.folder(), name);
        if (!file) continue;
        FUZZ_CHECK(isPlainName(name), "a name that is not plain names a pattern file");
        FUZZ_CHECK(file->parent_path() == folder, "a pattern file outside the custom games folder");
        FUZZ_CHECK(fuzz::lower(file->filename().string()) != "gamelist.txt",
                   "a name reached the saved pattern list");
    }
    return 0;
}
