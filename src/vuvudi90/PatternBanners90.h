#pragma once

#include "platform/widgets/Controls.h"
#include "vuvudi90/Pattern90.h"

namespace vuvudi {

// The banner of a pattern on a window that shows the four 90-number banners (the board
// and its chooser name them alike).
template <class Window>
Image* patternBannerOf(const Window& window, Pattern90 pattern) {
    switch (pattern) {
        case Pattern90::OneLine:
            return window.OneLineAnywayPatternBanner;
        case Pattern90::TwoLines:
            return window.TwoLinesAnywayPatternBanner;
        case Pattern90::FullHouse:
            return window.FullHousePatternBanner;
        case Pattern90::None:
            break;
    }
    return window.NoPatternBanner;
}

}  // namespace vuvudi
