// Real clicks on the 75-number board, in each layout and with each panel it shows: the
// normal and big-number layouts, each with and without the options bar, and the game
// list panel. Each part of the board has one table; a state joins the parts it shows.
#include <gtest/gtest.h>

#include "app/HelpStuff.h"
#include "app/Welcome.h"
#include "cards/CardTracking.h"
#include "clicks/ClickScenes.h"
#include "patterns/ChooseGame.h"
#include "patterns/GamePlaylistFile.h"
#include "patterns/LoadGameList.h"
#include "patterns/ShowPatternLarge.h"
#include "preferences/CustomizeScreen.h"
#include "preferences/EditShortcutsForm.h"
#include "restrictions/WildNumberZavarInfo.h"
#include "vuvudi75/CalledNumberORDER.h"
#include "vuvudi75/LanguagePick75.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

using test::closes;
using test::opens;

using Board = test::OverBoard75<Zavar75V3>;
using Row = test::ClickRow<Board>;
using Table = test::ClickTable<Board>;

// ---- States and effects the rows share ----------------------------------------------------------

const auto callOne = test::callOne<Board>;
// These are the shared call effects, instantiated for the 75-number board.
const auto oneBallCalledAndSpoken = test::oneBallCalledAndSpoken<Board>;
const auto ballSpokenAgain = test::ballSpokenAgain<Board>;

// Both the normal and the big current-number pictures are checked. Either layout may be showing
// when a reset is clicked.
void startPictureShown(Board& s) {
    EXPECT_TRUE(s.w.CurrentNumberIMG->picturePath().endsWith("Start.bmp"));
    EXPECT_TRUE(s.w.CurrentNumberIMGBIG->picturePath().endsWith("Start.bmp"));
}

// Reset Everything turns the sound back on, which Reset Game leaves.
void everythingReset(Board& s) {
    // The ResetEverything rows mute in their setup first, so soundOn here proves the reset turned
    // the sound back on.
    startPictureShown(s);
    EXPECT_FALSE(s.w.muted());
}

// The timer must be enabled, and the ON button must give way to the OFF button.
void autoCallerOn(Board& s) {
    EXPECT_TRUE(s.w.AutoCall->enabled());
    EXPECT_TRUE(Form::shown(s.w.TurnAutoVuvudiOFFButton));
}

void autoCallerOff(Board& s) {
    EXPECT_FALSE(s.w.AutoCall->enabled());
    EXPECT_TRUE(Form::shown(s.w.TurnAutoVuvudiONButton));
}

// Setups call the click handlers directly rather than clicking. So they work even when the button
// is hidden in the current layout, as the normal-layout mute button is in the big layout.
void turnAutoCallerOn(Board& s) {
    s.w.TurnAutoVuvudiONButton_Click();
}
void mute(Board& s) {
    s.w.MuteStatusButton_Click();
}

void muted(Board& s) {
    EXPECT_TRUE(s.w.muted());
}
void soundOn(Board& s) {
    EXPECT_FALSE(s.w.muted());
}

// A list of two games, the first applied.
void twoGames(Board& s) {
    // loadEntries turns the names into a list effect, and applyGameListEffect puts it on the
    // board. The NextGameGo rows and the game list panel rows build on this list.
    s.w.applyGameListEffect(s.w.gameList.loadEntries({"Big X Game", "Arrow Game"}));
}

void secondGameApplied(Board& s) {
    // NextGameGo must move on from the first game, which twoGames applied, to the second.
    EXPECT_EQ(s.w.GameChosenTXT, "Arrow");
}

void exitedToTheStartWindow(Board& s) {
    // This is shared by the lower area's BigExitButton and the options bar's ExitButton.
    closes<Zavar75V3>()(s);
    opens<Welcome>()(s);
}

// The speed rows expect fixed values, 9 and 11. A freshly opened board must therefore start at 10
// seconds and move one second per click.
void speedInterval(Board& s, int seconds) {
    EXPECT_EQ(s.w.autoCaller.interval(), seconds);
}

