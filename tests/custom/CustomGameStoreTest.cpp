/*
 * Tests the custom pattern editor's saving, loading and deleting against the fixture's file
 * folder. Each test writes CustomGames/GameList.txt and pattern files, then opens the chooser or
 * editor through CustomFixture helpers. It clicks the editor and then checks the files, the
 * widgets of both windows and the messages shown. Deleting goes through a DeletePatternConfirm
 * window that can stay open after the editor closes, so Yes must work with or without the editor.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cards/PrintPatternV5.h"
#include "custom/CustomSaved.h"
#include "custom/CustomTestSupport.h"
#include "custom/DeletePatternConfirm.h"

namespace vuvudi {
namespace {

using test::CustomFixture;

// Path relative to the fixture's folder; the list holds one pattern name per line, each line
// ending in CRLF.
const char* kList = "CustomGames/GameList.txt";

TEST_F(CustomFixture, SavingWritesThePatternListsItOnceAndClearsTheEditor) {
    t.files().write(kList, "Star\r\n");
    savePatternFile("Star", CellSet::parse("12"));
    ChooseGame& c = chooser();
    CustomGame& e = editor();
    // The final CRLF leaves an empty entry after the one listed name, so two entries are expected
    // for one pattern.
    ASSERT_EQ(e.savedPatterns.entries, (std::vector<std::string>{"Star", ""}));
    click(e, CellSet::parse("0, 6, 12, 18, 24"));
    e.CustomGameNameTXT->setText("Kite");
    e.SAVEPATTERNBUTTON_Click();

    // The saved file must match, byte for byte, what patternFile builds from the same five cells.
    EXPECT_EQ(t.files().read("CustomGames/Kite.txt"),
              CustomFixture::patternFile(CellSet::parse("0, 6, 12, 18, 24")));
    // The new name is added after the existing entry, not sorted in.
    EXPECT_EQ(t.files().read(kList), "Star\r\nKite\r\n");
    EXPECT_EQ(e.CustomGameList->listCount(), 2);
    EXPECT_TRUE(c.CustomGameList.contains("Kite"));
    // The chooser's list of all games gains the name in the same click, so it can be picked
    // without reopening the chooser.
    EXPECT_NE(c.AllGamesList->findExact("Kite"), -1);  // to be chosen at once
    EXPECT_NE(t.forms().find<CustomSaved>(), nullptr);
    // A successful save clears both the grid and the name box, and shows no message.
    EXPECT_TRUE(redShown(e).empty());
    EXPECT_TRUE(e.CustomGameNameTXT->text().isEmpty());
    EXPECT_TRUE(t.messages.shown.empty());

    // The same name in another case replaces the pattern and keeps one entry.
    click(e, CellSet::parse("12"));
    e.CustomGameNameTXT->setText("KITE");
    e.SAVEPATTERNBUTTON_Click();
    // The name is matched without regard to case: "KITE" rewrites Kite.txt and the list still
    // names Kite once.
    EXPECT_EQ(t.files().read(kList), "Star\r\nKite\r\n");
    EXPECT_EQ(t.files().read("CustomGames/Kite.txt"), CustomFixture::patternFile(CellSet::parse("12")));
}

TEST_F(CustomFixture, ANameThatCannotBeSavedKeepsTheDrawingAndEveryFile) {
    t.files().write(kList, "Star\r\n");
    CustomGame& e = editor();
    click(e, CellSet::parse("3, 7"));
    // The whole folder is snapshotted so each case can prove that nothing was written, renamed or
    // removed.
    const auto before = t.files().snapshot();
    struct Case {
        const char* name;
        const char* message;  // the start of it
    };
    // The cases are an empty name, the list's own file name, and a name that reaches outside the
    // pattern folder; each message is matched only by its start.
    const Case cases[] = {{"", "Please Enter a File Name"},
                          {"GameList", "\"GameList\" cannot name"},
                          {"..\\Welcome", "\"..\\Welcome\" cannot name"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.shown.clear();
        e.CustomGameNameTXT->setText(c.name);
        e.SAVEPATTERNBUTTON_Click();
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_TRUE(t.messages.shown[0].startsWith(c.message)) << t.messages.shown[0].toStdString();
        EXPECT_EQ(t.files().snapshot(), before);
        EXPECT_EQ(redShown(e), CellSet::parse("3, 7"));
        // Focus goes back to the name box so the user can type again, and the drawing is kept for
        // that retry.
        EXPECT_EQ(e.focusWidget(), e.CustomGameNameTXT);
        EXPECT_EQ(t.forms().find<CustomSaved>(), nullptr);
    }
}

TEST_F(CustomFixture, SelectingASavedPatternLoadsItIntoTheGridOnly) {
    t.files().write(kList, "Odd\r\nMissing\r\n");
    // Ten lines: only the first is the exact word "red", the next two are words the editor does
    // not know, and seven are "grey".
    t.files().write("CustomGames/Odd.txt",
                    "red\r\nRed\r\nblock\r\ngrey\r\ngrey\r\ngrey\r\ngrey\r\ngrey\r\ngrey\r\ngrey\r\n");
    call(3);
    // Three balls are drawn first and the uncalled pool is copied, so the test can show that
    // loading a pattern leaves the board's draw alone.
    const auto pool = board.draw.UncalledList();
    CustomGame& e = editor();
    e.CustomGameList->setListIndex(0);
    EXPECT_EQ(e.LoadGameNameTXT, "Odd");
    EXPECT_EQ(e.CustomGameNameTXT->text(), "Odd");
    EXPECT_EQ(e.PatternList.size(), 10);
    // Only the exact word "red" makes a red cell; "Red" and "block" do not.
    EXPECT_EQ(redShown(e), CellSet::parse("0"));
    for (int i : {1, 2}) {  // unknown words: no picture, no click
        EXPECT_FALSE(Form::shown(e.blue[i]) || Form::shown(e.SelectedBlock[i]) || Form::shown(e.greyout[i]));
        e.blue_Click(i);
        EXPECT_FALSE(Form::shown(e.SelectedBlock[i]));
    }
    EXPECT_EQ(outInEditor(e), ColumnSet::parse("I"));
    EXPECT_TRUE(Form::shown(e.DeletePatternButton));
    EXPECT_EQ(board.draw.UncalledList(), pool);

    // Saved again untouched, every word comes back as it was; cells past the file keep
    // their words.
    e.TranslateCardToBlocks();
    // Writing the grid back keeps each unknown word exactly as read, and cell 24, past the ten
    // file lines, keeps its default word "blue".
    EXPECT_EQ(e.CustomBlock[1], "Red");
    EXPECT_EQ(e.CustomBlock[2], "block");
    EXPECT_EQ(e.CustomBlock[24], "blue");

    // A listed name whose file is gone loads nothing.
    e.CustomGameList->setListIndex(1);
    // The name still shows, but the grid keeps the Odd pattern because no file could be read.
    EXPECT_EQ(e.CustomGameNameTXT->text(), "Missing");
    EXPECT_EQ(redShown(e), CellSet::parse("0"));
}

// The tidy step after a click drops the blank entries at both ends; the entry clicked
// is the one loaded whichever of them went.
TEST_F(CustomFixture, AClickLoadsTheEntryClickedAfterBlankEntriesWent) {
    savePatternFile("A", CellSet::parse("0"));
    savePatternFile("B", CellSet::parse("24"));
    struct Case {
        const char* list;
        int row;           // of the list as the editor shows it
        const char* name;  // loaded; "" for none
    };
    // Each case gives the list text, the row clicked as the editor shows it, and the name that
    // should load. A row that lands on a blank entry loads nothing and leaves both name fields
    // empty.
    const Case cases[] = {{"\r\n\r\nA\r\nB\r\n", 2, "B"},
                          {"\r\n\r\nA\r\nB\r\n", 1, "A"},
                          {"\r\n\r\nA\r\nB\r\n", 0, ""},
                          {"\r\n\r\nA\r\n\r\n", 1, "A"},
                          {"\r\n\r\nA\r\n\r\n", 2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::string(c.list)) << " row " << c.row);
        t.files().write(kList, c.list);
        // The editor is opened fresh in each case, from the card printer's button, so it rereads
        // the list text just written; processEvents lets the opening finish.
        t.forms().get<PrintPatternV5>().CustomPatternButton_Click();
        test::processEvents();
        CustomGame& e = editor();
        e.CustomGameList->setListIndex(c.row);
        EXPECT_EQ(e.CustomGameNameTXT->text(), QString(c.name));
        EXPECT_EQ(e.LoadGameNameTXT, QString(c.name));
        const CellSet loaded = !*c.name ? CellSet() : CellSet::parse(*c.name == 'A' ? "0" : "24");
        EXPECT_EQ(redShown(e), loaded);
        // Cancel closes the editor so the next case opens a new one.
        e.Image9_Click();
        test::processEvents();
    }
}

TEST_F(CustomFixture, DeleteRemovesTheListedPatternTheCallerConfirmed) {
    t.files().write(kList, "Kite\r\nStar\r\n");
    savePatternFile("Kite", CellSet::parse("0"));
    savePatternFile("Star", CellSet::parse("12"));
    ChooseGame& c = chooser();
    CustomGame& e = editor();
    e.CustomGameList->setListIndex(0);
    // The confirmation names the selected entry, Kite, not this typed text.
    e.CustomGameNameTXT->setText("Star");  // typed after the selection: not what is deleted
    e.DeletePatternButton_Click();
    DeletePatternConfirm& confirm = t.forms().get<DeletePatternConfirm>();
    EXPECT_EQ(confirm.GamePatternLBL->caption(), "Kite");

    // No closes the confirmation and keeps the file.
    confirm.NoButton_Click();
    test::processEvents();
    EXPECT_TRUE(t.files().exists("CustomGames/Kite.txt"));

    e.DeletePatternButton_Click();
    t.forms().get<DeletePatternConfirm>().YesButton_Click();
    test::processEvents();
    EXPECT_FALSE(t.files().exists("CustomGames/Kite.txt"));
    EXPECT_TRUE(t.files().exists("CustomGames/Star.txt"));
    // Yes removes Kite from the file list, the editor's list and the chooser's list, and clears
    // the editor.
    EXPECT_EQ(t.files().read(kList), "Star\r\n");
    EXPECT_EQ(e.CustomGameList->listCount(), 1);
    EXPECT_EQ(c.AllGamesList->findExact("Kite"), -1);
    EXPECT_TRUE(e.CustomGameNameTXT->text().isEmpty());
    EXPECT_TRUE(redShown(e).empty());

    // Yes on a name no longer listed deletes nothing.
    const auto before = t.files().snapshot();
    // The editor still has Kite as its loaded name, so Delete opens a confirmation for a name the
    // list no longer holds. Yes then changes no file and shows one message.
    e.DeletePatternButton_Click();  // still names Kite
    t.forms().get<DeletePatternConfirm>().YesButton_Click();
    EXPECT_EQ(t.files().snapshot(), before);
    EXPECT_EQ(t.messages.shown.size(), 1u);
}

TEST_F(CustomFixture, YesAfterTheEditorClosedDeletesFromTheStoreAlone) {
    t.files().write(kList, "Kite\r\n");
    savePatternFile("Kite", CellSet::parse("0"));
    call(2);
    CustomGame& e = editor();
    e.CustomGameList->setListIndex(0);
    e.DeletePatternButton_Click();
    // Cancel closes the editor while the confirmation is still open.
    e.Image9_Click();
    test::processEvents();
    t.forms().get<DeletePatternConfirm>().YesButton_Click();
    test::processEvents();
    EXPECT_FALSE(t.files().exists("CustomGames/Kite.txt"));
    // The list file stays, but it is now empty because Kite was its only entry.
    EXPECT_EQ(t.files().read(kList), "");
    EXPECT_FALSE(editorOpen());
    // Deleting never touches the draw; the two calls made before are still counted.
    EXPECT_EQ(board.draw.callCount(), 2);
}

// A pattern whose file cannot be removed still leaves the list, and the caller is told
// so whether the editor is open or was closed while the confirmation waited.
TEST_F(CustomFixture, YesTellsOfAFileThatCouldNotBeRemoved) {
    for (const bool editorStaysOpen : {true, false}) {
        SCOPED_TRACE(editorStaysOpen ? "editor open" : "editor closed");
        t.messages.shown.clear();
        t.messages.captions.clear();
        t.files().write(kList, "Kite\r\nStar\r\n");
        savePatternFile("Kite", CellSet::parse("0"));
        savePatternFile("Star", CellSet::parse("12"));
        ChooseGame& c = chooser();
        // These two calls fill the chooser's lists from the saved games, so AllGamesList holds
        // both Kite and Star before the delete.
        c.SetupTheAlreadySavedGames();
        c.fillAllGamesList();
        CustomGame& e = editor();
        e.CustomGameList->setListIndex(0);
        e.DeletePatternButton_Click();
        if (!editorStaysOpen) {
            e.Image9_Click();
            test::processEvents();
        }
        // A folder that is not empty where the file stood: no removal can take it.
        const auto file = t.files().path() / "CustomGames" / "Kite.txt";
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "blocked");

        t.forms().get<DeletePatternConfirm>().YesButton_Click();
        test::processEvents();
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_TRUE(
            t.messages.shown[0].startsWith("The pattern \"Kite\" is no longer listed, but its file could "
                                           "not be deleted"))
            << t.messages.shown[0].toStdString();
        // The message box carries the program's caption.
        EXPECT_EQ(t.messages.captions[0], "Zelpo Zavar Vuvudi");
        EXPECT_EQ(t.files().read(kList), "Star\r\n");
        EXPECT_EQ(c.AllGamesList->findExact("Kite"), -1);
        EXPECT_NE(c.AllGamesList->findExact("Star"), -1);

        // If the editor is still open it is closed, so the next pass opens a new one.
        if (editorOpen()) {
            editor().Image9_Click();
            test::processEvents();
        }
        // The blocking folder is removed so the next pass can write Kite.txt again.
        std::filesystem::remove_all(file);
    }
}

}  // namespace
}  // namespace vuvudi
