/*
 * Tests for the saved-pattern store in a temporary program folder. They cover SavedPatternList
 * reading and tidying CustomGames/GameList.txt, and CustomPatternStore saving, deleting and
 * reading pattern files. They check that names match without regard to case, that refused names
 * touch no file, and that a failed list rewrite leaves the pattern file in place.
 */
#include <gtest/gtest.h>

#include "custom/CustomPatternStore.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

// The path is given relative to the program folder and is used both to set up the list file and to
// read it back.
const char* kList = "CustomGames/GameList.txt";

// Gives 25 words with red on the main diagonal, cells 0, 6, 12, 18 and 24, and blue everywhere
// else.
CustomGrid::Words diagonal() {
    CustomGrid::Words words;
    words.fill("blue");
    for (int i : {0, 6, 12, 18, 24}) words[i] = "red";
    return words;
}

// `temp` is declared before `folder` so it is built first, because `folder` takes its path. The
// constructor then leaves an empty list file.
class CustomPatternStoreTest : public ::testing::Test {
protected:
    CustomPatternStoreTest() { temp.write(kList, ""); }
    test::TempFolder temp;
    ProgramFolder folder{temp.path()};
};

// The file is split at CRLF. A final line break adds an empty last entry, a blank line inside is
// kept, and later names equal to an earlier one apart from case are dropped. A missing file reads
// as no entries.
TEST_F(CustomPatternStoreTest, TheListKeepsEveryPieceButANameListedTwice) {
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"two names", "A\r\nB\r\n", {"A", "B", ""}},
        {"empty file", "", {}},
        {"blank line inside", "Star\r\n\r\nKite\r\n", {"Star", "", "Kite", ""}},
        {"same name in another case", "Kite\r\nKITE\r\nkite\r\nStar\r\n", {"Kite", "Star", ""}},
        {"no final line break", "A\r\nB", {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        temp.write(kList, c.content);
        EXPECT_EQ(SavedPatternList::read(folder).entries, c.entries);
    }
    std::filesystem::remove(temp.path() / kList);
    EXPECT_TRUE(SavedPatternList::read(folder).entries.empty());
}

// The tidy step also says where an entry clicked before it stands after it, so the
// entry clicked is the one loaded.
TEST_F(CustomPatternStoreTest, TheTidyStepDropsBlankEndsOnlyAfterABlankFirstEntry) {
    using Entries = std::vector<std::string>;
    // `moved[i]` is where entry i stands after tidying, with -1 for an entry that was removed.
    struct Case {
        Entries before;
        Entries after;
        std::vector<int> moved;  // where each entry of `before` stands after; -1 gone
    };
    // Blank ends are dropped only when the first entry is blank. In {"", "", "A", ""} the first
    // and last blanks go, the inner blank moves to 0 and "A" to 1. A lone space counts as a name,
    // so nothing is dropped there.
    const Case cases[] = {
        {{}, {}, {}},
        {{""}, {}, {-1}},
        {{"", "A", ""}, {"A"}, {-1, 0, -1}},
        {{"", "A", "B"}, {"A", "B"}, {-1, 0, 1}},  // a name at the end stays
        {{"A", "", "B", ""}, {"A", "", "B", ""}, {0, 1, 2, 3}},
        {{"", "", "A"}, {"", "A"}, {-1, 0, 1}},
        {{"", "", "A", ""}, {"", "A"}, {-1, 0, 1, -1}},
        {{" ", "A", ""}, {" ", "A", ""}, {0, 1, 2}},  // blanks are a name, not an empty entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        SavedPatternList list{c.before};
        list.GetRidOfBlankLines();
        EXPECT_EQ(list.entries, c.after);
        for (int i = -1; i < static_cast<int>(c.before.size()); ++i) {
            SavedPatternList again{c.before};
            // Passing a clicked index returns its new position, and an index of -1 passes through
            // unchanged.
            EXPECT_EQ(again.GetRidOfBlankLines(i), i < 0 ? -1 : c.moved[i]) << i;
        }
    }
}

// Saving the diagonal writes 25 CRLF-ended lines. That is 5 reds of 5 bytes and 20 blues of 6
// bytes, 145 in all. The list loses its blank end and gains "Kite" once.
TEST_F(CustomPatternStoreTest, SavingWritesTheFileAndListsTheNameOnce) {
    SavedPatternList list{{"Star", ""}};
    ASSERT_TRUE(CustomPatternStore::save(folder, list, "Kite", diagonal()).done);
    const std::string file = temp.read("CustomGames/Kite.txt");
    EXPECT_EQ(file.size(), 145u);
    EXPECT_EQ(file.substr(0, 16), "red\r\nblue\r\nblue\r");
    EXPECT_EQ(file.substr(file.size() - 5), "red\r\n");
    EXPECT_EQ(temp.read(kList), "Star\r\nKite\r\n");

    // Again under the same name in another case: the file is replaced, the entry stays one.
    CustomGrid::Words other;
    other.fill("blue");
    // Saving under "KITE" replaces the file but keeps the single "Kite" entry. Reading with "kite"
    // then finds the 25 blue lines.
    ASSERT_TRUE(CustomPatternStore::save(folder, list, "KITE", other).done);
    EXPECT_EQ(list.entries, (std::vector<std::string>{"Star", "Kite"}));
    EXPECT_EQ(temp.read(kList), "Star\r\nKite\r\n");
    const auto lines = CustomPatternStore::readLines(folder, "kite");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>(25, "blue"));
}

