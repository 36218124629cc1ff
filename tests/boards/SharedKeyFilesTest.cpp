#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "boards/ShortcutKeys.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

using Keys = std::array<std::string, ShortcutKeys::kCommands>;
using test::keyFile;

std::string lettersOf(const ShortcutKeys::Letters& letters) {
    std::string text;
    for (int k = 0; k < 26; ++k)
        if (letters[k]) text += static_cast<char>('A' + k);
    return text;
}

// Eight key files holding the design keys, as installed.
struct SharedKeyFiles : ::testing::Test {
    SharedKeyFiles() {
        std::filesystem::create_directories(temp.path() / "ResourceFiles/KeyboardShortCuts");
        for (int n = 0; n < ShortcutKeys::kCommands; ++n)
            temp.write(keyFile(n), ShortcutKeys::kDesignKeys[n] + std::string("\r\n"));
    }
    ShortcutKeys loaded(const BoardCommands& board) {
        ShortcutKeys keys(board);
        for (const int n : board) keys.load(folder, n);
        keys.settleWithFiles(folder);
        return keys;
    }
    test::TempFolder temp;
    ProgramFolder folder{temp.path()};
};

// A file without a letter stands for the letter a board loading afresh would use:
// its command's design letter.
TEST_F(SharedKeyFiles, AFileStandsForItsLetterOrElseItsDesignLetter) {
    const struct {
        std::optional<std::string> content;  // nullopt: no file
        const char* key;
    } cases[] = {
        {"W\r\n", "W"}, {"w\r\n", "W"},  {"C,D\r\n", "D"},   {"X\r\n\r\n", "X"}, {"\r\n", "O"},
        {"", "O"},      {"CD\r\n", "O"}, {"..\\x\r\n", "O"}, {"7\r\n", "O"},     {std::nullopt, "O"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content ? *c.content : "(no file)");
        if (c.content)
            temp.write(keyFile(ShortcutKeys::CheckWinningCard), *c.content);
        else
            std::filesystem::remove(temp.path() / keyFile(ShortcutKeys::CheckWinningCard));
        EXPECT_EQ(ShortcutKeys::keyOnFile(folder, ShortcutKeys::CheckWinningCard), c.key);
    }
    // a folder where the file should be is no file either
    std::filesystem::remove(temp.path() / keyFile(ShortcutKeys::ShowOptions));
    std::filesystem::create_directories(temp.path() / keyFile(ShortcutKeys::ShowOptions));
    EXPECT_EQ(ShortcutKeys::keyOnFile(folder, ShortcutKeys::ShowOptions), "M");
}

