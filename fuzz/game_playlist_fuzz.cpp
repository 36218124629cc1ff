// Saved game lists on any bytes. A file read as a game list gives its items, and a
// list saved from them reads back as the same list, entry for entry. So does a list
// of any entries the format can hold (every entry without a double quote), made
// from the input's pieces between NULs. The folder's listing holds only plain
// ".txt" names, and a deleted list is gone.

#include <algorithm>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "patterns/GamePlaylistFile.h"
#include "platform/TextFiles.h"

using vuvudi::GamePlaylistFile;

namespace {

const std::string kFolder = "ResourceFiles/GamePlaylistsZelpo/";

std::vector<std::string> piecesBetweenNuls(std::string_view s) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t nul; (nul = s.find('\0', start)) != std::string_view::npos; start = nul + 1)
        pieces.emplace_back(s.substr(start, nul - start));
    pieces.emplace_back(s.substr(start));
    return pieces;
}

// Saves the entries as "Again", reads them back and deletes the file.
void checkRoundTrip(const std::vector<std::string>& entries, const char* why) {
    const auto& folder = vuvudi::fuzz::fuzzFolder().folder();
    const auto saved = GamePlaylistFile::save(folder, "Again", entries);
    FUZZ_CHECK(saved.saved && saved.fileName == "Again.txt", "a plain list name could not be saved");
    const auto loaded = GamePlaylistFile::load(folder, "Again.txt");
    FUZZ_CHECK(loaded.loaded, "a saved game list could not be read");
    FUZZ_CHECK(loaded.entries == entries, why);
    FUZZ_CHECK(GamePlaylistFile::remove(folder, "Again.txt").deleted,
               "a saved game list could not be deleted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = vuvudi::fuzz::asText(data, size);
    const auto& files = vuvudi::fuzz::fuzzFolder();
    files.write(kFolder + "Fuzz.txt", input);

    const auto listed = GamePlaylistFile::list(files.folder());
    FUZZ_CHECK(listed == std::vector<std::string>{"Fuzz.txt"}, "the listing does not hold just the list");

    const auto loaded = GamePlaylistFile::load(files.folder(), "Fuzz.txt");
    FUZZ_CHECK(loaded.loaded, "a game list file could not be read");
    FUZZ_CHECK(loaded.entries == vuvudi::ItemReader::parse(input), "a game list is not read item by item");
    checkRoundTrip(loaded.entries, "a game list read from a file does not survive a save");

    std::vector<std::string> entries = piecesBetweenNuls(input);
    std::erase_if(entries, [](const std::string& e) { return e.find('"') != std::string::npos; });
    checkRoundTrip(entries, "entries without a double quote do not survive a save");

    FUZZ_CHECK(GamePlaylistFile::list(files.folder()) == listed, "a deleted game list is still listed");
    return 0;
}
