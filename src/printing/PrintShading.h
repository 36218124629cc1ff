#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "patterns/CellSet.h"
#include "patterns/CustomPatternFile.h"
#include "platform/ProgramFolder.h"

namespace vuvudi {

// The greys a blocked square may take, &HBBGGRR; dark is the one a card generator
// starts with.
inline constexpr std::uint32_t kShadeDark = 0x404040;
inline constexpr std::uint32_t kShadeMedium = 0x808080;
inline constexpr std::uint32_t kShadeLight = 0xE0E0E0;

// The shading of a custom pattern: its "red" cells stay open. When its file cannot be
// used every cell is blocked and `message` says why.
struct CustomShading {
    CellSet open;
    std::string message;  // empty when the pattern was read
};

// The printed cards of a built-in game are shaded by its row of the pattern catalogue;
// those of a custom pattern by its file.
class PrintShading {
public:
    // Reads "\CustomGames\<name>.txt" item by item. A name that is empty or not a plain
    // name opens nothing; a short file leaves its missing cells outside the pattern, and
    // items past the 25th are ignored.
    static CustomShading forCustomPattern(const ProgramFolder& folder, std::string_view name);
};

}  // namespace vuvudi