// What a letter picker keeps back: a board's own keys, and for the 90-number board
// also what the files give the two commands it does not answer.
TEST_F(SharedKeyFiles, LettersInUseAreTheBoardsKeysAndTheFilesOfCommandsItDoesNotAnswer) {
    const struct {
        const char* name;
        Keys keys;
        const char* checkCardFile;  // nullptr: removed
        const char* in75;
        const char* in90;
    } cases[] = {
        {"design keys", {"C", "G", "R", "A", "O", "M", "S", "V"}, "O\r\n", "ACGMORSV", "ACGMORSV"},
        {"reset keys", {"C", "N", "P", "R", "W", "O", "A", "F"}, "W\r\n", "ACFNOPRW", "ACFMNPRW"},
        {"one letter twice", {"C", "C", "R", "A", "O", "M", "S", "V"}, "O\r\n", "ACMORSV", "ACMORSV"},
        {"no letter here", {"", "g", "RR", "A", "Q", "Z", "S", "7"}, "K\r\n", "AQSZ", "AKMS"},
        {"no letter on file", {"C", "G", "R", "A", "Q", "Z", "S", "V"}, "\r\n", "ACGQRSVZ", "ACGMORSV"},
        {"no file", {"C", "G", "R", "A", "Q", "Z", "S", "V"}, nullptr, "ACGQRSVZ", "ACGMORSV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.checkCardFile)
            temp.write(keyFile(ShortcutKeys::CheckWinningCard), c.checkCardFile);
        else
            std::filesystem::remove(temp.path() / keyFile(ShortcutKeys::CheckWinningCard));
        ShortcutKeys keys75(BoardCommands::k75);
        ShortcutKeys keys90(BoardCommands::k90);
        keys75.ShortCutTXT = keys90.ShortCutTXT = c.keys;
        EXPECT_EQ(lettersOf(keys75.lettersInUse(folder)), c.in75);
        EXPECT_EQ(lettersOf(keys90.lettersInUse(folder)), c.in90);
    }
}

TEST_F(SharedKeyFiles, TheSeventyFiveBoardsResetGivesItsEightDefaults) {
    ShortcutKeys keys = loaded(BoardCommands::k75);
    keys.ShortCutTXT = {"W", "O", "C", "", "N", "Z", "f", "A"};
    keys.reset(folder);
    const Keys expected = {"C", "N", "P", "R", "W", "O", "A", "F"};
    EXPECT_EQ(keys.ShortCutTXT, expected);
    for (int n = 0; n < ShortcutKeys::kCommands; ++n) EXPECT_TRUE(keys.changedSinceFile(n)) << n;
}

// The 90-number board does not answer the card check and options keys, but shares
// their letters through the files: its reset must not take them.
TEST_F(SharedKeyFiles, TheNinetyBoardsResetKeepsClearOfTheOtherBoardsLetters) {
    const struct {
        const char* name;
        const char* checkCard;
        const char* showOptions;
        const char* repeat;  // the repeat key before the reset
        Keys expected;
    } cases[] = {
        {"design letters on file", "O\r\n", "M\r\n", "G", {"C", "N", "P", "R", "O", "M", "A", "F"}},
        {"the 75 board's reset keys", "W\r\n", "O\r\n", "G", {"C", "N", "P", "R", "O", "M", "A", "F"}},
        {"N held: repeat keeps G", "N\r\n", "\r\n", "G", {"C", "G", "P", "R", "O", "M", "A", "F"}},
        {"C and F held: both keep theirs", "C\r\n", "F\r\n", "G", {"K", "N", "P", "R", "O", "M", "A", "V"}},
        {"P held: pattern menu keeps X", "P\r\n", "B\r\n", "G", {"C", "N", "X", "R", "O", "M", "A", "F"}},
        // reset game's own B is held too: the first free letter
        {"R and B held", "R\r\n", "B\r\n", "G", {"C", "N", "P", "D", "O", "M", "A", "F"}},
        // repeat's own A is the automatic caller's default, which that command takes
        {"own key another's default", "N\r\n", "M\r\n", "A", {"C", "B", "P", "R", "O", "M", "A", "F"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        temp.write(keyFile(ShortcutKeys::CheckWinningCard), c.checkCard);
        temp.write(keyFile(ShortcutKeys::ShowOptions), c.showOptions);
        ShortcutKeys keys(BoardCommands::k90);
        keys.ShortCutTXT = {"K", c.repeat, "X", "B", "O", "M", "S", "V"};
        keys.reset(folder);
        EXPECT_EQ(keys.ShortCutTXT, c.expected);
        // eight letters in use: the six here and the files' two, none twice
        EXPECT_EQ(lettersOf(keys.lettersInUse(folder)).size(), 8u);
    }
}

// A board loaded long ago holds older keys than the files once the other board has
// saved its change; writing its keys back must not undo that change.
TEST_F(SharedKeyFiles, AKeyNotChangedSinceReadingTakesTheNewerKeyOfItsFile) {
    ShortcutKeys keys = loaded(BoardCommands::k75);
    keys.assign(ShortcutKeys::ResetGame, "K");          // changed here: stays
    keys.ShortCutTXT[ShortcutKeys::ShowOptions] = "Z";  // so does any other change
    temp.write(keyFile(ShortcutKeys::ShowOptions), "Q\r\n");
    temp.write(keyFile(ShortcutKeys::RepeatNumber), "N\r\n");  // saved by the other board
    temp.write(keyFile(ShortcutKeys::ResetGame), "X\r\n");
    temp.write(keyFile(ShortcutKeys::AutoCallOff), "K\r\n");  // K is ours now: not taken
    temp.write(keyFile(ShortcutKeys::AutoCallOn), "\r\n");    // no letter in the file: stands for S
    EXPECT_TRUE(keys.settleWithFiles(folder));
    const Keys expected = {"C", "N", "R", "K", "O", "Z", "S", "V"};
    EXPECT_EQ(keys.ShortCutTXT, expected);
    EXPECT_FALSE(keys.settleWithFiles(folder));
}

TEST_F(SharedKeyFiles, AfterASaveTheFileIsTheReferenceAgain) {
    ShortcutKeys keys = loaded(BoardCommands::k75);
    keys.assign(ShortcutKeys::RepeatNumber, "K");
    ASSERT_TRUE(keys.save(folder, ShortcutKeys::RepeatNumber));
    temp.write(keyFile(ShortcutKeys::RepeatNumber), "N\r\n");  // the other board's later change
    keys.settleWithFiles(folder);
    EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::RepeatNumber], "N");
}

// Two commands swapped their letters on the other board: a stale board takes both,
// though each letter is still the other command's here.
TEST_F(SharedKeyFiles, ASwapSavedByTheOtherBoardIsTakenWhole) {
    for (const BoardCommands* board : {&BoardCommands::k75, &BoardCommands::k90}) {
        ShortcutKeys keys = loaded(*board);
        temp.write(keyFile(ShortcutKeys::CallANumber), "G\r\n");
        temp.write(keyFile(ShortcutKeys::RepeatNumber), "C\r\n");
        EXPECT_TRUE(keys.settleWithFiles(folder));
        EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::CallANumber], "G");
        EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::RepeatNumber], "C");
        EXPECT_EQ(keys.commandForKey('G'), ShortcutKeys::CallANumber);
        temp.write(keyFile(ShortcutKeys::CallANumber), "C\r\n");
        temp.write(keyFile(ShortcutKeys::RepeatNumber), "G\r\n");
    }
}

