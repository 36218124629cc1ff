#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/HelpStuff.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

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

    EXPECT_EQ(chooseTopic(h, 0), "First\nopen the list\n\na, b\n");
    EXPECT_EQ(h.HelpTitleLBL->caption(), "-How to make a game list.");
    // Every choice empties the text first, also the same topic anew.
    EXPECT_EQ(chooseTopic(h, 1), "Print\n");
    h.HelpList->setListIndex(-1);
    EXPECT_EQ(chooseTopic(h, 1), "Print\n");
}

TEST(HelpStuff, ArrowKeysMoveThroughTheTopics) {
    test::TestServices t;
    HelpStuff& h = t.forms().get<HelpStuff>();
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
    EXPECT_TRUE(chooseTopic(h, 3).contains("could not be read"));
    EXPECT_FALSE(chooseTopic(h, 0).contains("could not be read"));
}

TEST(HelpStuff, OneWindowAndGoBackUnloadsIt) {
    test::TestServices t;
    HelpStuff& h = t.forms().get<HelpStuff>();
    h.HelpList->setListIndex(0);
    EXPECT_EQ(&t.forms().get<HelpStuff>(), &h);
    h.GoBackButton_Click();
    test::processEvents();
    HelpStuff& fresh = t.forms().get<HelpStuff>();
    EXPECT_EQ(fresh.HelpTitleLBL->caption(), "Click on a help topic to begin.");
    EXPECT_TRUE(fresh.HelpTXT->textValue().isEmpty());
}

TEST(About, OpensOnlyAWebAddressAndStaysOpen) {
    test::TestServices t;
    about& a = t.forms().get<about>();
    EXPECT_EQ(a.Label3->caption(), QString("Visit us online at ") + about::kWebAddress);
    a.Label3_Click();
    ASSERT_EQ(t.shell.opened.size(), 1u);
    EXPECT_EQ(t.shell.opened[0], about::kWebAddress);
    EXPECT_TRUE(t.forms().isLoaded("about"));
    a.ExitButton_Click();
    EXPECT_FALSE(t.forms().isLoaded("about"));
}

}  // namespace
}  // namespace vuvudi
