// The start-up game list file on any bytes: it gives its last item, or nothing for an
// empty file, and the board's game list takes that value at its load; "NoList" turns
// the game list off and leaves the list unsaved, and a list that is empty never offers
// a next game.

#include <string>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "patterns/GameList.h"
#include "patterns/GamePlaylistFile.h"
#include "platform/TextFiles.h"

using namespace vuvudi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const auto& files = fuzz::fuzzFolder();
    files.write("ResourceFiles/StartupGameList.txt", input);

    const auto value = StartupGameListFile::read(files.folder());
    const auto items = ItemReader::parse(input);
    FUZZ_CHECK(value.has_value() == !input.empty(), "an empty file gave a value, or a file with bytes none");
    if (value) FUZZ_CHECK(*value == items.back(), "the value is not the file's last item");

    GameList list;
    const GameList builtIn;
    list.boardLoad(value);
    FUZZ_CHECK(list.GameListOnStartUpLBL == value.value_or(builtIn.GameListOnStartUpLBL),
               "the start-up setting is not the file's value or the built-in one");
    if (list.GameListOnStartUpLBL == kNoStartupList) {
        FUZZ_CHECK(list.GameListNameTXT == kUntitledGameList, "NoList left a list name");
        FUZZ_CHECK(list.GameListOnorOFFLBL == "NO", "NoList left the game list on");
    } else {
        FUZZ_CHECK(list.GameListNameTXT == builtIn.GameListNameTXT, "the value changed the list name");
    }
    FUZZ_CHECK(!list.nextGameButtonsShown && list.NextGameNameLBL == "NONE",
               "an empty game list offers a next game");
    return 0;
}