// The letter toggles of one set: the called picture takes the letter out of play, the
// excluded picture (shown once it is out) brings it back.
Table letterToggles(int set) {
    // The set number goes into the row names, so failures in the three sets (lower area, normal
    // sidebar, big ball banner) can be told apart.
    const std::string name = "letter toggles, set " + std::to_string(set);
    return {
        Row::family(
            name + ", called", 5, [set](Board& s, int c) -> QWidget* { return s.w.calledImage(set, c); },
            [set](Board& s, int c) {
                // A click on a letter's called picture must take that letter out of the draw and
                // show its excluded picture in the same set.
                EXPECT_TRUE(s.w.draw.letterOut(c));
                EXPECT_TRUE(Form::shown(s.w.excludedImage(set, c)));
            }),
        Row::family(
            name + ", excluded", 5, [set](Board& s, int c) -> QWidget* { return s.w.excludedImage(set, c); },
            [set](Board& s, int c) {
                // The setup excludes letter c first, so the excluded picture shows and can be
                // clicked. The click must put the letter back and show the called picture again.
                EXPECT_FALSE(s.w.draw.letterOut(c));
                EXPECT_TRUE(Form::shown(s.w.calledImage(set, c)));
            },
            [](Board& s, int c) { s.w.excludeLetter(c); }),
    };
}

// ---- The parts of the board ------------------------------------------------------------------------

const Table& topBar() {
    // Function-local statics build each table once, on first use. Every test that joins the part
    // then shares it.
    static const Table rows = {
        {"ChooseLanguageButton", &Zavar75V3::ChooseLanguageButton, opens<LanguagePick75>()},
        {"GameListEditButton", &Zavar75V3::GameListEditButton,
         [](Board& s) { EXPECT_TRUE(Form::shown(s.w.GameBackBanner)); }},
    };
    return rows;
}

const Table& shortcutToolbar() {
    static const Table rows = {
        {"EditShortcutsButton", &Zavar75V3::EditShortcutsButton, opens<EditShortcutsForm>()},
    };
    return rows;
}

const Table& numberBoard() {
    static const Table rows = {
        Row::family(
            "boardnum", 75, [](Board& s, int k) -> QWidget* { return s.w.boardnum[k]; },
            [](Board& s, int) {
                // Any of the 75 number cells must open the called-numbers window. The window is
                // unloaded again by its form name once it has been seen.
                opens<CalledNumberORDER>()(s);
                s.t.forms().unload(CalledNumberORDER::kFormName);
            }),
    };
    return rows;
}

// The images of the lower area, seen while neither the options bar, nor a panel, nor
// the number board of the big layout lies over them. The caller may move the letters
// away (a screen element).
const Table& lowerLetters() {
    // The lower area carries letter set 1. A test that hides the letters, or covers them with a
    // panel, bar or the big layout, leaves this table out.
    static const Table rows = letterToggles(1);
    return rows;
}

const Table& lowerButtons() {
    // These buttons stay reachable while the lower area is uncovered, including in the big layout
    // once its number board is switched off.
    static const Table rows = {
        {"ShowOptionsBarButton", &Zavar75V3::ShowOptionsBarButton,
         [](Board& s) { EXPECT_TRUE(Form::shown(s.w.BoardOptionBar)); }},
        {"BigPatternButton", &Zavar75V3::BigPatternButton, opens<ShowPatternLarge>()},
        {"BigExitButton", &Zavar75V3::BigExitButton, exitedToTheStartWindow},
    };
    return rows;
}

const Table& speedBar() {
    // The speed bar sits in the normal layout. The big layout has its own HORIZONTAL speed buttons
    // in bigSidebar.
    static const Table rows = {
        {"SpeedUpButton", &Zavar75V3::SpeedUpButton, [](Board& s) { speedInterval(s, 9); }},
        {"SpeedDownButton", &Zavar75V3::SpeedDownButton, [](Board& s) { speedInterval(s, 11); }},
    };
    return rows;
}

