#include <gtest/gtest.h>

#include "app/InterruptedWrites.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

// At start, what a killed program left half-written in the folders the program writes
// is removed; the same names elsewhere in the program folder are not the program's.
TEST(InterruptedWrites, AreRemovedAtStartOnlyFromTheFoldersTheProgramWrites) {
    test::TempFolder root;
    const std::string leftover = ".tmp99999999-4";
    const std::string written[] = {
        "GeneratedCards/851867.txt",
        "CustomGames/Zig.txt",
        "ResourceFiles/GamePlaylistsZelpo/Friday.txt",
        "ResourceFiles/NumberMode.txt",
        "ResourceFiles/KeyboardShortCuts/CallANumberShortcut.txt",
    };
    for (const std::string& file : written) {
        root.write(file, "kept");
        root.write(file + leftover, "half");
    }
    for (const char* file : {"Zig.txt", "ResourceFiles/HelpFiles/GameListHelp.txt"})
        root.write(std::string(file) + leftover, "not in a folder the program writes");
    std::map<std::string, std::string> expected = root.snapshot();
    for (const std::string& file : written) expected.erase(file + leftover);

    EXPECT_EQ(removeInterruptedWrites(ProgramFolder(root.path())), 5);
    EXPECT_EQ(root.snapshot(), expected);
}

}  // namespace
}  // namespace vuvudi
