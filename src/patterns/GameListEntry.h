#pragma once

#include <string>
#include <string_view>

namespace vuvudi {

// The two marks an entry of a game list may carry in front of its GameName.
enum class AddOnMarker { Wild, NoReset };

// "(W)" or "(NR)".
std::string_view markerText(AddOnMarker marker);

// One entry of a game list: none, one or two AddOnMarkers followed by a GameName,
// e.g. "(W)(NR)Big X Game". Everything the program decides about an entry goes by
// this one reading rule.
struct GameListEntry {
    // The text before the entry's last ")", that ")" not included ("(W)(NR"); the
    // whole entry when it holds no ")".
    std::string markerText;
    // The text after the entry's last ")"; the whole entry when it holds no ")".
    std::string gameName;

    static GameListEntry parse(std::string_view entry);

    // The marker put in front of the entry's whole text: marking "(NR)Big X Game"
    // wild gives "(W)(NR)Big X Game".
    static std::string withMarker(AddOnMarker marker, std::string_view entry);
};

// The no-reset mark is in force when the marker text holds "(NR": a game applied
// then keeps the calls made so far instead of starting a new game.
bool noResetMarkInForce(std::string_view markerText);

// The wild-number mark is in force when the marker text is exactly "(W", "(NR)(W"
// or "(W)(NR".
bool wildMarkInForce(std::string_view markerText);

// The empty pattern keeps no game of its own when the next entry of the game list
// (whole, as the next-game banner shows it) carries "(NR)".
bool nextEntryKeepsCalls(std::string_view nextGameLabel);

}  // namespace vuvudi
