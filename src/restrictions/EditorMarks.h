#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vuvudi {

// The custom pattern editor's mark on each of the board's letters (the board's
// DonotcallBtxt .. DonotcallOtxt), kept with the board so it outlives the editor, and
// which taking-out of play each Remove of the editor's present opening made. Only
// Cancel reads them; restrictions:: writes them.
struct EditorMarks {
    static constexpr std::string_view kRemoved = "ONCustom";  // the editor's Remove took the letter out
    static constexpr std::string_view kCalled = "OFF";        // the editor's Call or Reset Pattern
    static constexpr std::string_view kCancelled = "ON";      // a Cancel after a Remove

    std::array<std::string, 5> text;  // B..O; empty until the editor writes one
    std::array<int, 5> removal{};     // DrawState::exclusion of a Remove of this opening; 0 for none
};

}  // namespace vuvudi