const Table& normalSidebar() {
    // joined puts the set-2 letter toggles and the sidebar buttons into one table.
    static const Table rows = test::joined<Board>({
        letterToggles(2),
        {
            {"LanguageSymbol", &Zavar75V3::LanguageSymbol, opens<LanguagePick75>()},
            {"CallANumberButton", &Zavar75V3::CallANumberButton, oneBallCalledAndSpoken},
            {"MuteStatusButton", &Zavar75V3::MuteStatusButton, muted},
            {"MuteStatusButtonOFF", &Zavar75V3::MuteStatusButtonOFF, soundOn, mute},
            {"RepeatNumberButton", &Zavar75V3::RepeatNumberButton, ballSpokenAgain, callOne},
            {"ResetGame", &Zavar75V3::ResetGame, startPictureShown, callOne},
            {"ResetEverythingButton", &Zavar75V3::ResetEverythingButton, everythingReset,
             [](Board& s) {
                 // A ball is called and the sound muted, so Reset Everything has both the picture
                 // and the mute to undo.
                 callOne(s);
                 mute(s);
             }},
            {"TurnAutoVuvudiONButton", &Zavar75V3::TurnAutoVuvudiONButton, autoCallerOn},
            {"TurnAutoVuvudiOFFButton", &Zavar75V3::TurnAutoVuvudiOFFButton, autoCallerOff, turnAutoCallerOn},
            {"NextGameGoButton", &Zavar75V3::NextGameGoButton, secondGameApplied, twoGames},
        },
    });
    return rows;
}

// The big ball banner holds the third set of letter toggles; the game list panel
// opens over it.
const Table& bigBallBanner() {
    // The third set of letter toggles lives on the big ball banner. The game list panel covers it,
    // so the panel tests leave this table out.
    static const Table rows = letterToggles(3);
    return rows;
}

const Table& bigSidebar() {
    // These rows mirror the normal sidebar, with the same effects and setups, through the big
    // layout's own buttons. They add the speed and options buttons that layout shows.
    static const Table rows = {
        {"CallNumberButtonSmall", &Zavar75V3::CallNumberButtonSmall, oneBallCalledAndSpoken},
        {"MuteStatusButtonBIGNUMBER", &Zavar75V3::MuteStatusButtonBIGNUMBER, muted},
        {"MuteStatusButtonOFFBIGNUMBER", &Zavar75V3::MuteStatusButtonOFFBIGNUMBER, soundOn, mute},
        {"RepeatNumberButtonBIG", &Zavar75V3::RepeatNumberButtonBIG, ballSpokenAgain, callOne},
        {"ResetGameBIG", &Zavar75V3::ResetGameBIG, startPictureShown, callOne},
        {"ResetEverythingButtonBIG", &Zavar75V3::ResetEverythingButtonBIG, everythingReset,
         [](Board& s) {
             callOne(s);
             mute(s);
         }},
        {"TurnAutoVuvudiONButtonBIGNUMBER", &Zavar75V3::TurnAutoVuvudiONButtonBIGNUMBER, autoCallerOn},
        {"TurnAutoVuvudiOFFButtonBIGNUMBER", &Zavar75V3::TurnAutoVuvudiOFFButtonBIGNUMBER, autoCallerOff,
         turnAutoCallerOn},
        {"SpeedUpButtonHORIZONTAL", &Zavar75V3::SpeedUpButtonHORIZONTAL,
         [](Board& s) { speedInterval(s, 9); }},
        {"SpeedDownButtonHORIZONTAL", &Zavar75V3::SpeedDownButtonHORIZONTAL,
         [](Board& s) { speedInterval(s, 11); }},
        {"ShowOptionsBarButtonBigNumber", &Zavar75V3::ShowOptionsBarButtonBigNumber,
         [](Board& s) { EXPECT_TRUE(Form::shown(s.w.BoardOptionBar)); }},
        {"NextGameGoButtonBIG", &Zavar75V3::NextGameGoButtonBIG, secondGameApplied, twoGames},
    };
    return rows;
}

