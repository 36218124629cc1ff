// A shortcut key file on any bytes: the key that comes out is always one upper-case
// letter, found in the file or the one in force before, and only such a key ever
// names a key picture.

#include <string>

#include "FuzzCheck.h"
#include "platform/ProgramFolder.h"
#include "boards/ShortcutKeys.h"

using vuvudi::ProgramFolder;
using vuvudi::ShortcutKeys;

namespace {

bool isUpperLetter(const std::string& key) {
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = vuvudi::fuzz::asText(data, size);

    const std::string fromC = ShortcutKeys::keyFromFile(input, "C");
    const std::string fromV = ShortcutKeys::keyFromFile(input, "V");
    FUZZ_CHECK(isUpperLetter(fromC) && isUpperLetter(fromV), "a key file gave a key that is not one letter");
    // Either the file holds a letter, which wins whatever was in force, or it holds
    // none and both keys stay as they were.
    FUZZ_CHECK(fromC == fromV || (fromC == "C" && fromV == "V"), "the key in force leaked into a file's key");
    if (fromC != "C") {
        const char lower = static_cast<char>(fromC[0] - 'A' + 'a');
        FUZZ_CHECK(
            input.find(fromC[0]) != std::string_view::npos || input.find(lower) != std::string_view::npos,
            "a key that the file does not hold");
    }

    // What the board writes reads back as the same key.
    FUZZ_CHECK(ShortcutKeys::keyFromFile(fromC + "\r\n", "V") == fromC, "a saved key does not read back");
    // A line with a letter after the text decides the key, unless a quote left open
    // swallows it.
    if (input.find('"') == std::string_view::npos)
        FUZZ_CHECK(ShortcutKeys::keyFromFile(std::string(input) + "\r\nq\r\n", "C") == "Q",
                   "a letter on the last line did not become the key");

    // Only a single upper-case letter names a picture, and that picture lies in the
    // key folder. The root does not exist, so no lookup touches real files.
    const ProgramFolder folder("/nonexistent-vuvudi-fuzz-root");
    const std::string raw(input);
    for (const auto& picture : {ShortcutKeys::keyIcon(folder, raw), ShortcutKeys::keyTile(folder, raw)}) {
        FUZZ_CHECK(picture.has_value() == isUpperLetter(raw), "a text that is not a key named a picture");
        if (picture)
            FUZZ_CHECK(picture->filename() == raw + ".bmp" &&
                           picture->string().find("KeyboardShortCuts") != std::string::npos,
                       "a key picture outside the key folder");
    }
    return 0;
}
