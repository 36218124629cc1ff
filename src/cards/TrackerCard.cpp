/*
 * Sets the card tracker's cell colours for a game and turns the board's called list into called
 * colours on the card, along with the overlay names and cells. A cell's state is only its colour
 * pair, so the preparations overwrite colours first and the check steps then set only the called
 * back colour. Form_Load hides the banners and lines, copies the list, blanks every cell and then
 * opens the preview cells, in that order. prepareFor clears overlays and banners after colouring.
 * Counters stay as decimal text and change only through count and addOne.
 */
#include "cards/TrackerCard.h"

#include <algorithm>

#include "platform/Val.h"

namespace vuvudi {

namespace overlay {

// Index 7 gives "HorizontalLine3", because 7 - 4 is 3; any index outside 0..11 gives an empty
// name.
std::string name(int index) {
    if (index >= 0 && index < 5) return "VerticalLine" + std::to_string(index + 1);
    if (index >= 5 && index < 10) return "HorizontalLine" + std::to_string(index - 4);
    if (index == kDiagonal1) return "DiagonalLine1";
    if (index == kDiagonal2) return "DiagonalLine2";
    return {};
}

CellSet cells(int index) {
    CellSet set;
    for (int k = 0; k < 5; ++k) {
        if (index >= 0 && index < 5) set.insert(cellIndex(index, k));
        if (index >= 5 && index < 10) set.insert(cellIndex(k, index - 5));
        if (index == kDiagonal1) set.insert(cellIndex(k, k));
        if (index == kDiagonal2) set.insert(cellIndex(k, 4 - k));
    }
    return set;
}

}  // namespace overlay

TrackerCard::TrackerCard() {
    captions.fill("?");
    captions[kFreeCell] = "Free";
    colours.fill(kAvailableCell);
}

CellSet TrackerCard::calledCells() const {
    CellSet set;
    for (int i = 0; i < kCells; ++i)
        if (isCalled(i)) set.insert(i);
    return set;
}

bool TrackerCard::complete(CellSet set) const {
    for (int i : set.cells())
        if (!isCalled(i)) return false;
    return true;
}

void TrackerCard::showVerdict(bool win) {
    Winner = win;
    NotAGoodZavar = !win;
}

void TrackerCard::hideBanners() {
    Winner = false;
    NotAGoodZavar = false;
}

void TrackerCard::Form_Load(const std::vector<std::string>& boardCalledList, CellSet previewCells) {
    hideBanners();
    HideLineForZavarWins();
    CopyCalledNumberList(boardCalledList);
    BlankEverythingOut();
    MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(previewCells);
}

void TrackerCard::AllSpacesAvailableOnCard() {
    colours.fill(kAvailableCell);
}

void TrackerCard::BlankEverythingOut() {
    colours.fill(kBlankedCell);
}

void TrackerCard::HideExtraCardTracker4CornersPattern() {
    colours.fill(kBlankedCell);
    for (int corner : {0, 4, 20, 24}) colours[corner] = kAvailableCorner;
}

// Cells outside the set keep their colours, so this step relies on a blank step running first, as
// both callers do.
void TrackerCard::MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(CellSet previewCells) {
    for (int i : previewCells.cells()) makeAvailable(i);
}

void TrackerCard::prepareFor(std::string_view gameKey, CellSet previewCells) {
    if (gameKey == "4Corners") {
        HideExtraCardTracker4CornersPattern();
    } else if (gameKey == "CUSTOM") {
        BlankEverythingOut();
        MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(previewCells);
        // After blanking, only the preview cells are not blanked, so a preview of 8 cells writes
        // "8".
        int open = kCells;
        for (const CellColours& c : colours)
            if (c.back == cellcolour::kBlanked) --open;
        NumToWinTXT = std::to_string(open);
    } else {
        AllSpacesAvailableOnCard();
        // No orientation of the Big T covers these four.
        if (gameKey == "BigT")
            for (int i : {6, 8, 16, 18}) setOutside(i);
    }
    HideZavarLines();
    hideBanners();
}

void TrackerCard::CopyCalledNumberList(const std::vector<std::string>& boardCalledList) {
    CalledNumList = boardCalledList;
}

void TrackerCard::PutNumbersOnCard() {
    // A card file of 24 items leaves cell 24 with an empty caption.
    for (int k = 0; k < kCells; ++k)
        captions[k] = k < static_cast<int>(NumberList.size()) ? NumberList[k] : std::string();
}

void TrackerCard::CheckForWinnerBanner() {
    hideBanners();
    // The texts are compared exactly, so any other wording leaves both banners hidden.
    if (WinOrNotLBL == "Winner!" || WinOrNotLBL == "A Winner!" || WinOrNotLBL == "Winner") Winner = true;
    if (WinOrNotLBL == kDesignVerdict || WinOrNotLBL == "Not A Good Zavar") NotAGoodZavar = true;
}

void TrackerCard::CheckForCalledNumbers() {
    for (std::string& item : CalledNumList)
        if (const int n = ballNumber(item); n > 0 && ballLabel(n) == item) item = std::to_string(n);
}

void TrackerCard::CheckTheCardForListMatches() {
    // The free centre is the winner tests' business.
    for (int i = 0; i < kCells; ++i)
        if (i != kFreeCell && captionIsCalled(i)) markCalled(i);
}

bool TrackerCard::captionIsCalled(int cell) const {
    const std::string& caption = captions[cell];
    // An empty caption never counts as called, even when the list holds an empty item.
    return !caption.empty() &&
           std::find(CalledNumList.begin(), CalledNumList.end(), caption) != CalledNumList.end();
}

void TrackerCard::CheckToSeeIfTheFREEisNeeded() {
    // A blanked, outside or already called centre fails this exact comparison and stays as it is.
    if (colours[kFreeCell] == kAvailableCell) markCalled(kFreeCell);
}

int TrackerCard::count(const std::string& counter) {
    return ValInt(counter);
}

void TrackerCard::addOne(std::string& counter) {
    // A counter without a number reads as 0, so it restarts at "1".
    counter = std::to_string(count(counter) + 1);
}

}  // namespace vuvudi
