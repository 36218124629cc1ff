/*
 * Tests the playlist file store. GamePlaylistFile::save writes each entry as one CRLF-ended line
 * in the playlist folder and appends ".txt" to the name; load reads the entries back, and list and
 * remove work on the files already there. GameList saves under the text of its name box. Names
 * that could reach outside the folder, or that the platform reserves, are refused by save, load
 * and remove alike. StartupGameListFile reads the last item of its own file.
 */
#include <gtest/gtest.h>

#include "patterns/GameList.h"
#include "patterns/GamePlaylistFile.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

using Entries = std::vector<std::string>;

class GamePlaylistFileTest : public ::testing::Test {
protected:
    // Writing .keep creates the playlist folder. Save does not create it: the missing-folder test
    // shows a save failing without it.
    GamePlaylistFileTest() { temp.write("ResourceFiles/GamePlaylistsZelpo/.keep", ""); }
    std::string file(const std::string& name) {
        return temp.read("ResourceFiles/GamePlaylistsZelpo/" + name);
    }
    test::TempFolder temp;
    ProgramFolder folder{temp.path()};
};

TEST_F(GamePlaylistFileTest, SavesOneEntryALineAndReadsItBack) {
    const Entries entries = {"Four Corners Game", "(NR)Big X Game", "(W)(NR)Full Card Game"};
    const auto saved = GamePlaylistFile::save(folder, "Friday", entries);
    ASSERT_TRUE(saved.saved) << saved.message;
    EXPECT_EQ(saved.fileName, "Friday.txt");
    // There is no header line, and a CRLF follows the last entry too; the "(W)" and "(NR)"
    // prefixes are written exactly as given.
    EXPECT_EQ(file("Friday.txt"), "Four Corners Game\r\n(NR)Big X Game\r\n(W)(NR)Full Card Game\r\n");
    const auto loaded = GamePlaylistFile::load(folder, "Friday.txt");
    ASSERT_TRUE(loaded.loaded);
    EXPECT_EQ(loaded.entries, entries);
}

// A line break reaches an entry from a quoted item of a list file, or from a saved
// pattern name holding a lone CR; written bare it would split the entry in two.
TEST_F(GamePlaylistFileTest, EntriesComeBackWholeEvenWithCommasAndLineBreaks) {
    // Both {} and {""} must come back exactly, so an empty entry has to be written differently
    // from an empty list, which leaves an empty file.
    const Entries cases[] = {
        {},
        {""},
        {"A", "", "B"},
        {"(W)Hearts, Spades", "Big X Game"},
        {"Two\r\nLines", "Carriage\rReturn", "Line\nFeed"},
        {"Smile (big) face"},
    };
    for (const Entries& entries : cases) {
        ASSERT_TRUE(GamePlaylistFile::save(folder, "List", entries).saved);
        EXPECT_EQ(GamePlaylistFile::load(folder, "List.txt").entries, entries);
    }
    // Each save replaces the whole file, so only the last case remains. Parentheses alone do not
    // cause quoting, while the comma below does.
    EXPECT_EQ(file("List.txt"), "Smile (big) face\r\n");
    GamePlaylistFile::save(folder, "List", {"Hearts, Spades"});
    EXPECT_EQ(file("List.txt"), "\"Hearts, Spades\"\r\n");
    GamePlaylistFile::save(folder, "Empty", {});
    EXPECT_EQ(file("Empty.txt"), "");
}

TEST_F(GamePlaylistFileTest, TheNameBoxKeepsTheListNameAfterASave) {
    GameList list;
    list.YourGameList = {"Arrow Game"};
    // A dot inside the name is kept, and ".txt" is still appended, giving "Fri.day.txt".
    list.GameListNameTXT = "Fri.day";
    ASSERT_TRUE(list.save(folder).saved);
    EXPECT_TRUE(temp.exists("ResourceFiles/GamePlaylistsZelpo/Fri.day.txt"));
    EXPECT_EQ(list.GameListNameTXT, "Fri.day");

    // chooseFile drops ".txt" to fill the name box. The placeholder-looking text set next is then
    // saved like any other name.
    list.chooseFile("Friday.txt");
    EXPECT_EQ(list.GameListNameTXT, "Friday");
    list.GameListNameTXT = "Untitled List - NOT SAVED";
    EXPECT_TRUE(list.save(folder).saved);
    EXPECT_TRUE(temp.exists("ResourceFiles/GamePlaylistsZelpo/Untitled List - NOT SAVED.txt"));
}

