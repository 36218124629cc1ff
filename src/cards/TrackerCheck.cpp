#include "cards/TrackerCheck.h"

#include <system_error>

#include "cards/CardFiles.h"
#include "platform/TextFiles.h"

namespace fs = std::filesystem;

namespace vuvudi {

namespace {

// A card file holds 25 short lines; anything far larger is no card and is not read.
constexpr std::uintmax_t kLargestCardFile = 64 * 1024;

std::string shownPath(const ProgramFolder& folder, std::string_view typed) {
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    return folder.root().string() + separator + "GeneratedCards" + separator + std::string(typed) + ".txt";
}

}  // namespace

std::string missingCardMessage(const ProgramFolder& folder, std::string_view typed) {
    return "File " + shownPath(folder, typed) + " does not exist";
}

CardFileRead readTrackerCard(const ProgramFolder& folder, std::string_view typed) {
    CardFileRead read;
    read.message = missingCardMessage(folder, typed);
    const std::optional<fs::path> file = cardFilePath(folder.path("\\GeneratedCards"), typed);
    if (!file) {
        read.status = CardFileRead::Status::NotACardNumber;
        return read;
    }
    std::error_code ec;
    // A link could lead out of the folder: only a plain file is a card.
    const fs::file_status status = fs::symlink_status(*file, ec);
    if (ec || !fs::is_regular_file(status)) return read;

    read.status = CardFileRead::Status::Unreadable;
    read.message = "File " + shownPath(folder, typed) + " cannot be read";
    const std::uintmax_t size = fs::file_size(*file, ec);
    if (ec || size > kLargestCardFile) return read;
    std::optional<std::vector<std::string>> items = ItemReader::read(*file);
    if (!items) return read;
    read.status = CardFileRead::Status::Read;
    read.items = std::move(*items);
    read.message.clear();
    return read;
}

bool loadGeneratedCard(TrackerCard& card, const CardFileRead& file) {
    card.NumberList.clear();
    if (file.status != CardFileRead::Status::Read) return false;
    card.NumberList = file.items;
    card.PutNumbersOnCard();
    card.CheckForWinnerBanner();
    return true;
}

CheckOutcome checkCard(TrackerCard& card, const BoardView& board, const CardFileRead& file) {
    CheckOutcome outcome;
    const CellSet preview = board.previewCells();
    card.CopyCalledNumberList(board.calledList);
    card.prepareFor(board.gameKey, preview);

    if (!loadGeneratedCard(card, file)) {
        outcome.message = file.message;
        return outcome;
    }
    // The older check names its card on the frame; this one leaves the frame unnamed,
    // so it never names an earlier card.
    card.CardDemoCaption = TrackerCard::kDesignFrameCaption;
    outcome.loaded = true;

    card.CheckForCalledNumbers();
    card.CheckTheCardForListMatches();

    const WinnerTest* test = WinnerTests::forKey(board.gameKey);
    if (!test) {
        // A game without a test ("None") shows the marked card and no verdict.
        card.hideBanners();
        return outcome;
    }
    outcome.verdict = WinnerTests::run(*test, card, preview);
    if (test->kind == WinnerTestKind::Custom && preview.contains(13)) {
        card.makeAvailable(13);
        if (card.captionIsCalled(13)) card.markCalled(13);
    }
    return outcome;
}

}  // namespace vuvudi
