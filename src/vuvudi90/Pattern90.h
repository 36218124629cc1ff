#pragma once

#include <array>

namespace vuvudi {

// The pattern of a 90-number game. It is shown only: nothing else depends on it.
enum class Pattern90 { OneLine, TwoLines, FullHouse, None };

// The ticket rows (1..3) the pattern takes, shown as red bars on the board.
constexpr std::array<bool, 3> redRowsOf(Pattern90 pattern) {
    switch (pattern) {
        case Pattern90::OneLine:
            return {true, false, false};
        case Pattern90::TwoLines:
            return {true, true, false};
        case Pattern90::FullHouse:
            return {true, true, true};
        case Pattern90::None:
            break;
    }
    return {false, false, false};
}

}  // namespace vuvudi
