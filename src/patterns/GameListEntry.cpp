/*
 * Reads and writes the add-on markers at the front of game list entries. parse splits an entry at
 * its last ')', withMarker prepends "(W)" or "(NR)", and the predicates test texts that parse or a
 * banner yields.
 */
#include "patterns/GameListEntry.h"

namespace vuvudi {

std::string_view markerText(AddOnMarker marker) {
    return marker == AddOnMarker::Wild ? "(W)" : "(NR)";
}

GameListEntry GameListEntry::parse(std::string_view entry) {
    const size_t close = entry.rfind(')');
    if (close == std::string_view::npos) return {std::string(entry), std::string(entry)};
    return {std::string(entry.substr(0, close)), std::string(entry.substr(close + 1))};
}

std::string GameListEntry::withMarker(AddOnMarker marker, std::string_view entry) {
    return std::string(vuvudi::markerText(marker)) + std::string(entry);
}

bool noResetMarkInForce(std::string_view markerText) {
    return markerText.find("(NR") != std::string_view::npos;
}

bool wildMarkInForce(std::string_view markerText) {
    // Only the three marker texts that hold a wild mark pass; "(NR" alone does not.
    return markerText == "(W" || markerText == "(NR)(W" || markerText == "(W)(NR";
}

// Looks for the whole "(NR)" in a banner that still holds the name, not in a cut marker text.
bool nextEntryKeepsCalls(std::string_view nextGameLabel) {
    return nextGameLabel.find("(NR)") != std::string_view::npos;
}

}  // namespace vuvudi
