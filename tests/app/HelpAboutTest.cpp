/*
 * Tests the help and about windows against files written into a per-test TestServices folder. The
 * help tests check the seven listed topics and how a help file's text becomes the shown lines.
 * They also check that empty or missing files leave the window usable and that one shared window
 * is unloaded by Go Back. The about tests check which web address setting is shown and opened.
 */
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/HelpStuff.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

// Selecting a row loads that topic, so the returned text is what the window shows for it.
QString chooseTopic(HelpStuff& h, int row) {
    h.HelpList->setListIndex(row);
    return h.HelpTXT->textValue();
}

TEST(HelpStuff, ListsTheSevenTopicsAndShowsEachFileItemByLine) {
    test::TestServices t;
    t.files().write("ResourceFiles/HelpFiles/GameListHelp.txt", "First, open the list\r\n\r\n\"a, b\"\r\n");
    t.files().write("ResourceFiles/HelpFiles/PrintCardsHelp.txt", "Print\r\n");
    HelpStuff& h = t.forms().get<HelpStuff>();
    ASSERT_EQ(h.HelpList->listCount(), 7);
    EXPECT_EQ(h.HelpList->list(4), "-How to select  a bingo game pattern.");
    EXPECT_EQ(h.HelpTitleLBL->caption(), "Click on a help topic to begin.");

    // The first line splits at its comma into two lines, with the space before "open" dropped. The
    // empty line stays empty, and the quoted item keeps its comma and loses its quotes.
    EXPECT_EQ(chooseTopic(h, 0), "First\nopen the list\n\na, b\n");
    EXPECT_EQ(h.HelpTitleLBL->caption(), "-How to make a game list.");
    // Every choice empties the text first, also the same topic anew.
    EXPECT_EQ(chooseTopic(h, 1), "Print\n");
    // Clearing the selection lets the same row be chosen again, so its file is read anew.
    h.HelpList->setListIndex(-1);
    EXPECT_EQ(chooseTopic(h, 1), "Print\n");
}

TEST(HelpStuff, ArrowKeysMoveThroughTheTopics) {
    test::TestServices t;
    HelpStuff& h = t.forms().get<HelpStuff>();
    // The window is shown and focused so the key press reaches the list; Down moves from row 0 to
    // row 1.
    h.Show();
    h.HelpList->setFocus();
    h.HelpList->setListIndex(0);
    QTest::keyClick(h.HelpList, Qt::Key_Down);
    EXPECT_EQ(h.HelpTitleLBL->caption(), "-How to print cards.");
    EXPECT_FALSE(h.HelpTXT->textValue().isEmpty());
}

TEST(HelpStuff, EmptyAndMissingFilesLeaveTheWindowUsable) {
    test::TestServices t;
    t.files().write("ResourceFiles/HelpFiles/BigNumberHelp.txt", "");
    std::filesystem::remove(t.installed.path() / "ResourceFiles/HelpFiles/LanguageHelp.txt");
    HelpStuff& h = t.forms().get<HelpStuff>();
    EXPECT_EQ(chooseTopic(h, 2), "");
    // A missing file puts a message in the text instead of failing, and the next topic still reads
    // normally.
    EXPECT_TRUE(chooseTopic(h, 3).contains("could not be read"));
    EXPECT_FALSE(chooseTopic(h, 0).contains("could not be read"));
}

TEST(HelpStuff, OneWindowAndGoBackUnloadsIt) {
    test::TestServices t;
    HelpStuff& h = t.forms().get<HelpStuff>();
    h.HelpList->setListIndex(0);
    EXPECT_EQ(&t.forms().get<HelpStuff>(), &h);
    h.GoBackButton_Click();
    // Unloading happens once events are processed, so the next get makes a fresh window with the
    // start caption and empty text.
    test::processEvents();
    HelpStuff& fresh = t.forms().get<HelpStuff>();
    EXPECT_EQ(fresh.HelpTitleLBL->caption(), "Click on a help topic to begin.");
    EXPECT_TRUE(fresh.HelpTXT->textValue().isEmpty());
}

// The maker's address is a setting installed empty: the words alone then, and a click
// opens nothing; a set address is shown and opened only when it is http or https.
TEST(About, ShowsAndOpensOnlyTheWebAddressSet) {
    const struct {
        const char* file;
        const char* caption;
        const char* opened;
    } cases[] = {
        {"", "Visit us online at", nullptr},
        {"https://zavar.example.org/hall\r\n", "Visit us online at https://zavar.example.org/hall",
         "https://zavar.example.org/hall"},
        {"  http://zavar.example.org  \r\nhttps://second.example.org\r\n",
         "Visit us online at http://zavar.example.org", "http://zavar.example.org"},
        {"file:///etc/passwd\r\n", "Visit us online at", nullptr},
        {"javascript:alert(1)", "Visit us online at", nullptr},
    };
    // Only the first line counts, trimmed of spaces. Schemes other than http and https show the
    // words alone, open nothing and leave the window loaded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::TestServices t;
        t.files().write("ResourceFiles/WebAddress.txt", c.file);
        about& a = t.forms().get<about>();
        EXPECT_EQ(a.Label3->caption(), c.caption);
        a.Label3_Click();
        EXPECT_TRUE(t.shell.requested.empty() == (c.opened == nullptr));
        if (c.opened) {
            ASSERT_EQ(t.shell.opened.size(), 1u);
            EXPECT_EQ(t.shell.opened[0], c.opened);
        }
        EXPECT_TRUE(t.forms().isLoaded("about"));
    }
}

TEST(About, InstalledEmptyAndAMissingFileShowsTheWords) {
    test::TestServices t;
    EXPECT_EQ(t.files().read("ResourceFiles/WebAddress.txt"), "");
    std::filesystem::remove(t.installed.path() / "ResourceFiles/WebAddress.txt");
    about& a = t.forms().get<about>();
    EXPECT_EQ(a.Label3->caption(), "Visit us online at");
    a.Label3_Click();
    EXPECT_TRUE(t.shell.requested.empty());
    // Exit unloads without waiting for events to be processed.
    a.ExitButton_Click();
    EXPECT_FALSE(t.forms().isLoaded("about"));
}

}  // namespace
}  // namespace vuvudi
