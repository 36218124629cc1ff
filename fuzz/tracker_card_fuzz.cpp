// The card tracker's card reader and check on any bytes. The input's first line is the
// text typed into the number box, the rest the content of card file 314159: a typed
// text reads a file only when it is a card number, and then exactly that file's items;
// a check of whatever was read never leaves both banners shown, marks and judges only
// a loaded card, and marks only cells whose numbers were called.

#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "cards/CardNumberRegistry.h"
#include "cards/TrackerCheck.h"
#include "platform/TextFiles.h"

using namespace vuvudi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const size_t lineEnd = input.find('\n');
    const std::string typed(input.substr(0, lineEnd == std::string_view::npos ? input.size() : lineEnd));
    const std::string_view content =
        lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
    const auto& files = fuzz::fuzzFolder();
    files.write("GeneratedCards/314159.txt", content);
    files.write("Outside.txt", content);

    const CardFileRead read = readTrackerCard(files.folder(), typed);
    const bool cardNumber = CardNumberRegistry::isCardNumber(typed);
    if (!cardNumber) {
        FUZZ_CHECK(read.status == CardFileRead::Status::NotACardNumber,
                   "a text that is no card number read a file");
        FUZZ_CHECK(read.message == missingCardMessage(files.folder(), typed),
                   "the missing-card message changed");
    }
    if (typed == "314159" && content.size() <= 64 * 1024) {
        FUZZ_CHECK(read.status == CardFileRead::Status::Read, "the stored card was not read");
        FUZZ_CHECK(read.items == ItemReader::parse(content), "the card's items are not the file's");
    }
    if (read.status != CardFileRead::Status::Read) FUZZ_CHECK(read.items.empty(), "items without a card");

    // The check under a few games, with numbers called by the same bytes.
    BoardView board;
    for (size_t i = 0; i < content.size() && i < 40; ++i)
        board.calledList.push_back("B" + std::to_string(1 + static_cast<unsigned char>(content[i]) % 15));
    for (const char* key : {"OneLine", "BigT", "4Corners", "CUSTOM", "None"}) {
        board.gameKey = key;
        board.redSquare = CellSet::fromBits(static_cast<std::uint32_t>(size * 2654435761u));
        TrackerCard card;
        card.Form_Load({}, {});
        const CheckOutcome outcome = checkCard(card, board, read);
        FUZZ_CHECK(!(card.Winner && card.NotAGoodZavar), "both banners shown");
        FUZZ_CHECK(outcome.loaded == (read.status == CardFileRead::Status::Read), "loaded without a card");
        if (!outcome.loaded) {
            FUZZ_CHECK(!card.Winner && !card.NotAGoodZavar && !outcome.verdict, "a verdict without a card");
            FUZZ_CHECK(card.calledCells().empty(), "cells marked without a card");
        }
        for (int i : card.calledCells().cells())
            FUZZ_CHECK(i == kFreeCell || card.captionIsCalled(i),
                       "a cell marked whose number was not called");
    }
    return 0;
}
