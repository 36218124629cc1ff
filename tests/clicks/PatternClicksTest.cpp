// Real clicks on the pattern chooser, the big pattern window and the game list loader.
#include <gtest/gtest.h>

#include "cards/PrintPatternV5.h"
#include "clicks/ClickScenes.h"
#include "custom/CustomGame.h"
#include "patterns/ChooseGame.h"
#include "patterns/GamePlaylistFile.h"
#include "patterns/LoadGameList.h"
#include "patterns/ShowPatternLarge.h"

namespace vuvudi {
namespace {

using test::closes;
using test::opens;

// The chooser as the board's pattern button opens it.
struct Chooser : test::OverBoard75<ChooseGame> {
    explicit Chooser(test::TestServices& services) : OverBoard75(services) {
        // The base starts the board, then the board's own button opens the chooser, as a user
        // would.
        board.ChooseGamePatternButton_Click();
    }
    // Rows in the chooser's widget; the board keeps its own copy in gameList, which the rows check
    // beside this.
    int listed() const { return w.YourGameList->listCount(); }
};

// Two entries give the YourGameList click and Clear something to remove.
void addTwoGames(Chooser& s) {
    s.w.AddGameButton_Click();
    s.w.AddGameButton_Click();
}

TEST(ChooseGameClicks, EveryControlDoesItsCommand) {
    using Row = test::ClickRow<Chooser>;
    test::clickEveryControl<Chooser>({
        Row(
            "AllGamesList", [](Chooser& s) -> QWidget* { return s.w.AllGamesList; },
            [](Chooser& s) {
                // The chooser shows the long name, while the board records the game as "BigX".
                EXPECT_EQ(s.w.LoadGameNameTXT, "Big X Game");
                EXPECT_EQ(s.board.GameChosenTXT, "BigX");
            },
            {}, [](const QWidget& list) { return test::listRow(list, "Big X Game"); }),
        Row(
            "YourGameList", [](Chooser& s) -> QWidget* { return s.w.YourGameList; },
            [](Chooser& s) {
                // Clicking row 0 of two entries removes it, leaving one in the widget and one in
                // the board's list.
                EXPECT_EQ(s.listed(), 1);
                EXPECT_EQ(s.board.gameList.YourGameList.size(), 1u);
            },
            addTwoGames, [](const QWidget& list) { return test::listRow(list, 0); }),
        {"AddGameButton", &ChooseGame::AddGameButton,
         [](Chooser& s) {
             EXPECT_EQ(s.listed(), 1);
             // With no pattern chosen yet, Add lists "No Pattern Game".
             EXPECT_EQ(s.board.gameList.YourGameList, std::vector<std::string>{"No Pattern Game"});
         }},
        {"ClearGameButton", &ChooseGame::ClearGameButton,
         [](Chooser& s) {
             EXPECT_EQ(s.listed(), 0);
             // Clear empties the widget and the board's list alike.
             EXPECT_TRUE(s.board.gameList.YourGameList.empty());
         },
         addTwoGames},
        {"GameListEditorButton", &ChooseGame::GameListEditorButton,
         [](Chooser& s) {
             // The list editor button shows the board's back banner and closes the chooser.
             EXPECT_TRUE(Form::shown(s.board.GameBackBanner));
             closes<ChooseGame>()(s);
         }},
        {"PlayGameButton", &ChooseGame::PlayGameButton, closes<ChooseGame>()},
        {"GoBackButton", &ChooseGame::GoBackButton, closes<ChooseGame>()},
        {"PrintZavarCardButton", &ChooseGame::PrintZavarCardButton, opens<PrintPatternV5>()},
        {"CreateCustomPatternButton", &ChooseGame::CreateCustomPatternButton, opens<CustomGame>()},
    });
}

TEST(ShowPatternLargeClicks, EveryControlDoesItsCommand) {
    using Scene = test::OpenedWindow<ShowPatternLarge>;
    // ShowPatternLarge is opened directly; its one button closes it.
    test::clickEveryControl<Scene>({
        {"GoBack", &ShowPatternLarge::GoBack, closes<ShowPatternLarge>()},
    });
}

// The loader with one saved list of two games.
struct Loader : test::OverBoard75<LoadGameList> {
    // The file the saved list gets on disk: the name passed to save with ".txt" added. saved() and
    // the GameList row look for it.
    static constexpr const char* kFile = "Friday Games.txt";
    explicit Loader(test::TestServices& services)
        : OverBoard75((GamePlaylistFile::save(services.installed.folder(), "Friday Games",
                                              {"Big X Game", "Arrow Game"}),
                       services)) {}
    bool saved() const {
        // Reads the folder's file list on each call, so a delete shows at once.
        const auto files = GamePlaylistFile::list(t.installed.folder());
        return std::find(files.begin(), files.end(), kFile) != files.end();
    }
};

void chooseFriday(Loader& s) {
    // Picks the saved list's row by its exact file name, as setup for Load and Delete.
    s.w.GameList->setListIndex(s.w.GameList->findExact(Loader::kFile));
}

TEST(LoadGameListClicks, EveryControlDoesItsCommand) {
    using Row = test::ClickRow<Loader>;
    test::clickEveryControl<Loader>({
        Row(
            "GameList", [](Loader& s) -> QWidget* { return s.w.GameList; },
            [](Loader& s) {
                // Picking the row shows the file name and offers both Load and Delete.
                EXPECT_EQ(s.w.GameListNameTXT, Loader::kFile);
                EXPECT_TRUE(Form::shown(s.w.LoadGameListButton));
                EXPECT_TRUE(Form::shown(s.w.DeleteGameListButton));
            },
            {}, [](const QWidget& list) { return test::listRow(list, Loader::kFile); }),
        {"LoadGameListButton", &LoadGameList::LoadGameListButton,
         [](Loader& s) {
             // Load copies the two games into the board's list in their saved order, then closes
             // the loader.
             EXPECT_EQ(s.board.gameList.YourGameList, (std::vector<std::string>{"Big X Game", "Arrow Game"}));
             closes<LoadGameList>()(s);
         },
         chooseFriday},
        {"DeleteGameListButton", &LoadGameList::DeleteGameListButton,
         [](Loader& s) { EXPECT_FALSE(s.saved()); }, chooseFriday},
        {"GoBackButton", &LoadGameList::GoBackButton,
         [](Loader& s) {
             // Go Back closes the loader and leaves the saved file in place.
             EXPECT_TRUE(s.saved());
             closes<LoadGameList>()(s);
         }},
    });
}

}  // namespace
}  // namespace vuvudi
