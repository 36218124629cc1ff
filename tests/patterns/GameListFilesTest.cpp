/*
 * Drives saving, loading and deleting game list files through the board and the load window. Each
 * test checks the files under the playlist folder, the messages shown and what the board shows
 * afterwards. The fixture helpers type a name and press save, or open the load window and pick a
 * file in it, so each test makes the clicks a user would. A loaded list applies its first entry,
 * with its marks, to the board; a failed load or save leaves the list and the files as they were.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>

#include "patterns/LoadGameList.h"
#include "patterns/PatternTestSupport.h"
#include "platform/widgets/Forms.h"

namespace vuvudi {
namespace {

// Folder holding one .txt file per saved list, named after the list.
const char* const kFolder = "ResourceFiles/GamePlaylistsZelpo/";

struct GameListFiles : test::PatternFixture {
    void setList(std::vector<std::string> entries) {
        board.gameList.YourGameList = std::move(entries);
        board.showGameList();
    }
    void saveAs(const QString& name) {
        board.GameListNameTXT->setText(name);
        board.SaveGameListButton_Click();
    }
    LoadGameList& openLoadWindow() {
        board.LoadListButton_Click();
        return t.forms().get<LoadGameList>();
    }
    // Chooses the file of that name in the load window.
    void choose(LoadGameList& window, const QString& file) {
        // ASSERT_GE only leaves this helper, so a missing file fails the test but the caller still
        // runs on.
        const int row = window.GameList->findExact(file);
        ASSERT_GE(row, 0) << file.toStdString();
        window.GameList->setListIndex(row);
    }
    // Pending events are handled first, so that a close the window queued is done before the form
    // lookup; null then means the window is gone.
    bool closed() {
        test::processEvents();
        return t.forms().find<LoadGameList>() == nullptr;
    }
};

TEST_F(GameListFiles, SaveWritesOneEntryALineUnderTheTypedName) {
    // Each entry, marks included, is written on its own line ending in CR LF, the last one as
    // well; the name box keeps the typed name and no message appears.
    setList({"4 Corners Game", "(NR)Big X Game", "(W)(NR)Full Card Game"});
    saveAs("Friday Night");
    EXPECT_EQ(t.files().read(std::string(kFolder) + "Friday Night.txt"),
              "4 Corners Game\r\n(NR)Big X Game\r\n(W)(NR)Full Card Game\r\n");
    EXPECT_EQ(board.GameListNameTXT->text(), "Friday Night");
    EXPECT_TRUE(t.messages.shown.empty());

    setList({});
    saveAs("Empty");
    EXPECT_EQ(t.files().read(std::string(kFolder) + "Empty.txt"), "");
}

// A typed name becomes a file name: only a plain name inside the playlist folder is
// taken, any other is refused with a message and nothing is written.
TEST_F(GameListFiles, NamesThatAreNoPlainFileNamesAreRefused) {
    setList({"Big X Game"});
    // The snapshot taken before any attempt is compared at the end, showing that no refused name
    // wrote or removed a file.
    const auto before = t.files().snapshot();
    for (const char* name :
         {"..\\Friday", "lists\\Friday", "lists/Friday", "", "..", "CON", "Friday:Night"}) {
        SCOPED_TRACE(name);
        const size_t messages = t.messages.shown.size();
        saveAs(name);
        // Each refusal adds exactly one message, and the name box keeps what was typed.
        EXPECT_EQ(t.messages.shown.size(), messages + 1);
        EXPECT_EQ(board.GameListNameTXT->text(), name);
    }
    EXPECT_EQ(t.files().snapshot(), before);
}

TEST_F(GameListFiles, SavedListsLoadBackAndPlayTheirFirstEntry) {
    const std::vector<std::string> entries{"(W)4 Corners Game", "(NR)Big X Game", "Full Card Game"};
    setList(entries);
    saveAs("Friday Night");
    board.NewGameListButton_Click();
    // A stale position of 2, so the load can be seen to start again at entry 0.
    board.gameList.GameInxLBL = 2;

    LoadGameList& window = openLoadWindow();
    EXPECT_TRUE(Form::shown(&window));
    // The load and delete buttons stay hidden until a file is chosen; choosing also writes the
    // file name without .txt into the name box.
    EXPECT_FALSE(Form::shown(window.LoadGameListButton));
    choose(window, "Friday Night.txt");
    EXPECT_EQ(board.GameListNameTXT->text(), "Friday Night");
    EXPECT_TRUE(Form::shown(window.LoadGameListButton));
    EXPECT_TRUE(Form::shown(window.DeleteGameListButton));
    // The first entry "(W)4 Corners Game" is applied under its marker text "(W", which turns the
    // wild number on, and the next banner shows the second entry.
    window.LoadGameListButton_Click();

    EXPECT_TRUE(closed());
    EXPECT_EQ(listShown(), entries);
    EXPECT_EQ(board.gameList.GameInxLBL, 0);
    EXPECT_EQ(board.gameList.AddONLBL, "(W");
    EXPECT_EQ(board.GameChosenTXT, "4Corners");
    EXPECT_EQ(board.WildNumberLBL, "ON");
    EXPECT_EQ(board.CurrentGameNameLBL->caption(), "4 Corners Game");
    EXPECT_EQ(board.NextGameLBL->caption(), "(NR)Big X Game");
    EXPECT_TRUE(Form::shown(board.NextGameGoButton));

    // A list of one: the next labels keep their text and the buttons hide.
    t.files().write(std::string(kFolder) + "Solo.txt", "Arrow Game\r\n");
    LoadGameList& again = openLoadWindow();
    choose(again, "Solo.txt");
    again.LoadGameListButton_Click();
    EXPECT_EQ(board.GameChosenTXT, "Arrow");
    EXPECT_EQ(board.NextGameLBL->caption(), "(NR)Big X Game");
    EXPECT_FALSE(Form::shown(board.NextGameGoButton));
}

TEST_F(GameListFiles, LoadingKeepsTheCallsUnderTheNoResetMark) {
    t.files().write(std::string(kFolder) + "Keep.txt", "(NR)Big X Game\r\nArrow Game\r\n");
    // Six calls are made before the load; the first entry's "(NR" mark keeps them, and with no
    // "(W" in the marker text the wild number stays off.
    call(6);
    LoadGameList& window = openLoadWindow();
    choose(window, "Keep.txt");
    window.LoadGameListButton_Click();
    EXPECT_EQ(board.GameChosenTXT, "BigX");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "6");
    EXPECT_EQ(board.WildNumberLBL, "OFF");
}

// The list taking the focus as the window opens chooses no file: nothing may be
// deleted or loaded that the caller did not pick.
TEST_F(GameListFiles, OpeningTheLoadWindowChoosesNoFile) {
    t.files().write(std::string(kFolder) + "Alpha.txt", "Arrow Game\r\n");
    board.GameListNameTXT->setText("Friday");
    LoadGameList& window = openLoadWindow();
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(window.GameList, &focus);
    EXPECT_EQ(window.GameList->listIndex(), -1);
    EXPECT_TRUE(window.LoadGameListButton->isHidden());
    EXPECT_TRUE(window.DeleteGameListButton->isHidden());
    EXPECT_EQ(board.GameListNameTXT->text(), "Friday");
}

TEST_F(GameListFiles, DeleteRemovesTheFileAndLoadsTheFirstListLeft) {
    t.files().write(std::string(kFolder) + "Alpha.txt", "Arrow Game\r\nBig X Game\r\n");
    t.files().write(std::string(kFolder) + "Beta.txt", "Full Card Game\r\n");
    LoadGameList& window = openLoadWindow();
    choose(window, "Beta.txt");
    // Deleting closes the window and loads the first list still in the folder, here Alpha, naming
    // the board's list after it.
    window.DeleteGameListButton_Click();
    EXPECT_FALSE(t.files().exists(std::string(kFolder) + "Beta.txt"));
    EXPECT_TRUE(closed());
    EXPECT_EQ(listShown(), (std::vector<std::string>{"Arrow Game", "Big X Game"}));
    EXPECT_EQ(board.GameChosenTXT, "Arrow");
    EXPECT_EQ(board.GameListNameTXT->text(), "Alpha");

    LoadGameList& last = openLoadWindow();
    choose(last, "Alpha.txt");
    // With no file left the list empties and the name box clears; an empty list applies no entry.
    last.DeleteGameListButton_Click();
    EXPECT_TRUE(listShown().empty());
    EXPECT_EQ(board.GameListNameTXT->text(), "");
    EXPECT_EQ(board.GameChosenTXT, "Arrow");  // no entry: the game in play stays
}

TEST_F(GameListFiles, AListGoneSinceItWasListedIsReportedAndNothingChanges) {
    t.files().write(std::string(kFolder) + "Gone.txt", "Arrow Game\r\n");
    setList({"Big X Game"});
    LoadGameList& window = openLoadWindow();
    choose(window, "Gone.txt");
    std::filesystem::remove(t.files().path() / "ResourceFiles/GamePlaylistsZelpo/Gone.txt");
    // The load reports one message, keeps the board's list and leaves the window open.
    window.LoadGameListButton_Click();
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(listShown(), (std::vector<std::string>{"Big X Game"}));
    EXPECT_FALSE(closed());
}

}  // namespace
}  // namespace vuvudi
