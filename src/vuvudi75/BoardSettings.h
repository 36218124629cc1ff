#pragma once

#include <array>
#include <string>

#include "platform/ProgramFolder.h"

namespace vuvudi {

// The board's three settings files: which screen elements are shown, the layout
// and the colour scheme. Each value is one of a few exact texts; a value that is
// missing or unknown keeps the built-in value, which is also what is written back,
// so a damaged file is repaired by the next save.
struct BoardSettings {
    static constexpr int kScreenElements = 4;
    // Names of the four screen elements, in index order.
    static const std::array<const char*, kScreenElements> kElementNames;

    static constexpr const char* kShowHideFile = "\\ResourceFiles\\CustomizeSettings.txt";
    static constexpr const char* kNumberModeFile = "\\ResourceFiles\\NumberMode.txt";
    static constexpr const char* kColorStatusFile = "\\ResourceFiles\\ColorStatus.txt";

    // "ON" (shown) or "OFF" (hidden) for the top toolbar, the letter toggles under
    // the number board, the small example pattern and the number board.
    std::array<std::string, kScreenElements> ControlLabel{"ON", "ON", "ON", "ON"};
    std::string NumberModeTXT = "Normal";  // "Normal" or "Big"
    std::string ColorModeTXT = "COLOR";    // "COLOR" or "GREY"

    // Item k of the file becomes element k; items beyond the fourth are ignored.
    // Items are separated by commas as well as line ends, so "ON,OFF" on one line
    // counts as two settings.
    void LoadCustomSettings(const ProgramFolder& folder);
    // The last item of the file counts.
    void LoadNumberMode(const ProgramFolder& folder);
    void LoadColorStatus(const ProgramFolder& folder);

    // Each rewrites its file whole; false when it could not be written.
    bool SaveCustomSettings(const ProgramFolder& folder) const;
    bool SaveNumberMode(const ProgramFolder& folder) const;
    bool SaveColorStatus(const ProgramFolder& folder) const;
};

}  // namespace vuvudi
