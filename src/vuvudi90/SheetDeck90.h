#pragma once

#include <string>
#include <vector>

#include "platform/Random.h"

namespace vuvudi {

// The deck of the card-sheet window: the sheets (0..29) not yet dealt in this
// cycle. Every sheet is dealt once before any comes again; the deck is refilled and
// shuffled when a deal finds it empty.
class SheetDeck90 {
public:
    static constexpr int kSheets = 30;
    std::vector<std::string> CardList;        // sheet numbers as decimal text
    std::string CardCountLBL = "0";           // sheets left in the deck
    std::string CurrentNumberLBL = "Label1";  // the sheet dealt last

    // The load: the deck filled and shuffled.
    void load(Random& random);
    // Appends "0" to "29" in ascending order.
    void CardReload();
    // Re-seeds and shuffles the deck by two swapping passes.
    void RandomItUp(Random& random);
    // Deals one sheet (refilling an empty deck first); returns its number.
    int PickACard(Random& random);
    // The sheet CurrentNumberLBL names, -1 before the first deal.
    int sheetShown() const;
};

}  // namespace vuvudi