TEST_F(GamePlaylistFileTest, HostileNamesAreRefusedAndNothingOutsideTheFolderIsTouched) {
    temp.write("secret.txt", "keep me\r\n");
    temp.write("ResourceFiles/StartupGameList.txt", "NoList\r\n");
    const auto before = temp.snapshot();
    // The names cover empty and blank text, parent steps with either separator, a sub-path, a
    // drive, device names in either case, a wildcard, a trailing dot and a leading space.
    for (const char* name : {"", "   ", "..", "..\\..\\secret", "../secret", "a/b", "C:\\x", "CON", "lpt1",
                             "x?", "trailing.", " leading"}) {
        SCOPED_TRACE(name);
        GameList list;
        list.GameListNameTXT = name;
        const auto saved = list.save(folder);
        EXPECT_FALSE(saved.saved);
        // A refused name gives "cannot be saved", unlike the "could not be saved" of a failed
        // write, and the name box keeps the text.
        EXPECT_NE(saved.message.find("cannot be saved"), std::string::npos);
        EXPECT_EQ(list.GameListNameTXT, name);
        EXPECT_FALSE(GamePlaylistFile::load(folder, name).loaded);
        EXPECT_FALSE(GamePlaylistFile::remove(folder, name).deleted);
    }
    EXPECT_FALSE(GamePlaylistFile::load(folder, "../../secret.txt").loaded);
    EXPECT_FALSE(GamePlaylistFile::remove(folder, "..\\..\\secret.txt").deleted);
    // secret.txt and the start-up file sit outside the playlist folder as bait; an equal snapshot
    // shows no file anywhere was written, changed or deleted.
    EXPECT_EQ(temp.snapshot(), before);
}

TEST_F(GamePlaylistFileTest, ListsTheSavedFilesAndDeletesOne) {
    for (const char* name : {"b.txt", "A.TXT", "c.txt.bak", "notes.doc", "d.txt.tmp123-0"})
        temp.write(std::string("ResourceFiles/GamePlaylistsZelpo/") + name, "Arrow Game\r\n");
    temp.write("ResourceFiles/GamePlaylistsZelpo/sub.txt/x", "");
    // notes.doc, d.txt.tmp123-0 and the folder sub.txt are left out of the list, while c.txt.bak
    // is kept.
    EXPECT_EQ(GamePlaylistFile::list(folder), (Entries{"A.TXT", "b.txt", "c.txt.bak"}));

    EXPECT_TRUE(GamePlaylistFile::remove(folder, "b.txt").deleted);
    EXPECT_EQ(GamePlaylistFile::list(folder), (Entries{"A.TXT", "c.txt.bak"}));
    // Removing a name that is already gone fails with a message rather than counting as done.
    const auto again = GamePlaylistFile::remove(folder, "b.txt");
    EXPECT_FALSE(again.deleted);
    EXPECT_FALSE(again.message.empty());

    const auto missing = GamePlaylistFile::load(folder, "b.txt");
    EXPECT_FALSE(missing.loaded);
    EXPECT_FALSE(missing.message.empty());
}

TEST_F(GamePlaylistFileTest, AMissingPlaylistFolderListsNothingAndRefusesToSave) {
    test::TempFolder bare;
    ProgramFolder bareFolder(bare.path());
    EXPECT_TRUE(GamePlaylistFile::list(bareFolder).empty());
    const auto saved = GamePlaylistFile::save(bareFolder, "Friday", {"Arrow Game"});
    EXPECT_FALSE(saved.saved);
    EXPECT_NE(saved.message.find("could not be saved"), std::string::npos);
}

TEST_F(GamePlaylistFileTest, TheStartUpFileGivesItsLastItem) {
    // A missing file and an empty one both give nullopt. With the two lines "Friday" then
    // "NoList", the last one is returned.
    EXPECT_EQ(StartupGameListFile::read(folder), std::nullopt);
    temp.write("ResourceFiles/StartupGameList.txt", "");
    EXPECT_EQ(StartupGameListFile::read(folder), std::nullopt);
    temp.write("ResourceFiles/StartupGameList.txt", "Friday\r\nNoList\r\n");
    EXPECT_EQ(StartupGameListFile::read(folder), "NoList");

    // The installed program folder starts without a list.
    test::InstalledProgramFolder installed;
    EXPECT_EQ(StartupGameListFile::read(installed.folder()), "NoList");
}

}  // namespace
}  // namespace vuvudi