// The options bar; `big` tells which layout's number button it shows.
Table optionBar(bool big) {
    // This table is built anew on each call rather than held in a static, because its last row
    // depends on `big`.
    Table rows = {
        {"ShowNumCall", &Zavar75V3::ShowNumCall,
         [](Board& s) { EXPECT_EQ(s.w.NumbersUncalledTXT, "Called"); }},
        {"ShowNumUnCall", &Zavar75V3::ShowNumUnCall,
         [](Board& s) { EXPECT_EQ(s.w.NumbersUncalledTXT, "Uncalled"); },
         [](Board& s) { s.w.ShowNumCall_Click(); }},
        {"ChooseGamePatternButton", &Zavar75V3::ChooseGamePatternButton, opens<ChooseGame>()},
        {"CustomizeScreenButton", &Zavar75V3::CustomizeScreenButton, opens<CustomizeScreen>()},
        {"CallODDOnlyButton", &Zavar75V3::CallODDOnlyButton,
         [](Board& s) {
             // Calling odd numbers only leaves the 38 odd numbers of 1 to 75 uncalled, and it
             // hides the even-only choice.
             EXPECT_FALSE(Form::shown(s.w.CallEvenOnlyButton));
             EXPECT_EQ(s.w.draw.UncalledList().size(), 38u);
         }},
        {"CallEvenOnlyButton", &Zavar75V3::CallEvenOnlyButton,
         [](Board& s) {
             EXPECT_FALSE(Form::shown(s.w.CallODDOnlyButton));
             // Even numbers only leaves 37 uncalled, from 2 to 74.
             EXPECT_EQ(s.w.draw.UncalledList().size(), 37u);
         }},
        {"RestoreAllNumbersButton", &Zavar75V3::RestoreAllNumbersButton,
         [](Board& s) {
             // The setup narrows the draw to odd numbers first. The restore must then bring all 75
             // back and show the even-only choice again.
             EXPECT_TRUE(Form::shown(s.w.CallEvenOnlyButton));
             EXPECT_EQ(s.w.draw.UncalledList().size(), 75u);
         },
         [](Board& s) { s.w.CallODDOnlyButton_Click(); }},
        {"WildNumberButton", &Zavar75V3::WildNumberButton, opens<WildNumberZavarInfo>()},
        {"CheckCardNumberButton", &Zavar75V3::CheckCardNumberButton, opens<CardTracking>()},
        {"HelpButton", &Zavar75V3::HelpButton, opens<HelpStuff>()},
        {"HideButton", &Zavar75V3::HideButton,
         [](Board& s) { EXPECT_FALSE(Form::shown(s.w.BoardOptionBar)); }},
        {"ExitButton", &Zavar75V3::ExitButton, exitedToTheStartWindow},
    };
    // Each layout's bar offers the switch to the other layout. In the normal layout the switch to
    // big must also show the big number banner.
    if (big)
        rows.push_back({"ShowNormalNumberButton", &Zavar75V3::ShowNormalNumberButton,
                        [](Board& s) { EXPECT_EQ(s.w.settings.NumberModeTXT, "Normal"); }});
    else
        rows.push_back({"ShowBigNumberButton", &Zavar75V3::ShowBigNumberButton, [](Board& s) {
                            EXPECT_EQ(s.w.settings.NumberModeTXT, "Big");
                            EXPECT_TRUE(Form::shown(s.w.BigNumberBannerBack));
                        }});
    return rows;
}

// The game list panel with two games listed; `select` picks one of them.
void listedAndSelected(Board& s, int select) {
    // The list is loaded before the index is set, so `select` refers to one of the two loaded
    // games.
    twoGames(s);
    s.w.YourGameList->setListIndex(select);
}

// This returns a copy of the board's entry names, so the rows can compare the whole list.
std::vector<std::string> listed(Board& s) {
    return s.w.gameList.YourGameList;
}

