/*
 * Loads and saves the board's screen settings in three text files in the program folder: the
 * show/hide flags, the number mode and the colour mode. A load accepts only known values and
 * otherwise keeps the current one, so a missing or damaged file leaves the settings as they were.
 * A save returns LineWriter's result.
 */
#include "vuvudi75/BoardSettings.h"

#include "platform/TextFiles.h"

namespace vuvudi {

const std::array<const char*, BoardSettings::kScreenElements> BoardSettings::kElementNames = {
    "Top Toolbar", "Add / Remove ZAVAR letters", "Small Example Pattern", "Number Board"};

namespace {

bool oneOf(const std::string& value, const char* a, const char* b) {
    return value == a || value == b;
}

}  // namespace

void BoardSettings::LoadCustomSettings(const ProgramFolder& folder) {
    const auto items = ItemReader::read(folder.path(kShowHideFile));
    if (!items) return;
    // Reads only as many items as both the file and ControlLabel hold. Extra lines are ignored,
    // missing ones keep their value, and an item other than ON or OFF leaves its element
    // unchanged.
    for (size_t k = 0; k < items->size() && k < ControlLabel.size(); ++k)
        if (oneOf((*items)[k], "ON", "OFF")) ControlLabel[k] = (*items)[k];
}

void BoardSettings::LoadNumberMode(const ProgramFolder& folder) {
    // Only the file's last item counts.
    const auto value = ItemReader::lastItem(folder.path(kNumberModeFile));
    if (value && oneOf(*value, "Normal", "Big")) NumberModeTXT = *value;
}

void BoardSettings::LoadColorStatus(const ProgramFolder& folder) {
    const auto value = ItemReader::lastItem(folder.path(kColorStatusFile));
    if (value && oneOf(*value, "COLOR", "GREY")) ColorModeTXT = *value;
}

bool BoardSettings::SaveCustomSettings(const ProgramFolder& folder) const {
    // Writes the flags in ControlLabel's order.
    return LineWriter::write(folder.path(kShowHideFile),
                             std::vector<std::string>(ControlLabel.begin(), ControlLabel.end()));
}

bool BoardSettings::SaveNumberMode(const ProgramFolder& folder) const {
    return LineWriter::write(folder.path(kNumberModeFile), {NumberModeTXT});
}

bool BoardSettings::SaveColorStatus(const ProgramFolder& folder) const {
    return LineWriter::write(folder.path(kColorStatusFile), {ColorModeTXT});
}

}  // namespace vuvudi
