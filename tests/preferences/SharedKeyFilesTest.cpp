#include <gtest/gtest.h>

#include <filesystem>

#include "preferences/KeyChoices.h"
#include "support/LogicSupport.h"
#include "boards/ShortcutKeys.h"

namespace vuvudi {
namespace {

std::string keyFile(int command) {
    return std::string("ResourceFiles/KeyboardShortCuts/") + ShortcutKeys::kFileStems[command] +
           "Shortcut.txt";
}

struct SharedKeyFiles : ::testing::Test {
    SharedKeyFiles() {
        std::filesystem::create_directories(temp.path() / "ResourceFiles/KeyboardShortCuts");
        for (int n = 0; n < ShortcutKeys::kCommands; ++n)
            temp.write(keyFile(n), ShortcutKeys::kDesignKeys[n] + std::string("\r\n"));
    }
    ShortcutKeys loaded() {
        ShortcutKeys keys;
        for (int n = 0; n < ShortcutKeys::kCommands; ++n) keys.load(folder, n);
        return keys;
    }
    test::TempFolder temp;
    ProgramFolder folder{temp.path()};
};

// A board loaded long ago holds older keys than the files once the other board has
// saved its change; writing its keys back must not undo that change.
TEST_F(SharedKeyFiles, AKeyNotChangedSinceReadingTakesTheNewerKeyOfItsFile) {
    ShortcutKeys keys = loaded();
    keys.assign(ShortcutKeys::ResetGame, "K");          // changed here: wins
    keys.ShortCutTXT[ShortcutKeys::ShowOptions] = "Z";  // so does any other change
    temp.write(keyFile(ShortcutKeys::ShowOptions), "Q\r\n");
    temp.write(keyFile(ShortcutKeys::RepeatNumber), "N\r\n");  // saved by the other board
    temp.write(keyFile(ShortcutKeys::ResetGame), "X\r\n");
    temp.write(keyFile(ShortcutKeys::AutoCallOff), "K\r\n");  // K is ours now: not taken
    temp.write(keyFile(ShortcutKeys::AutoCallOn), "\r\n");    // no key in the file: ours stays
    EXPECT_TRUE(keys.takeNewerKeysFromFiles(folder, ShortcutKeys::kAllCommands));
    const std::array<std::string, 8> expected = {"C", "N", "R", "K", "O", "Z", "S", "V"};
    EXPECT_EQ(keys.ShortCutTXT, expected);
    EXPECT_FALSE(keys.takeNewerKeysFromFiles(folder, ShortcutKeys::kAllCommands));
}

TEST_F(SharedKeyFiles, AfterASaveTheFileIsTheReferenceAgain) {
    ShortcutKeys keys = loaded();
    keys.assign(ShortcutKeys::RepeatNumber, "K");
    ASSERT_TRUE(keys.save(folder, ShortcutKeys::RepeatNumber));
    temp.write(keyFile(ShortcutKeys::RepeatNumber), "N\r\n");  // the other board's later change
    keys.takeNewerKeysFromFiles(folder, ShortcutKeys::kAllCommands);
    EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::RepeatNumber], "N");
}

// The 90-number board never answers commands 5 and 6: their keys neither block nor move.
TEST_F(SharedKeyFiles, OnlyTheGivenCommandsAreComparedAndTaken) {
    ShortcutKeys keys = loaded();
    temp.write(keyFile(ShortcutKeys::RepeatNumber), "O\r\n");  // O is command 5's key here
    temp.write(keyFile(ShortcutKeys::ShowOptions), "Q\r\n");
    keys.takeNewerKeysFromFiles(folder, KeyChoices::kCommands90);
    EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::RepeatNumber], "O");
    EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::ShowOptions], "M");
}

}  // namespace
}  // namespace vuvudi