const Table& gameListPanel() {
    using Entries = std::vector<std::string>;
    // The mark rows check the full list. This shows which entry a mark lands on: "(W)" on the
    // selected first game, and "(NR)" on the selected second game.
    static const Table rows = {
        {"HideGameListButton", &Zavar75V3::HideGameListButton,
         [](Board& s) { EXPECT_FALSE(Form::shown(s.w.GameBackBanner)); }},
        Row(
            "YourGameList", [](Board& s) -> QWidget* { return s.w.YourGameList; },
            [](Board& s) {
                // A click on list row 1 must select the second game and show the move-up button
                // for it.
                EXPECT_EQ(s.w.gameList.selected, 1);
                EXPECT_TRUE(Form::shown(s.w.MoveUpButton));
            },
            twoGames, [](const QWidget& list) { return test::listRow(list, 1); }),
        // A click on the entry already selected selects it again: its marks, added
        // since, are read anew.
        Row(
            "YourGameList, the selected entry again", [](Board& s) -> QWidget* { return s.w.YourGameList; },
            [](Board& s) { EXPECT_EQ(s.w.gameList.AddONLBL, "(W"); },
            [](Board& s) {
                // Entry 0 is selected, then marked wild while still selected. The row expects the
                // mark label to show the mark after the click.
                listedAndSelected(s, 0);
                s.w.WildNumberOFF_Click();
            },
            [](const QWidget& list) { return test::listRow(list, 0); }),
        {"AddGamesToListButton", &Zavar75V3::AddGamesToListButton, opens<ChooseGame>()},
        {"NewGameListButton", &Zavar75V3::NewGameListButton, [](Board& s) { EXPECT_TRUE(listed(s).empty()); },
         twoGames},
        {"SaveGameListButton", &Zavar75V3::SaveGameListButton,
         [](Board& s) {
             // The save must show no message and write a list file named from GameListNameTXT with
             // ".txt" appended, found in the installed folder.
             EXPECT_TRUE(s.t.messages.shown.empty());
             const auto files = GamePlaylistFile::list(s.t.installed.folder());
             EXPECT_NE(std::find(files.begin(), files.end(), "Friday Games.txt"), files.end());
         },
         [](Board& s) {
             twoGames(s);
             s.w.GameListNameTXT->setText("Friday Games");
         }},
        {"LoadListButton", &Zavar75V3::LoadListButton, opens<LoadGameList>()},
        {"WildNumberOFF", &Zavar75V3::WildNumberOFF,
         [](Board& s) {
             EXPECT_EQ(listed(s), (Entries{"(W)Big X Game", "Arrow Game"}));
         },
         [](Board& s) { listedAndSelected(s, 0); }},
        // A mark once added stays: the click changes nothing.
        {"WildNumberON", &Zavar75V3::WildNumberON,
         [](Board& s) {
             // The setup marks entry 0 wild and the click still expects one "(W)", so the mark is
             // not doubled.
             EXPECT_EQ(listed(s), (Entries{"(W)Big X Game", "Arrow Game"}));
         },
         [](Board& s) {
             listedAndSelected(s, 0);
             s.w.WildNumberOFF_Click();
         }},
        {"ResetBoardOFF", &Zavar75V3::ResetBoardOFF,
         [](Board& s) {
             EXPECT_EQ(listed(s), (Entries{"Big X Game", "(NR)Arrow Game"}));
         },
         [](Board& s) { listedAndSelected(s, 1); }},
        {"ResetBoardON", &Zavar75V3::ResetBoardON,
         [](Board& s) {
             // Like the wild mark, "(NR)" appears once after the second click.
             EXPECT_EQ(listed(s), (Entries{"Big X Game", "(NR)Arrow Game"}));
         },
         [](Board& s) {
             listedAndSelected(s, 1);
             s.w.ResetBoardOFF_Click();
         }},
        {"MoveUpButton", &Zavar75V3::MoveUpButton,
         [](Board& s) {
             // MoveUp with the second game selected and MoveDown with the first selected must both
             // end in the same swapped order.
             EXPECT_EQ(listed(s), (Entries{"Arrow Game", "Big X Game"}));
         },
         [](Board& s) { listedAndSelected(s, 1); }},
        {"MoveDownButton", &Zavar75V3::MoveDownButton,
         [](Board& s) {
             EXPECT_EQ(listed(s), (Entries{"Arrow Game", "Big X Game"}));
         },
         [](Board& s) { listedAndSelected(s, 0); }},
    };
    return rows;
}

