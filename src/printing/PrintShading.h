#pragma once

#include <array>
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

// How the printed cards of a built-in game are shaded: the title banner shown over the
// preview cards and the cells left open on every card. Every other cell, the centre too
// when the set leaves it out, is blocked in the shade so its number cannot be read.
struct GameShading {
    std::string_view gameName;
    int banner;    // index of the generator's title banner
    CellSet open;  // the ShadingSet
    CellSet blocked() const { return CellSet::fromBits(~open.bits()); }
};

// The shading of a custom pattern: its "red" cells stay open. When its file cannot be
// used every cell is blocked and `message` says why.
struct CustomShading {
    CellSet open;
    std::string message;  // empty when the pattern was read
};

class PrintShading {
public:
    static constexpr int kGames = 20;
    // The twenty built-in games in the order of the pattern catalogue.
    static const std::array<GameShading, kGames>& builtIn();
    // The words on title banner 0..19.
    static std::string_view bannerTitle(int banner);
    // The game of exactly that name (whole text, same case), or nullptr.
    static const GameShading* forGame(std::string_view gameName);
    // Reads "\CustomGames\<name>.txt" item by item. A name that is empty or not a plain
    // name opens nothing; a short file leaves its missing cells outside the pattern, and
    // items past the 25th are ignored.
    static CustomShading forCustomPattern(const ProgramFolder& folder, std::string_view name);
};

}  // namespace vuvudi