// The 90-number board never answers commands 5 and 6: what their files give them
// stands, and a key of its own that would share their letter moves instead.
TEST_F(SharedKeyFiles, TheNinetyBoardGivesWayToTheOtherBoardsOwnCommands) {
    ShortcutKeys keys = loaded(BoardCommands::k90);
    temp.write(keyFile(ShortcutKeys::RepeatNumber), "O\r\n");  // O is the card check's
    temp.write(keyFile(ShortcutKeys::ShowOptions), "Q\r\n");
    keys.settleWithFiles(folder);
    EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::RepeatNumber], "G");  // keeps its own
    EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::ShowOptions], "M");   // not this board's

    keys.assign(ShortcutKeys::AutoCallOff, "W");                   // given here, not yet saved ...
    temp.write(keyFile(ShortcutKeys::CheckWinningCard), "W\r\n");  // ... and saved there
    EXPECT_TRUE(keys.settleWithFiles(folder));
    EXPECT_EQ(keys.ShortCutTXT[ShortcutKeys::AutoCallOff], "V");  // back to its file's letter
    EXPECT_EQ(keys.commandForKey('W'), -1);
    EXPECT_EQ(keys.commandForKey('O'), -1);  // the card check is no command here
}

// Files edited by hand so that two of them give one letter: the board loading them
// keeps it for the first command and moves the other, which its next save writes.
TEST_F(SharedKeyFiles, ALoadSettlesTwoFilesGivingOneLetter) {
    temp.write(keyFile(ShortcutKeys::CheckWinningCard), "\r\n");  // stands for O
    temp.write(keyFile(ShortcutKeys::ShowOptions), "O\r\n");
    ShortcutKeys keys = loaded(BoardCommands::k75);
    const Keys expected = {"C", "G", "R", "A", "O", "B", "S", "V"};
    EXPECT_EQ(keys.ShortCutTXT, expected);
    EXPECT_TRUE(keys.changedSinceFile(ShortcutKeys::ShowOptions));
    EXPECT_FALSE(keys.changedSinceFile(ShortcutKeys::CheckWinningCard));
}

}  // namespace
}  // namespace vuvudi
