#pragma once

#include <string>

#include "patterns/CellSet.h"
#include "patterns/PatternCatalogue.h"

namespace vuvudi {

// What applying a pattern hands to the card tracker: its window caption, the number of
// cells a card needs, and the cells of a custom pattern that its card opens (black on
// white). The board keeps them here until the card tracker window takes them over; the
// names are the tracker's own.
struct CardTrackerFields {
    std::string Caption{captions::kTrackerDesign};
    std::string NumCountTXT = "0";
    CellSet customCells;
};

}  // namespace vuvudi
