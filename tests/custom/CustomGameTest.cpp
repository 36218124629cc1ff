/*
 * Tests for the custom pattern editor (CustomGame) working against the main board, driven through
 * CustomFixture. Each test opens the editor, clicks cells, draws presets, or removes and calls
 * letters. It then closes with Done (closebutton_Click), Cancel (Image9_Click) or resets the grid
 * (Image8_Click), and checks the board's red cells, draw pool, call limit, excluded letters and
 * overlays. Shared state sits in the fixture: the board, the scripted random source t.random, the
 * message log and the file store. A close is followed by test::processEvents() before editorOpen()
 * is read, so the closing has run. The letter tests pin down which letters Cancel gives back and
 * which it leaves out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "cards/CardTracking.h"
#include "cards/PrintPatternV5.h"
#include "cards/TrackerTestSupport.h"
#include "cards/TrackerWindowSupport.h"
#include "custom/CustomTestSupport.h"
#include "custom/PresetPatterns.h"

namespace vuvudi {
namespace {

using test::CustomFixture;
using test::excludedLetters;
using test::overlaid;
using test::shownCells;

// True when the uncalled pool holds a ball that is already called, or holds one ball twice.
// set::insert reports false in .second for a name it has seen.
bool poolHoldsACalledBall(const Zavar75V3& board) {
    const auto& pool = board.draw.UncalledList();
    std::set<std::string> seen;
    for (const std::string& ball : pool)
        if (board.draw.isCalled(ball) || !seen.insert(ball).second) return true;
    return false;
}

// Counts pool balls by their first character. A letter fully in play gives 15 and a letter taken
// out gives 0, which are the two values the tests expect.
int poolBallsOf(const Zavar75V3& board, char letter) {
    const auto& pool = board.draw.UncalledList();
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [&](const std::string& b) { return b[0] == letter; }));
}

// G is held out on the board before the editor exists. Opening must show G's column grey and every
// other cell blue, with nothing selected, and must leave the board's pool and limit as they were.
TEST_F(CustomFixture, OpeningTakesEachLetterFromTheBoardAndTouchesNothingThere) {
    board.excludeLetter(3);  // G out by hand on the board
    call(4);
    const auto pool = board.draw.UncalledList();
    const std::string limit = board.draw.MaxCallNumLBL;

    CustomGame& e = editor();
    EXPECT_EQ(outInEditor(e), ColumnSet::parse("G"));
    // cellColumn maps a cell index to its letter column. Column 3 (G) must show only its grey
    // picture, and the other twenty cells only blue.
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        const bool g = cellColumn(i) == 3;
        EXPECT_EQ(Form::shown(e.greyout[i]), g);
        EXPECT_EQ(Form::shown(e.blue[i]), !g);
        EXPECT_FALSE(Form::shown(e.SelectedBlock[i]));
    }
    EXPECT_FALSE(Form::shown(e.DeletePatternButton));
    EXPECT_TRUE(e.CustomGameNameTXT->text().isEmpty());
    EXPECT_TRUE(e.Text1.isEmpty());
    EXPECT_EQ(e.UncalledList.items().size(), 10u);  // the first Randomize! already draws
    // The pool and limit are compared with copies taken before the editor opened. Opening must not
    // exclude G a second time or redraw the pool.
    EXPECT_EQ(board.draw.UncalledList(), pool);
    EXPECT_EQ(board.draw.MaxCallNumLBL, limit);
}

// With the chooser closed, a cell click must only change the editor. Loading the chooser to mirror
// the click would start a new game, and the call count would drop from 3.
TEST_F(CustomFixture, ACellClickShowsOnAnOpenChooserAndNeverLoadsAClosedOne) {
    call(3);
    CustomGame& e = editor();
    // The free cell and cell 0 are clicked, so the editor shows red at 0 and 12.
    e.blue_Click(kFreeCell);
    e.blue_Click(0);
    EXPECT_EQ(redShown(e), CellSet::parse("0, 12"));
    EXPECT_EQ(t.forms().find<ChooseGame>(), nullptr);
    EXPECT_EQ(board.draw.callCount(), 3);  // no hidden chooser load, so no new game

    // Once the chooser is open, each click is mirrored into its Red cells. Clicking a selected
    // block (cell 0) takes it out of both windows.
    ChooseGame& c = chooser();
    e.blue_Click(24);
    e.SelectedBlock_Click(0);
    EXPECT_TRUE(Form::shown(c.Red[24]));
    EXPECT_FALSE(Form::shown(c.Red[0]));
    EXPECT_EQ(redShown(e), CellSet::parse("12, 24"));
}

// Ten scripted random values draw ten presets. The ten distinct names in `drawn` show that none
// repeats. The board's two red grids keep Big X until Done, and still keep it after Cancel.
TEST_F(CustomFixture, RandomizeDrawsEveryPresetOnceAndLeavesTheBoardAlone) {
    apply("Big X Game");
    const CellSet bigX = shownCells(board.RedSquare);
    CustomGame& e = editor();
    // Each value picks one preset. The values are spread out so that each draw lands on a
    // different preset.
    t.random.script({0.95, 0.0, 0.5, 0.3, 0.999, 0.1, 0.7, 0.2, 0.6, 0.4});
    std::set<QString> drawn;
    for (int k = 0; k < 10; ++k) {
        e.Image7_Click();
        drawn.insert(e.Text1);
        EXPECT_EQ(redShown(e), *presetByNumber(e.Text1.toStdString())) << e.Text1.toStdString();
    }
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_EQ(shownCells(board.RedSquare), bigX);
    EXPECT_EQ(shownCells(board.RedSquare2), bigX);
    e.Image9_Click();  // Cancel: the board still shows its game
    EXPECT_EQ(shownCells(board.RedSquare), bigX);
}

// Done must move the editor's grid onto the board as the CUSTOM game without drawing a new game.
// The five called balls and the limit of 60 (75 minus N's 15) stay as they were.
TEST_F(CustomFixture, DoneHandsTheGridOverWithoutANewGame) {
    apply("Big X Game");  // N is out, so the editor opens with N grey
    call(5);
    const auto called = board.draw.CalledList();
    ChooseGame& c = chooser();
    CustomGame& e = editor();
    t.random.script({0.0});
    e.Image7_Click();          // preset 1: 0, 6, 12, 16, 20; 12 lies under N's grey
    e.SelectedBlock_Click(6);  // taken out again: Done must not show it
    click(e, CellSet::parse("4"));
    e.closebutton_Click();
    test::processEvents();

    // Preset 1 gives 0, 6, 12, 16, 20. Cell 6 is clicked off and 4 is clicked on. Cell 12 sits
    // under N's grey, so the board gets 0, 4, 16, 20.
    const CellSet handed = CellSet::parse("0, 4, 16, 20");
    EXPECT_FALSE(editorOpen());
    EXPECT_EQ(shownCells(board.RedSquare), handed);
    EXPECT_EQ(shownCells(board.RedSquare2), handed);
    // The chooser keeps 12 red beneath its N overlay, so its red layer holds all five cells.
    EXPECT_EQ(shownCells(c.Red), CellSet::parse("0, 4, 12, 16, 20"));  // 12 under the N overlay
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");
    EXPECT_EQ(c.GameTypeLBL, "CUSTOM");
    EXPECT_EQ(board.windowTitle(), "Zelpo Zavar Vuvudi 6.0 - CUSTOM PATTERN");
    EXPECT_EQ(board.CustomGamePatternLBL->caption(), "Unsaved Custom Pattern");
    EXPECT_TRUE(Form::shown(board.CustomGamePatternLBLBIGNUMBER));
    EXPECT_EQ(board.draw.CalledList(), called);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    EXPECT_EQ(overlaid(board, 0), ColumnSet::parse("N"));
    EXPECT_EQ(overlaid(c), ColumnSet::parse("N"));
    for (int set = 1; set <= 3; ++set) EXPECT_EQ(excludedLetters(board, set), ColumnSet::parse("N")) << set;

    // Reset Game, the chooser open, plays the handed-over pattern again as a new game.
    board.ResetGame_Click();
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(board.draw.callCount(), 0);
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");
    EXPECT_EQ(shownCells(board.RedSquare), handed);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
}

// A letter removed in the editor comes out of the pool at once (75 to 60). The mark "ONCustom"
// records that the editor holds it out. Done must not subtract B a second time, so the limit stays
// 60.
TEST_F(CustomFixture, ALetterRemovedInTheEditorThenDoneLowersTheLimitOnce) {
    CustomGame& e = editor();
    e.removeLetter(0);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    EXPECT_EQ(poolBallsOf(board, 'B'), 0);
    EXPECT_EQ(outInEditor(e), ColumnSet::parse("B"));
    EXPECT_EQ(board.editorMarks.text[0], "ONCustom");
    // Cell 0 is in B's grey column, so only the free cell 12 turns red.
    click(e, CellSet::parse("0, 12"));  // a grey cell takes no click
    e.closebutton_Click();

    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    for (int set = 1; set <= 3; ++set) EXPECT_EQ(excludedLetters(board, set), ColumnSet::parse("B")) << set;
    EXPECT_EQ(overlaid(board, 0), ColumnSet::parse("B"));
    EXPECT_EQ(overlaid(board, 1), ColumnSet::parse("B"));
    EXPECT_EQ(shownCells(board.RedSquare), CellSet::parse("12"));
}

// O is out by hand, but the loaded Kite pattern has cell 24 in O's column. The editor therefore
// shows no letter out, and Done calls O again: 75 balls, 15 of them O.
TEST_F(CustomFixture, DoneBringsBackALetterOutOnTheBoardWhoseColumnIsNotGrey) {
    t.files().write("CustomGames/GameList.txt", "Kite\r\n");
    savePatternFile("Kite", CellSet::parse("0, 6, 12, 18, 24"));
    board.excludeLetter(4);  // O out on the board; the loaded pattern calls it
    CustomGame& e = editor();
    e.CustomGameList->setListIndex(0);
    EXPECT_TRUE(outInEditor(e).empty());
    e.closebutton_Click();
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
    EXPECT_EQ(poolBallsOf(board, 'O'), 15);
    EXPECT_TRUE(excludedLetters(board, 1).empty());
    EXPECT_EQ(board.CustomGamePatternLBL->caption(), "Kite");  // the saved pattern as it stands
}

// Ten balls are called, then N and O are removed (limit 45) and two cells are clicked. Reset must
// clear the grid and give both letters back. The pool returns to 65, which is 75 minus the ten
// called, with no called ball among them.
TEST_F(CustomFixture, ResetPatternGivesLettersBackWithoutReturningACalledBall) {
    call(10);
    CustomGame& e = editor();
    e.removeLetter(2);
    e.removeLetter(4);
    click(e, CellSet::parse("0, 1"));
    EXPECT_EQ(board.draw.MaxCallNumLBL, "45");
    e.Image8_Click();

    EXPECT_TRUE(redShown(e).empty());
    EXPECT_TRUE(outInEditor(e).empty());
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
    // 65 is the 75 balls minus the 10 already called. A called ball put back would also make
    // poolHoldsACalledBall true.
    EXPECT_EQ(board.draw.UncalledList().size(), 65u);
    EXPECT_FALSE(poolHoldsACalledBall(board));
    for (int set = 1; set <= 3; ++set) EXPECT_TRUE(excludedLetters(board, set).empty()) << set;
    EXPECT_EQ(board.editorMarks.text[2], "OFF");
    // Giving letters back draws a fresh pool, which the fake random source counts as a reseed.
    EXPECT_GT(t.random.reseeds, 0);
}

// B is out by hand and G is taken out by the editor, so the limit is 75 - 15 - 15 = 45. Cancel
// returns G alone, which gives 60 with B still out. G's mark goes back from the editor's value to
// plain "ON".
TEST_F(CustomFixture, CancelGivesBackOnlyTheLettersTheEditorTookOut) {
    board.excludeLetter(0);  // by hand on the board: Cancel leaves it
    CustomGame& e = editor();
    e.removeLetter(3);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "45");
    e.Image9_Click();
    test::processEvents();
    EXPECT_FALSE(editorOpen());
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    EXPECT_EQ(poolBallsOf(board, 'G'), 15);
    EXPECT_EQ(poolBallsOf(board, 'B'), 0);
    for (int set = 1; set <= 3; ++set) EXPECT_EQ(excludedLetters(board, set), ColumnSet::parse("B")) << set;
    EXPECT_EQ(board.editorMarks.text[3], "ON");
}

// Cancel gives back a letter only while the Remove of this opening of the editor is
// what holds it out; the game in play may hold it out on its own account since.
TEST_F(CustomFixture, CancelLeavesOutWhatThisOpeningsRemoveDidNotTakeOut) {
    // The list file names Kite, whose diagonal has a cell in every column. Loading it therefore
    // greys no letter.
    savePatternFile("Kite", CellSet::parse("0, 6, 12, 18, 24"));
    t.files().write("CustomGames/GameList.txt", "Kite\r\n");
    ChooseGame& c = chooser();
    c.Show();
    // Each opening goes through the chooser's button, so every scenario starts a fresh opening of
    // the editor.
    auto open = [&]() -> CustomGame& {
        c.CreateCustomPatternButton_Click();
        return editor();
    };
    auto cancel = [&] {
        editor().Image9_Click();
        test::processEvents();
        ASSERT_FALSE(editorOpen());
    };
    // For the given letters, checks the limit, a pool count of 0 or 15 for each of the five
    // columns, and the same excluded-letter string on all three toggle sets.
    auto expectOut = [&](const char* letters, const char* limit) {
        const ColumnSet out = ColumnSet::parse(letters);
        EXPECT_EQ(board.draw.MaxCallNumLBL, limit);
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(poolBallsOf(board, kLetters[col]), out.contains(col) ? 0 : 15) << kLetters[col];
        for (int set = 1; set <= 3; ++set) EXPECT_EQ(excludedLetters(board, set).letters(), letters) << set;
    };
    {
        // B leaves through the editor, and then a preset game holds B and O out on its own. A
        // later opening with no Remove must not give B back on Cancel.
        SCOPED_TRACE("Remove B, Done; a game without B and O; Cancel in a new opening");
        CustomGame& e = open();
        e.removeLetter(0);
        click(e, CellSet::parse("12"));
        e.closebutton_Click();
        test::processEvents();
        apply("Small Diamond Game");
        expectOut("BO", "45");
        open();
        cancel();
        expectOut("BO", "45");
    }
    {
        // After Done, B is called again and then excluded by hand. The board now holds B out by
        // its own toggle, so a new opening's Cancel leaves it out.
        SCOPED_TRACE("Remove B, Done; B back and out again by hand; Cancel in a new opening");
        apply("Full Card Game");
        CustomGame& e = open();
        e.removeLetter(0);
        click(e, CellSet::parse("12"));
        e.closebutton_Click();
        test::processEvents();
        board.callLetterAgain(0);
        board.excludeLetter(0);
        open();
        cancel();
        expectOut("B", "60");
    }
    {
        // As above, but within the same opening: a hand exclusion after the Remove takes over the
        // hold, so Cancel still leaves B out.
        SCOPED_TRACE("Remove B; B back and out again by hand in the same opening; Cancel");
        apply("Full Card Game");
        open().removeLetter(0);
        board.callLetterAgain(0);
        board.excludeLetter(0);
        cancel();
        expectOut("B", "60");
    }
    {
        // Big X already holds N out, and Kite has a cell in N's column, so the editor opens with
        // no letter out. The editor's Remove greys N but takes no ball out, which is why the mark
        // is not "ONCustom". Cancel leaves N out at 60.
        SCOPED_TRACE("N out by Big X; a pattern that calls N; a Remove that takes nothing out; Cancel");
        apply("Big X Game");
        CustomGame& e = open();
        e.CustomGameList->setListIndex(0);
        ASSERT_TRUE(outInEditor(e).empty());
        e.removeLetter(2);
        EXPECT_EQ(outInEditor(e), ColumnSet::parse("N"));
        EXPECT_NE(board.editorMarks.text[2], "ONCustom");
        cancel();
        expectOut("N", "60");
    }
}

// While a Remove of this opening holds B out, a saved pattern with B grey becomes the
// game without a new game: the game in play now holds B out, so Cancel leaves it out.
TEST_F(CustomFixture, CancelLeavesOutALetterAPatternAppliedSinceTheRemoveHoldsOut) {
    // Greys is saved with only the free cell red and column B grey. Each route puts it into play
    // while the editor's Remove holds B out, and then cancels.
    savePatternFile("Greys", CellSet::parse("12"), ColumnSet::parse("B"));
    t.files().write("CustomGames/GameList.txt", "Greys\r\n");
    struct Route {
        const char* what;
        std::function<void(CustomFixture&)> start;    // a fresh game, before the editor opens
        std::function<void(CustomFixture&)> applyIt;  // Greys in play, the editor still open
    };
    // Both routes apply Greys as CUSTOM without a new game. The first is the chooser's list with
    // the "(NR" mark set, the second is the board's next-game button on a "(NR)" entry.
    const Route routes[] = {
        {"the chooser's list with the no-reset mark in force",
         [](CustomFixture& f) {
             f.apply("Full Card Game");
             f.board.gameList.AddONLBL = "(NR";
         },
         [](CustomFixture& f) {
             ListBox* all = f.chooser().AllGamesList;
             all->setListIndex(all->findExact("Greys"));
         }},
        {"the board's next game on a no-reset entry",
         [](CustomFixture& f) {
             f.board.applyGameListEffect(f.board.gameList.loadEntries({"Full Card Game", "(NR)Greys"}));
         },
         [](CustomFixture& f) { f.board.NextGameGoButton_Click(); }},
    };
    // Each route starts a fresh game, calls three balls, and opens the editor from the chooser
    // before removing B.
    for (const Route& r : routes) {
        SCOPED_TRACE(r.what);
        r.start(*this);
        call(3);
        ChooseGame& c = chooser();
        c.Show();
        c.CreateCustomPatternButton_Click();
        editor().removeLetter(0);
        // Every B toggle of the board shows the excluded picture: its do-not-call cannot
        // be pressed while the Remove holds B out.
        for (int set = 1; set <= 3; ++set) EXPECT_FALSE(Form::shown(board.calledImage(set, 0))) << set;

        // The three calls must survive the apply. From then on the game in play, not the editor,
        // is what holds B out.
        r.applyIt(*this);
        ASSERT_EQ(board.GameChosenTXT, "CUSTOM");
        ASSERT_EQ(board.draw.callCount(), 3);  // no new game
        ASSERT_TRUE(editorOpen());
        editor().Image9_Click();
        test::processEvents();

        EXPECT_FALSE(editorOpen());
        // B stays out, so the limit is 60 with no B ball in the pool. The mark returns from the
        // editor's value to "ON".
        EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
        EXPECT_EQ(poolBallsOf(board, 'B'), 0);
        EXPECT_FALSE(poolHoldsACalledBall(board));
        for (int set = 1; set <= 3; ++set)
            EXPECT_EQ(excludedLetters(board, set), ColumnSet::parse("B")) << set;
        EXPECT_EQ(overlaid(board, 0), ColumnSet::parse("B"));
        EXPECT_EQ(board.editorMarks.text[0], "ON");
        // The label is set to "Label1" so the no-reset mark set by the first route does not carry
        // into the next one.
        board.gameList.AddONLBL = "Label1";
    }
}

TEST_F(CustomFixture, CallOnALetterStillInPlayChangesOnlyTheEditor) {
    t.files().write("CustomGames/GameList.txt", "Greys\r\n");
    savePatternFile("Greys", CellSet::parse("12"), ColumnSet::parse("I"));
    call(2);
    const auto pool = board.draw.UncalledList();
    CustomGame& e = editor();
    e.CustomGameList->setListIndex(0);
    EXPECT_EQ(outInEditor(e), ColumnSet::parse("I"));  // the pattern's grey column, the board still calls I
    e.callLetter(1);
    EXPECT_TRUE(outInEditor(e).empty());
    for (int i = 5; i < 10; ++i) EXPECT_TRUE(Form::shown(e.blue[i])) << i;
    EXPECT_EQ(board.editorMarks.text[1], "OFF");
    EXPECT_EQ(board.draw.UncalledList(), pool);
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
}

// Save then Done, as the window's words lead the caller, must not put an empty pattern
// into play: no card could win it.
TEST_F(CustomFixture, DoneWithNoRedCellKeepsTheEditorOpenAndTheGameInPlay) {
    // Done with no red cell must leave everything as it was. Exactly one message box appears, the
    // editor stays open, and the board keeps Big X's cells, pool, limit, title and exclusions.
    apply("Big X Game");
    call(3);
    CustomGame& e = editor();
    // Takes a snapshot of the board before each Done attempt, so the check also holds after the
    // save between attempts.
    auto doneChangesNothing = [&] {
        const CellSet cells = shownCells(board.RedSquare);
        const auto pool = board.draw.UncalledList();
        const std::string limit = board.draw.MaxCallNumLBL;
        const QString caption = board.windowTitle();
        const ColumnSet out = excludedLetters(board, 1);
        t.messages.shown.clear();
        t.messages.captions.clear();
        e.closebutton_Click();
        test::processEvents();
        ASSERT_TRUE(editorOpen());
        // Nothing is handed over, so the message box is the only visible result of Done.
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.captions.back(), "Zelpo Zavar Vuvudi");
        EXPECT_EQ(board.GameChosenTXT, "BigX");
        EXPECT_EQ(board.windowTitle(), caption);
        EXPECT_EQ(shownCells(board.RedSquare), cells);
        EXPECT_EQ(board.draw.UncalledList(), pool);
        EXPECT_EQ(board.draw.MaxCallNumLBL, limit);
        EXPECT_EQ(excludedLetters(board, 1), out);
        EXPECT_FALSE(Form::shown(board.CustomGamePatternLBL));
    };
    {
        SCOPED_TRACE("nothing drawn");
        ASSERT_NO_FATAL_FAILURE(doneChangesNothing());
    }
    {
        // A save clears the grid, so a Done right after it finds no red cell either.
        SCOPED_TRACE("after a save, which clears the grid");
        click(e, CellSet::parse("0, 6"));
        e.CustomGameNameTXT->setText("Two");
        e.SAVEPATTERNBUTTON_Click();
        ASSERT_NO_FATAL_FAILURE(doneChangesNothing());
    }
    // One red cell is enough for Done to close the editor and put the pattern into play.
    click(e, CellSet::parse("6"));
    e.closebutton_Click();
    test::processEvents();
    EXPECT_FALSE(editorOpen());
    EXPECT_EQ(shownCells(board.RedSquare), CellSet::parse("6"));
}

// A preset drawn over a removed letter shows that letter's cells grey: saved, they are
// grey too, so the saved pattern plays as Done plays the grid.
TEST_F(CustomFixture, SaveWritesTheGridAsShownAndAgreesWithDone) {
    // With O removed, preset 1 (0, 6, 12, 16, 20) leaves 20 under O's grey. board.CustomBlock
    // keeps the words that Done handed over, for comparison with the saved file.
    CustomGame& e = editor();
    e.removeLetter(4);
    t.random.script({0.0});  // preset 1: 0, 6, 12, 16, 20
    e.Image7_Click();
    e.closebutton_Click();
    test::processEvents();
    const auto handedOver = board.CustomBlock;

    // Reopened, O is still out, so the same preset again shows all of column 20 to 24 grey.
    CustomGame& again = editor();  // O still out, so its column opens grey
    t.random.script({0.0});
    again.Image7_Click();
    for (int i = 20; i < 25; ++i) EXPECT_TRUE(Form::shown(again.greyout[i])) << i;
    again.CustomGameNameTXT->setText("RandO");
    again.SAVEPATTERNBUTTON_Click();
    const std::string file = t.files().read("CustomGames/RandO.txt");
    // The saved file must have red at 0, 6, 12 and 16 and O grey. It must also be word for word
    // the CRLF-joined words Done handed over.
    EXPECT_EQ(file, CustomFixture::patternFile(CellSet::parse("0, 6, 12, 16"), ColumnSet::parse("O")));
    std::string words;
    for (const QString& word : handedOver) words += word.toStdString() + "\r\n";
    EXPECT_EQ(file, words);
}

// Both entry points open the editor. The chooser hides its own red cells and passes its saved
// names and N's exclusion on to the editor. A second click while the editor is open must not add
// the names again.
TEST_F(CustomFixture, TheChooserAndTheCardGeneratorOpenTheEditor) {
    t.files().write("CustomGames/GameList.txt", "A\r\nB\r\n");
    ChooseGame& c = chooser();
    board.excludeLetter(2);
    c.Show();
    c.Red[3]->show();
    c.CreateCustomPatternButton_Click();
    CustomGame& e = editor();
    EXPECT_TRUE(Form::shown(&e));
    EXPECT_FALSE(Form::shown(c.Red[3]));
    EXPECT_EQ(e.savedPatterns.entries, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(e.CustomGameList->listCount(), 2);
    EXPECT_EQ(outInEditor(e), ColumnSet::parse("N"));
    c.CreateCustomPatternButton_Click();  // again while open: no name goes
    EXPECT_EQ(e.CustomGameList->listCount(), 2);
    e.Image9_Click();
    test::processEvents();

    // The card generator's button opens the editor and closes the generator, so find returns null
    // afterwards.
    PrintPatternV5& generator = t.forms().get<PrintPatternV5>();
    generator.Show();
    generator.CustomPatternButton_Click();
    test::processEvents();
    EXPECT_EQ(t.forms().find<PrintPatternV5>(), nullptr);
    ASSERT_TRUE(editorOpen());
    EXPECT_TRUE(Form::shown(&editor()));
}

TEST_F(CustomFixture, TheEditorsLetterRowsFollowTheBoard) {
    CustomGame& e = editor();
    board.excludeLetter(1);  // by the board's own toggle, the editor open
    EXPECT_EQ(outInEditor(e), ColumnSet::parse("I"));
    for (int i = 5; i < 10; ++i) EXPECT_TRUE(Form::shown(e.greyout[i])) << i;
    board.callLetterAgain(1);
    EXPECT_TRUE(outInEditor(e).empty());
    for (int i = 5; i < 10; ++i) EXPECT_TRUE(Form::shown(e.blue[i])) << i;

    // Matching: out when the board holds the letter out of play, whatever its toggles
    // show, or when the column is grey.
    struct Case {
        const char* what;
        bool outOfPlay, togglesOut, greyColumn, out;
    };
    const Case cases[] = {{"in play", false, false, false, false},
                          {"out of play", true, true, false, true},
                          {"toggles out, in play", false, true, false, false},
                          {"toggles in, out of play", true, false, false, true},
                          {"grey column", false, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.outOfPlay)
            board.excludeLetter(2);
        else
            board.callLetterAgain(2);
        // Setting the toggles on all three sets to the opposite of "out" separates what the
        // toggles show from whether the letter is in play.
        for (int set = 1; set <= 3; ++set) board.setLetterToggle(set, 2, !c.togglesOut);
        // Tells the editor whether this case's column is grey, before the buttons are matched.
        e.boardLetterChanged(2, c.greyColumn);
        // The opposite first, so the match must set it.
        e.callButton(2)->setVisible(!c.out);
        e.removeButton(2)->setVisible(c.out);
        e.onLight(2)->setVisible(!c.out);
        e.offLight(2)->setVisible(c.out);
        e.MatchUpTheDoNotCallButtons();
        EXPECT_EQ(outInEditor(e).contains(2), c.out);
    }
}

// Opened from the card generator with the chooser closed, the editor never loads the
// chooser, so no hidden re-application of the game starts a new game under the calls.
TEST_F(CustomFixture, DoneFromTheCardGeneratorKeepsTheCalls) {
    // The editor is opened from the card generator with the chooser never loaded. Four calls are
    // made, cells are clicked, the grid is reset, 12 is clicked, and Done is pressed. The chooser
    // must still not exist and all four calls must remain.
    call(4);
    t.forms().get<PrintPatternV5>().CustomPatternButton_Click();
    test::processEvents();
    CustomGame& e = editor();
    click(e, CellSet::parse("2, 7, 12"));
    e.Image8_Click();
    click(e, CellSet::parse("12"));
    e.closebutton_Click();
    test::processEvents();
    EXPECT_EQ(t.forms().find<ChooseGame>(), nullptr);
    EXPECT_EQ(board.draw.callCount(), 4);
    EXPECT_EQ(shownCells(board.RedSquare), CellSet::parse("12"));
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");
}

// The board's pattern button reopens the chooser over a handed-over pattern without a message. It
// keeps the cells 0, 6, 18, the O overlay, and the limit of 60 with no O ball.
TEST_F(CustomFixture, TheBoardsPatternMenuKeepsAHandedOverPattern) {
    CustomGame& e = editor();
    click(e, CellSet::parse("0, 6, 18"));
    e.removeLetter(4);
    e.closebutton_Click();
    test::processEvents();

    board.ChooseGamePatternButton_Click();
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(shownCells(chooser().Red), CellSet::parse("0, 6, 18"));
    EXPECT_EQ(shownCells(board.RedSquare), CellSet::parse("0, 6, 18"));
    EXPECT_EQ(overlaid(chooser()), ColumnSet::parse("O"));
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
    EXPECT_EQ(poolBallsOf(board, 'O'), 0);
}

// A saved pattern applied by name takes out its grey letters: with B and O grey the limit is 75 -
// 30 = 45. A second custom pattern starts a new game, so the limit is counted from all 75 again.
TEST_F(CustomFixture, APatternAppliedByNameTakesItsGreyLettersOutOfPlay) {
    savePatternFile("Two Out", CellSet::parse("6, 12"), ColumnSet::parse("BO"));
    apply("Two Out");
    EXPECT_EQ(board.draw.MaxCallNumLBL, "45");
    EXPECT_EQ(poolBallsOf(board, 'B') + poolBallsOf(board, 'O'), 0);
    for (int set = 1; set <= 3; ++set) EXPECT_EQ(excludedLetters(board, set), ColumnSet::parse("BO")) << set;
    // A second custom pattern as a new game: the limit counts from every ball again.
    savePatternFile("None Out", CellSet::parse("12"));
    apply("None Out");
    EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
    EXPECT_EQ(board.draw.UncalledList().size(), 75u);

    // A game list plays it the same way.
    board.applyGameListEffect(board.gameList.loadEntries({"Two Out", "None Out"}));
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");
    EXPECT_EQ(board.draw.MaxCallNumLBL, "45");
    EXPECT_EQ(poolBallsOf(board, 'O'), 0);
}

// Card 111111 is written as a plain card, and the corners 0, 4, 20, 24 are handed over as the
// pattern. Balls for 0, 4, 20 and the off-pattern 6 do not win. Adding 24 completes the corners
// and makes the tracker show Winner.
TEST_F(CustomFixture, TheCardTrackerJudgesAHandedOverPattern) {
    std::string card;
    for (const std::string& item : test::plainCardItems()) card += item + "\r\n";
    t.files().write("GeneratedCards/111111.txt", card);
    CustomGame& e = editor();
    click(e, CellSet::parse("0, 4, 20, 24"));
    e.closebutton_Click();
    test::processEvents();

    // Each check reopens the tracker and enters the card number, so the second check sees the
    // balls called since the first.
    auto check = [&] {
        board.CheckCardNumberButton_Click();
        CardTracking& w = t.forms().get<CardTracking>();
        w.CardNumberTXT->setText("111111");
        w.CheckCardButton_Click();
        return Form::shown(w.Winner);
    };
    test::callBalls(board, t.random, test::ballsOf(CellSet::parse("0, 4, 20, 6")));
    EXPECT_FALSE(check());
    test::callBalls(board, t.random, test::ballsOf(CellSet::parse("24")));
    EXPECT_TRUE(check());
}

// Both custom name labels must be light enough to read on the dark banner. QColor lightness runs
// from 0 to 255, so anything above 120 passes.
TEST_F(CustomFixture, TheBoardsCustomNameReadsOnItsBanner) {
    // Gold on the dark title banner, as the chooser's twin is yellow.
    for (Label* label : {board.CustomGamePatternLBL, board.CustomGamePatternLBLBIGNUMBER}) {
        const QColor colour = label->palette().color(QPalette::WindowText);
        EXPECT_GT(colour.lightness(), 120) << colour.name().toStdString();
    }
}

// Among the editor's direct children, only the pattern list and the name box may accept focus. Any
// other focusable holder fails, and its class name is reported.
TEST_F(CustomFixture, NoHiddenHolderTakesTheFocus) {
    CustomGame& e = editor();
    std::vector<QWidget*> focusable;
    for (QWidget* w : e.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() != Qt::NoFocus) focusable.push_back(w);
    EXPECT_EQ(focusable.size(), 2u);
    for (QWidget* w : focusable)
        EXPECT_TRUE(w == e.CustomGameList || w == e.CustomGameNameTXT) << w->metaObject()->className();
}

}  // namespace
}  // namespace vuvudi
