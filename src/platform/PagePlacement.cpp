/*
 * Places a page in the printable area, shrinking but never enlarging it.
 */
#include "platform/PagePlacement.h"

#include <algorithm>

namespace vuvudi {

PagePlacement PagePlacement::fit(double pageWidth, double pageHeight, const Area& printable) {
    PagePlacement placement;
    placement.left = std::max(0.0, printable.left);
    placement.top = std::max(0.0, printable.top);
    // A 12000-wide page in a 9000-wide area gets 0.75; a page with no size keeps 1.
    if (pageWidth > 0 && pageHeight > 0)
        placement.scale =
            std::clamp(std::min(printable.width / pageWidth, printable.height / pageHeight), 0.0, 1.0);
    return placement;
}

}  // namespace vuvudi
