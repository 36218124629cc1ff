/*
 * Builds the two boards' command lists as spans over constant arrays in this file, so k75 and k90
 * are made at compile time and their data outlives them. answers searches the list in order, at
 * most eight entries.
 */
#include "boards/BoardCommands.h"

#include <algorithm>
#include <array>

#include "boards/ShortcutKeys.h"

namespace vuvudi {

namespace {

constexpr std::array<int, 8> kAll = {ShortcutKeys::CallANumber,      ShortcutKeys::RepeatNumber,
                                     ShortcutKeys::OpenPatternMenu,  ShortcutKeys::ResetGame,
                                     ShortcutKeys::CheckWinningCard, ShortcutKeys::ShowOptions,
                                     ShortcutKeys::AutoCallOn,       ShortcutKeys::AutoCallOff};
// Drops CheckWinningCard and ShowOptions and keeps the rest in kAll's order, so both boards test
// keys in the same dispatch order.
constexpr std::array<int, 6> kWithoutCardCheckOrOptions = {
    ShortcutKeys::CallANumber, ShortcutKeys::RepeatNumber, ShortcutKeys::OpenPatternMenu,
    ShortcutKeys::ResetGame,   ShortcutKeys::AutoCallOn,   ShortcutKeys::AutoCallOff};

}  // namespace

constinit const BoardCommands BoardCommands::k75{kAll};
constinit const BoardCommands BoardCommands::k90{kWithoutCardCheckOrOptions};

bool BoardCommands::answers(int command) const {
    return std::find(commands_.begin(), commands_.end(), command) != commands_.end();
}

}  // namespace vuvudi
