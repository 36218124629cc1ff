// The board's three settings files on any bytes: at most four screen settings are
// taken, each "ON" or "OFF", the layout is "Normal" or "Big" and the colours "COLOR"
// or "GREY"; whatever the file does not give keeps the built-in value; and what a
// save writes reads back as the same settings.

#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "platform/TextFiles.h"
#include "vuvudi75/BoardSettings.h"

using vuvudi::BoardSettings;
using vuvudi::ItemReader;

namespace {

bool oneOf(const std::string& value, const char* a, const char* b) {
    return value == a || value == b;
}

// The value a one-value file gives: its last item when that is one of the two words.
std::string expectedValue(const std::vector<std::string>& items, const char* builtIn, const char* other) {
    if (!items.empty() && oneOf(items.back(), builtIn, other)) return items.back();
    return builtIn;
}

bool sameSettings(const BoardSettings& a, const BoardSettings& b) {
    return a.ControlLabel == b.ControlLabel && a.NumberModeTXT == b.NumberModeTXT &&
           a.ColorModeTXT == b.ColorModeTXT;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = vuvudi::fuzz::asText(data, size);
    const auto& files = vuvudi::fuzz::fuzzFolder();
    for (const char* file : {"ResourceFiles/CustomizeSettings.txt", "ResourceFiles/NumberMode.txt",
                             "ResourceFiles/ColorStatus.txt"})
        files.write(file, input);

    BoardSettings settings;
    settings.LoadCustomSettings(files.folder());
    settings.LoadNumberMode(files.folder());
    settings.LoadColorStatus(files.folder());

    const std::vector<std::string> items = ItemReader::parse(input);
    for (size_t k = 0; k < settings.ControlLabel.size(); ++k) {
        const std::string& label = settings.ControlLabel[k];
        FUZZ_CHECK(oneOf(label, "ON", "OFF"), "a screen setting other than ON or OFF");
        const bool given = k < items.size() && oneOf(items[k], "ON", "OFF");
        FUZZ_CHECK(label == (given ? items[k] : "ON"),
                   "a screen setting not taken from its own item, or not the built-in ON");
    }
    FUZZ_CHECK(settings.NumberModeTXT == expectedValue(items, "Normal", "Big"),
               "a layout other than the file's last item or the built-in Normal");
    FUZZ_CHECK(settings.ColorModeTXT == expectedValue(items, "COLOR", "GREY"),
               "a colour scheme other than the file's last item or the built-in COLOR");

    // A save repairs a damaged file: what it writes reads back unchanged.
    FUZZ_CHECK(settings.SaveCustomSettings(files.folder()) && settings.SaveNumberMode(files.folder()) &&
                   settings.SaveColorStatus(files.folder()),
               "a settings file could not be saved");
    BoardSettings again;
    again.ControlLabel.fill("OFF");
    again.NumberModeTXT = "Big";
    again.ColorModeTXT = "GREY";
    again.LoadCustomSettings(files.folder());
    again.LoadNumberMode(files.folder());
    again.LoadColorStatus(files.folder());
    FUZZ_CHECK(sameSettings(settings, again), "saved settings do not read back");
    return 0;
}
