#pragma once

#include <span>

namespace vuvudi {

// The shortcut commands one board answers, in the order a pressed key is tested.
// Both boards number the commands alike (ShortcutKeys::Command, 0..7); the 90-number
// board has no card check and no options bar, so it answers six of them.
class BoardCommands {
public:
    static const BoardCommands k75;
    static const BoardCommands k90;

    auto begin() const { return commands_.begin(); }
    auto end() const { return commands_.end(); }
    bool answers(int command) const;

private:
    constexpr explicit BoardCommands(std::span<const int> commands) : commands_(commands) {}
    std::span<const int> commands_;
};

}  // namespace vuvudi
