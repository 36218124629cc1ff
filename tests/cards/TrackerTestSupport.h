#pragma once

#include <string>
#include <vector>

#include "cards/TrackerCard.h"
#include "patterns/CellSet.h"

namespace vuvudi::test {

// A card on the tracker with every cell available and the given cells called.
inline TrackerCard cardWithCalled(CellSet called) {
    TrackerCard card;
    card.AllSpacesAvailableOnCard();
    for (int i : called.cells()) card.markCalled(i);
    return card;
}

// The overlays shown on a card.
inline LineSet shownLines(const TrackerCard& card) {
    LineSet set;
    for (int k = 0; k < overlay::kCount; ++k)
        if (card.lines[k]) set.insert(k);
    return set;
}

// A card file's 25 items: cell i holds the number 1 + i (the centre "Free"), so the
// ball of cell i is easy to name in a called list.
inline std::vector<std::string> plainCardItems() {
    std::vector<std::string> items;
    for (int i = 0; i < 25; ++i) items.push_back(i == 12 ? "Free" : std::to_string(1 + i));
    return items;
}

// The called list (ball labels) that calls the numbers of `cells` on the plain card.
inline std::vector<std::string> ballsOf(CellSet cells) {
    static const char letters[] = "BINGO";
    std::vector<std::string> balls;
    for (int i : cells.cells()) {
        if (i == 12) continue;
        const int n = 1 + i;
        balls.push_back(std::string(1, letters[(n - 1) / 15]) + std::to_string(n));
    }
    return balls;
}

}  // namespace vuvudi::test