// Empty names, the list's own name in any case, path pieces, a device name, a wildcard and
// all-space names are refused. Each refusal gives a message and changes neither the list nor any
// file.
TEST_F(CustomPatternStoreTest, ARefusedOrEmptyNameChangesNoFile) {
    temp.write("CustomGames/Star.txt", "red\r\n");
    const auto before = temp.snapshot();
    for (const char* name : {"", "GameList", "gamelist", "..\\Welcome", "a/b", "CON", "Kite*", "   "}) {
        SCOPED_TRACE(name);
        SavedPatternList list{{"Star"}};
        const auto outcome = CustomPatternStore::save(folder, list, name, diagonal());
        EXPECT_FALSE(outcome.done);
        EXPECT_FALSE(outcome.message.empty());
        EXPECT_EQ(list.entries, std::vector<std::string>{"Star"});
        EXPECT_EQ(temp.snapshot(), before);
    }
    SavedPatternList list;
    EXPECT_EQ(CustomPatternStore::save(folder, list, "", diagonal()).message, "Please Enter a File Name");
}

// Removing "kite" deletes Kite.txt and every entry of that name in any case, along with the blank
// entry. Only "Star" is left, and the list is rewritten with it.
TEST_F(CustomPatternStoreTest, DeletingRemovesTheFileAndEveryEntryOfItsName) {
    temp.write("CustomGames/Kite.txt", "red\r\n");
    temp.write("CustomGames/Star.txt", "red\r\n");
    SavedPatternList list{{"Kite", "Star", "", "KITE"}};
    ASSERT_TRUE(CustomPatternStore::remove(folder, list, "kite").done);
    EXPECT_FALSE(temp.exists("CustomGames/Kite.txt"));
    EXPECT_TRUE(temp.exists("CustomGames/Star.txt"));
    EXPECT_EQ(list.entries, std::vector<std::string>{"Star"});
    EXPECT_EQ(temp.read(kList), "Star\r\n");

    // A file already gone is no error; the entry still goes.
    ASSERT_TRUE(CustomPatternStore::remove(folder, list, "Star").done);
    // Once the last name is gone, the list file is empty and reads back as no entries.
    EXPECT_EQ(temp.read(kList), "");
    EXPECT_TRUE(SavedPatternList::read(folder).entries.empty());
}

// The list goes first: a stop before the file is removed leaves a stray file, never a
// listed name without its pattern.
TEST_F(CustomPatternStoreTest, DeletingKeepsTheFileWhenTheListCannotBeRewritten) {
    // The list file's path is replaced by a directory with a child in it, so the list cannot be
    // rewritten. Remove then fails with a message, keeps Kite.txt, and leaves the entries as they
    // were.
    temp.write("CustomGames/Kite.txt", "red\r\n");
    std::filesystem::remove(temp.path() / kList);
    std::filesystem::create_directories(temp.path() / kList / "blocked");  // no file can replace it
    SavedPatternList list{{"Kite", "Star"}};
    const auto outcome = CustomPatternStore::remove(folder, list, "Kite");
    EXPECT_FALSE(outcome.done);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_TRUE(temp.exists("CustomGames/Kite.txt"));
    EXPECT_EQ(list.entries, (std::vector<std::string>{"Kite", "Star"}));
}

// Unlisted names, an empty name, a wildcard, a path leaving the folder and the list's own name are
// not deleted. The list and every file, including Welcome.txt, stay as they were.
TEST_F(CustomPatternStoreTest, OnlyAListedPlainNameIsDeleted) {
    temp.write("CustomGames/Kite.txt", "red\r\n");
    temp.write("Welcome.txt", "keep me");
    const auto before = temp.snapshot();
    struct Case {
        const char* what;
        std::vector<std::string> list;
        const char* name;
    };
    const Case cases[] = {
        {"not listed", {"Star"}, "Kite"},
        {"empty name", {"", "Kite"}, ""},
        {"wildcard", {"K*"}, "K*"},
        {"leaves the folder", {"..\\Welcome"}, "..\\Welcome"},
        {"the list itself", {"GameList"}, "GameList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedPatternList list{c.list};
        EXPECT_FALSE(CustomPatternStore::remove(folder, list, c.name).done);
        EXPECT_EQ(list.entries, c.list);
        EXPECT_EQ(temp.snapshot(), before);
    }
}

// Lines come back exactly as written, up to the first 25; of 30 lines only 25 are read. The lookup
// ignores case, so "p" finds P.txt. A missing file or a name leaving the folder gives no result.
TEST_F(CustomPatternStoreTest, ReadingTakesAtMost25LinesAsTheyStand) {
    temp.write("CustomGames/P.txt", "red\r\nRed\r\nblock\r\n");
    EXPECT_EQ(*CustomPatternStore::readLines(folder, "p"), (std::vector<std::string>{"red", "Red", "block"}));
    std::string many;
    for (int i = 0; i < 30; ++i) many += "grey\r\n";
    temp.write("CustomGames/P.txt", many);
    EXPECT_EQ(CustomPatternStore::readLines(folder, "P")->size(), 25u);
    EXPECT_FALSE(CustomPatternStore::readLines(folder, "Missing"));
    EXPECT_FALSE(CustomPatternStore::readLines(folder, "..\\P"));
}

}  // namespace
}  // namespace vuvudi
