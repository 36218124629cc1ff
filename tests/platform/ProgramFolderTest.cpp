/*
 * Tests how ProgramFolder turns backslash-separated program paths into real paths under one
 * folder, matching existing names regardless of case. It also covers how isPlainName,
 * plainNameProblem and fileIn judge names that come from outside.
 */
#include <gtest/gtest.h>

#include "platform/ProgramFolder.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

TEST(ProgramFolder, FindsNamesWithoutRegardToCase) {
    test::TempFolder temp;
    temp.write("ResourceFiles/KeyboardShortCuts/Big/A.bmp", "x");
    ProgramFolder folder(temp.path());
    const auto expected = temp.path() / "ResourceFiles/KeyboardShortCuts/Big/A.bmp";
    // Only the case differs, and the result carries the spelling found on disk, Big and A.bmp.
    EXPECT_EQ(folder.path("\\ResourceFiles\\KeyboardShortCuts\\BIG\\A.bmp"), expected);
    EXPECT_EQ(folder.path("\\resourcefiles\\keyboardshortcuts\\big\\a.BMP"), expected);
    EXPECT_TRUE(folder.exists("\\ResourceFiles\\KeyboardShortCuts\\Big\\A.bmp"));
}

TEST(ProgramFolder, KeepsTheSpellingOfWhatDoesNotExistYet) {
    test::TempFolder temp;
    temp.write("GeneratedCards/keep.txt", "");
    ProgramFolder folder(temp.path());
    // The existing folder takes its disk spelling GeneratedCards, while the missing file and the
    // new folders keep the spelling asked for.
    EXPECT_EQ(folder.path("\\generatedcards\\123456.txt"), temp.path() / "GeneratedCards/123456.txt");
    EXPECT_EQ(folder.path("\\New\\Folder\\x.txt"), temp.path() / "New/Folder/x.txt");
}

TEST(ProgramFolder, RefusesPathsThatLeaveTheFolder) {
    test::TempFolder temp;
    ProgramFolder folder(temp.path());
    // Each of these gives an empty path instead of one outside the folder.
    for (const char* p : {"\\..\\secret.txt", "\\a\\..\\..\\b", "\\C:\\x.txt", "/./x"})
        EXPECT_TRUE(folder.path(p).empty()) << p;
}

TEST(ProgramFolder, AcceptsOnlyPlainNamesFromOutside) {
    struct Case {
        const char* name;
        bool plain;
    };
    // Refused: empty or blank names, dot names, separators, a drive colon, wildcards, a tab, a
    // pipe, a trailing dot or space, a leading space, and the Windows device names with or without
    // an extension. COM10 is no device name and passes.
    const Case cases[] = {
        {"Monday Night", true}, {"Big X Game", true},    {"game.v2", true},      {"Été", true},
        {"", false},            {"   ", false},          {"..", false},          {".", false},
        {"a/b", false},         {"a\\b", false},         {"C:x", false},         {"*.txt", false},
        {"a?b", false},         {"CON", false},          {"con.txt", false},     {"Nul", false},
        {"COM1", false},        {"lpt9.log", false},     {"COM10", true},        {"tab\there", false},
        {"name.", false},       {"name ", false},        {" name", false},       {"a|b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isPlainName(c.name), c.plain) << "[" << c.name << "]";
    // 101 characters is one too many; 100 passes.
    EXPECT_FALSE(isPlainName(std::string(101, 'a')));
    EXPECT_TRUE(isPlainName(std::string(100, 'a')));
    EXPECT_FALSE(plainNameProblem("a/b").empty());
}

TEST(ProgramFolder, FileInBuildsOnlyPlainNames) {
    test::TempFolder temp;
    temp.write("CustomGames/GameList.txt", "");
    ProgramFolder folder(temp.path());
    EXPECT_EQ(folder.fileIn("\\CustomGames\\", "Heart", ".txt"), temp.path() / "CustomGames/Heart.txt");
    EXPECT_FALSE(folder.fileIn("\\CustomGames\\", "..\\..\\etc\\passwd", ".txt"));
    EXPECT_FALSE(folder.fileIn("\\CustomGames\\", "", ".txt"));
}

}  // namespace
}  // namespace vuvudi
