/*
 * Deals the 30 sheets as decimal texts, each once per cycle, refilling and reshuffling when a deal
 * finds the list empty.
 */
#include "vuvudi90/SheetDeck90.h"

namespace vuvudi {

void SheetDeck90::load(Random& random) {
    CardReload();
    RandomItUp(random);
}

void SheetDeck90::CardReload() {
    for (int k = 0; k < kSheets; ++k) CardList.push_back(std::to_string(k));
}

void SheetDeck90::RandomItUp(Random& random) {
    random.randomize();
    shuffleTwice(CardList, random);
}

int SheetDeck90::PickACard(Random& random) {
    // The count is taken before dealing so an empty list is refilled first. After a deal from a
    // full deck, the count goes from 30 to "29".
    CardCountLBL = std::to_string(CardList.size());
    if (CardCountLBL == "0") {
        CardReload();
        RandomItUp(random);
    }
    const int a = random.pick(static_cast<int>(CardList.size()));
    CurrentNumberLBL = CardList[a];
    CardList.erase(CardList.begin() + a);
    CardCountLBL = std::to_string(CardList.size());
    return sheetShown();
}

// Returns -1 while CurrentNumberLBL names no sheet, as with its starting "Label1".
int SheetDeck90::sheetShown() const {
    for (int k = 0; k < kSheets; ++k)
        if (CurrentNumberLBL == std::to_string(k)) return k;
    return -1;
}

}  // namespace vuvudi