// ---- The states ------------------------------------------------------------------------------------

void showOptions(Board& s) {
    // These are state functions that clickEveryControl runs before each row to put the board in a
    // layout.
    s.w.ShowOptionsBarButton_Click();
}
void bigLayout(Board& s) {
    s.w.ShowBigNumberButton_Click();
}

TEST(BoardClicks, NormalLayout) {
    // With nothing open, the normal layout shows every part except the options bar, the game list
    // panel and the big layout's parts.
    test::clickEveryControl<Board>(
        test::joined<Board>({topBar(), normalSidebar(), lowerLetters(), lowerButtons(), speedBar(),
                             numberBoard(), shortcutToolbar()}));
}

// The caller may switch off every screen element (top bar, letters, small pattern and
// number board) in Customize Screen.
void everyElementOff(Board& s) {
    // Each of the kScreenElements elements has its label set to "OFF" and is hidden, from 0 up to
    // but not including the count.
    for (int e = 0; e < BoardSettings::kScreenElements; ++e) {
        s.w.settings.ControlLabel[e] = "OFF";
        s.w.ShowScreenElement(e, false);
    }
}

TEST(BoardClicks, NormalLayoutWithEveryScreenElementOff) {
    // With the elements off, the top bar, the lower letters and the number board leave the table.
    test::clickEveryControl<Board>(
        test::joined<Board>({normalSidebar(), lowerButtons(), speedBar(), shortcutToolbar()}),
        everyElementOff);
}

// Without its number board the big layout leaves the lower area's buttons uncovered.
TEST(BoardClicks, BigNumberLayoutWithEveryScreenElementOff) {
    // The elements are switched off before the layout changes, so the big layout opens without its
    // number board.
    test::clickEveryControl<Board>(
        test::joined<Board>({bigSidebar(), bigBallBanner(), lowerButtons(), shortcutToolbar()}),
        [](Board& s) {
            everyElementOff(s);
            bigLayout(s);
        });
}

TEST(BoardClicks, NormalLayoutWithTheOptionsBar) {
    // The options bar covers the lower letters, the lower buttons and the speed bar, so those
    // tables are left out.
    test::clickEveryControl<Board>(
        test::joined<Board>({topBar(), normalSidebar(), optionBar(false), numberBoard(), shortcutToolbar()}),
        showOptions);
}

TEST(BoardClicks, NormalLayoutWithTheGameListPanel) {
    // The game list panel covers the lower area and the number board.
    test::clickEveryControl<Board>(
        test::joined<Board>({topBar(), normalSidebar(), gameListPanel(), shortcutToolbar()}),
        [](Board& s) { s.w.GameListEditButton_Click(); });
}

TEST(BoardClicks, BigNumberLayout) {
    // The big layout replaces the normal sidebar, the lower area and the speed bar with its
    // sidebar and ball banner.
    test::clickEveryControl<Board>(
        test::joined<Board>({topBar(), bigSidebar(), bigBallBanner(), numberBoard(), shortcutToolbar()}),
        bigLayout);
}

TEST(BoardClicks, BigNumberLayoutWithTheGameListPanel) {
    // The panel is opened after the switch to the big layout, and it covers the ball banner and
    // number board.
    test::clickEveryControl<Board>(
        test::joined<Board>({topBar(), bigSidebar(), gameListPanel(), shortcutToolbar()}), [](Board& s) {
            bigLayout(s);
            s.w.GameListEditButton_Click();
        });
}

TEST(BoardClicks, BigNumberLayoutWithTheOptionsBar) {
    // The options bar is opened with the big layout's own button, so it carries the
    // ShowNormalNumberButton row.
    test::clickEveryControl<Board>(
        test::joined<Board>({topBar(), bigSidebar(), bigBallBanner(), optionBar(true), shortcutToolbar()}),
        [](Board& s) {
            bigLayout(s);
            s.w.ShowOptionsBarButtonBigNumber_Click();
        });
}

}  // namespace
}  // namespace vuvudi
