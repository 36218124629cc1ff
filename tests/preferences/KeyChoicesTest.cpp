#include <gtest/gtest.h>

#include <filesystem>

#include "preferences/KeyChoices.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

using Keys = KeyChoices::Keys;

std::string lettersOf(const KeyChoices::Letters& letters) {
    std::string text;
    for (int k = 0; k < 26; ++k)
        if (letters[k]) text += static_cast<char>('A' + k);
    return text;
}

std::string keyFile(int command) {
    return std::string("ResourceFiles/KeyboardShortCuts/") + ShortcutKeys::kFileStems[command] +
           "Shortcut.txt";
}

TEST(KeyChoices, HeldLettersAreTheCapitalKeysOfTheBoardsCommands) {
    const struct {
        const char* name;
        Keys keys;
        const char* held75;
        const char* held90;
    } cases[] = {
        {"design keys", {"C", "G", "R", "A", "O", "M", "S", "V"}, "ACGMORSV", "ACGRSV"},
        {"reset keys", {"C", "N", "P", "R", "W", "O", "A", "F"}, "ACFNOPRW", "ACFNPR"},
        {"one letter twice hides one tile", {"C", "C", "R", "A", "O", "M", "S", "V"}, "ACMORSV", "ACRSV"},
        {"no letter: empty, lower case, long", {"", "g", "RR", "A", "O", "M", "S", "7"}, "AMOS", "AS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lettersOf(KeyChoices::held(c.keys, KeyChoices::kCommands75)), c.held75);
        EXPECT_EQ(lettersOf(KeyChoices::held(c.keys, KeyChoices::kCommands90)), c.held90);
    }
}

TEST(KeyChoices, TheResetsGiveDistinctLettersToEveryCommand) {
    EXPECT_EQ(lettersOf(KeyChoices::held(KeyChoices::kResetKeys75, KeyChoices::kCommands75)).size(), 8u);
    EXPECT_EQ(lettersOf(KeyChoices::held(KeyChoices::kResetKeys90, KeyChoices::kCommands90)), "ACFNPR");
    for (const int command : KeyChoices::kCommands90)
        EXPECT_EQ(KeyChoices::kResetKeys90[command], KeyChoices::kResetKeys75[command]) << command;
}

// The 90-number board does not answer the 75-number board's card check and options
// keys, but shares their letters through the files: its reset must not take them.
TEST(KeyChoices, TheNinetyBoardsResetKeepsClearOfLettersHeldElsewhere) {
    const Keys current = {"K", "G", "X", "B", "O", "M", "S", "V"};
    const struct {
        const char* name;
        const char* elsewhere;
        Keys expected;
    } cases[] = {
        {"nothing held", "", {"C", "N", "P", "R", "O", "M", "A", "F"}},
        {"75 keys W and O", "OW", {"C", "N", "P", "R", "O", "M", "A", "F"}},
        {"N held: repeat keeps G", "NO", {"C", "G", "P", "R", "O", "M", "A", "F"}},
        {"C and F held: both keep theirs", "CF", {"K", "N", "P", "R", "O", "M", "A", "V"}},
        // pattern menu keeps X; reset game's B is held too, so it takes the first free letter
        {"kept key held elsewhere", "PRB", {"C", "N", "X", "D", "O", "M", "A", "F"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyChoices::Letters elsewhere{};
        for (const char* l = c.elsewhere; *l; ++l) elsewhere[*l - 'A'] = true;
        const Keys keys = KeyChoices::reset90(current, elsewhere);
        EXPECT_EQ(keys, c.expected);
        // never one letter on two commands, nor on a letter held elsewhere
        const auto held = KeyChoices::held(keys, KeyChoices::kCommands90);
        EXPECT_EQ(lettersOf(held).size(), 6u);
        for (int k = 0; k < 26; ++k) EXPECT_FALSE(held[k] && elsewhere[k]) << char('A' + k);
    }
}

// A key the reset keeps may be the default of a later command: it then moves on.
TEST(KeyChoices, AKeptKeyNeverClashesWithAnotherCommandsDefault) {
    KeyChoices::Letters elsewhere{};
    elsewhere['N' - 'A'] = true;  // repeat cannot have N and keeps its key A ...
    const Keys current = {"C", "A", "R", "P", "O", "M", "S", "V"};
    const Keys keys = KeyChoices::reset90(current, elsewhere);
    // ... which the automatic caller's default takes, so repeat takes the first free letter
    EXPECT_EQ(keys[ShortcutKeys::AutoCallOn], "A");
    EXPECT_EQ(keys[ShortcutKeys::RepeatNumber], "B");
    // the empty or lower-case key of a blocked command gets a letter too
    const Keys odd = KeyChoices::reset90({"C", "", "R", "P", "O", "M", "S", "V"}, elsewhere);
    EXPECT_EQ(odd[ShortcutKeys::RepeatNumber], "B");
}

TEST(KeyChoices, LettersHeldInFilesAreReadFromTheSharedKeyFiles) {
    test::TempFolder temp;
    std::filesystem::create_directories(temp.path() / "ResourceFiles/KeyboardShortCuts");
    ProgramFolder folder(temp.path());
    EXPECT_EQ(lettersOf(KeyChoices::heldInFiles(folder, KeyChoices::kOnlyOn75)), "");  // no files
    temp.write(keyFile(ShortcutKeys::CheckWinningCard), "w\r\n");
    temp.write(keyFile(ShortcutKeys::ShowOptions), "..\\x\r\n");  // no key
    EXPECT_EQ(lettersOf(KeyChoices::heldInFiles(folder, KeyChoices::kOnlyOn75)), "W");
    temp.write(keyFile(ShortcutKeys::ShowOptions), "Q\r\n");
    EXPECT_EQ(lettersOf(KeyChoices::heldInFiles(folder, KeyChoices::kOnlyOn75)), "QW");
    // reading changes no file
    EXPECT_EQ(temp.read(keyFile(ShortcutKeys::CheckWinningCard)), "w\r\n");
}

}  // namespace
}  // namespace vuvudi
