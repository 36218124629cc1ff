// A shortcut key file on any bytes: the key that comes out is always one upper-case
// letter, found in the file or the one in force before, and only such a key ever
// names a key picture. Written as two of the files both boards share, it never leaves
// one letter on two commands in a board that loads them, nor in the files it saves.

#include <array>
#include <string>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "boards/ShortcutKeys.h"
#include "platform/ProgramFolder.h"
#include "support/LogicSupport.h"

using vuvudi::BoardCommands;
using vuvudi::ProgramFolder;
using vuvudi::ShortcutKeys;
using vuvudi::test::keyFile;

namespace {

bool isUpperLetter(const std::string& key) {
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z';
}

// A board loaded from the files: each letter it answers held once, and none of them
// given by the files to a command it does not answer.
ShortcutKeys loadedBoard(const ProgramFolder& folder, const BoardCommands& board) {
    ShortcutKeys keys(board);
    for (const int n : board) keys.load(folder, n);
    keys.settleWithFiles(folder);
    std::array<bool, 26> held{};
    for (const int n : board) {
        const std::string& key = keys.ShortCutTXT[n];
        FUZZ_CHECK(isUpperLetter(key), "a board holds a key that is not one letter");
        FUZZ_CHECK(!held[key[0] - 'A'], "a board holds one letter twice");
        held[key[0] - 'A'] = true;
        FUZZ_CHECK(keys.commandForKey(key[0]) == n, "a key runs another command");
    }
    for (int n = 0; n < ShortcutKeys::kCommands; ++n)
        if (!board.answers(n))
            FUZZ_CHECK(!held[ShortcutKeys::keyOnFile(folder, n)[0] - 'A'],
                       "a board holds a letter the files give to a command it does not answer");
    return keys;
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

    // The same bytes in the repeat and card check files, the others as installed.
    static const vuvudi::fuzz::FuzzFolder shared;
    for (int n = 0; n < ShortcutKeys::kCommands; ++n)
        shared.write(keyFile(n), std::string(ShortcutKeys::kDesignKeys[n]) + "\r\n");
    shared.write(keyFile(ShortcutKeys::RepeatNumber), input);
    shared.write(keyFile(ShortcutKeys::CheckWinningCard), input);
    FUZZ_CHECK(ShortcutKeys::keyOnFile(shared.folder(), ShortcutKeys::CheckWinningCard) ==
                   ShortcutKeys::keyFromFile(input, "O"),
               "a file stands for another letter than a board reads from it");
    loadedBoard(shared.folder(), BoardCommands::k90);
    ShortcutKeys keys75 = loadedBoard(shared.folder(), BoardCommands::k75);
    for (int n = 0; n < ShortcutKeys::kCommands; ++n) keys75.save(shared.folder(), n);
    // what the 75-number board wrote, both boards read back alike
    const ShortcutKeys again = loadedBoard(shared.folder(), BoardCommands::k75);
    FUZZ_CHECK(again.ShortCutTXT == keys75.ShortCutTXT, "a restart reads other keys than were saved");
    const ShortcutKeys keys90 = loadedBoard(shared.folder(), BoardCommands::k90);
    for (const int n : BoardCommands::k90)
        FUZZ_CHECK(keys90.ShortCutTXT[n] == keys75.ShortCutTXT[n], "the boards read the saved files apart");
    return 0;
}
