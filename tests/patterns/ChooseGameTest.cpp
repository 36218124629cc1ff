/*
 * Tests how a game is applied to the board, and the game chooser form. ApplyingAGame checks that
 * each built-in catalogue row sets up the calls, pool, tiles, previews, overlays, captions and
 * pictures. It also covers the no-reset marker, the empty pattern, custom pattern files with grey
 * letters, and refused and empty names. Chooser checks that loading the form reapplies the game in
 * play, that it lists built-in games before saved patterns, that the game lists stay in step, and
 * it covers going back and opening the card generator. The board, chooser and tracker share state
 * through t.forms(), so each check reads what the earlier apply and call steps left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards/CardTracking.h"
#include "cards/PrintPatternV5.h"
#include "patterns/PatternCatalogue.h"
#include "patterns/PatternTestSupport.h"
#include "platform/BallLabel.h"
#include "platform/widgets/Forms.h"
#include "printing/PrintShading.h"
#include "printing/PrintingTestSupport.h"

namespace vuvudi {
namespace {

using test::excludedLetters;
using test::overlaid;
using test::shownCells;

// An empty fixture that only gives these tests their own group name over PatternFixture.
struct ApplyingAGame : test::PatternFixture {};

// Every row, applied in turn on one board: each one leaves exactly its own state,
// whatever the row before left.
TEST_F(ApplyingAGame, EveryBuiltInPatternSetsUpBoardChooserAndTracker) {
    // Starts as the tracker's count before any row; a row without a pattern size keeps the value
    // from the last row that had one.
    std::string size = t.forms().get<CardTracking>().card.NumCountTXT;
    chooser();  // its load step applies the game in play once
    for (const BuiltInPattern& row : PatternCatalogue::all()) {
        SCOPED_TRACE(std::string(row.gameName));
        // Three calls before each apply make the reset visible: the call count must come back to
        // "0".
        call(3);
        // Taken before the apply, so that the later check counts only the reseeds the apply itself
        // makes.
        const int reseeds = t.random.reseeds;
        ASSERT_EQ(apply(QString::fromUtf8(row.gameName.data(), row.gameName.size())),
                  GamePlan::Branch::BuiltIn);
        ChooseGame& c = chooser();

        EXPECT_EQ(board.GameChosenTXT.toStdString(), row.gameKey);
        EXPECT_EQ(c.GameTypeLBL.toStdString(), row.gameKey);
        EXPECT_EQ(board.draw.MaxCallNumLBL, row.callLimit);
        EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
        EXPECT_TRUE(board.draw.CalledList().empty());
        EXPECT_EQ(t.random.reseeds, reseeds + 2);  // the new game, then the shuffle

        // The pool and the tiles: the letters not called are out of play.
        EXPECT_EQ(board.draw.UncalledList().size(), 75u - 15u * row.lettersNotCalled.count());
        for (const std::string& ball : board.draw.UncalledList())
            EXPECT_FALSE(row.lettersNotCalled.contains(letterIndex(ball.front()))) << ball;
        for (int k = 0; k < 75; ++k)
            EXPECT_EQ(Form::shown(board.boardnum[k]), !row.lettersNotCalled.contains(k / 15)) << k;

        // Previews, overlays and toggles name the same letters.
        EXPECT_EQ(shownCells(board.RedSquare), row.boardCells);
        EXPECT_EQ(shownCells(board.RedSquare2), row.boardCells);
        EXPECT_EQ(shownCells(c.Red), row.chooserCells);
        EXPECT_EQ(overlaid(board, 0), row.lettersNotCalled);
        EXPECT_EQ(overlaid(board, 1), row.lettersNotCalled);
        EXPECT_EQ(overlaid(c), row.lettersNotCalled);
        // All three excluded-letter sets on the board must name the same letters as the row.
        for (int set = 1; set <= 3; ++set)
            EXPECT_EQ(excludedLetters(board, set), row.lettersNotCalled) << "set " << set;

        // Captions, title pictures, texts.
        EXPECT_EQ(board.windowTitle().toStdString(), PatternCatalogue::boardCaption(row));
        CardTracking& tracker = t.forms().get<CardTracking>();
        EXPECT_EQ(tracker.windowTitle().toStdString(), PatternCatalogue::trackerCaption(row));
        if (row.hasPatternSize()) size = std::string(row.patternSize);
        EXPECT_EQ(tracker.card.NumCountTXT, size);
        // The expected title picture path for the row; both board banners and the chooser banner
        // must all show it.
        const QString title = test::shows(t, PatternCatalogue::titlePicturePath(row));
        EXPECT_EQ(board.GameTittleBanner2->picturePath(), title);
        EXPECT_EQ(board.GameTitleBannerBIGNumber->picturePath(), title);
        EXPECT_EQ(c.GameTittleBanner2->picturePath(), title);
        EXPECT_EQ(c.GameInfoLBL->text().toStdString(), row.description);
        for (const char* card : {"ZavarCardBigI", "ZavarCardBigT", "ZavarCardBigZ", "ZavarCardFullCard",
                                 "ZavarCardKite", "ZavarCardOneLine", "ZavarCardsTwoLines"}) {
            // Only the row's own example card is shown, and at x 0; every other card must be
            // hidden.
            const bool ours = row.exampleCard == card;
            EXPECT_EQ(Form::shown(c.exampleCard(card)), ours) << card;
            if (ours) {
                EXPECT_EQ(c.exampleCard(card)->x(), 0);
            }
        }
        // A built-in row hides the custom pattern label on both forms.
        EXPECT_FALSE(Form::shown(board.CustomGamePatternLBL));
        EXPECT_FALSE(Form::shown(c.CustomGamePatternLBL));
    }
}

TEST_F(ApplyingAGame, BigXLeavesTheSixtyBallsWithoutN) {
    call(7);
    apply("Big X Game");
    std::set<std::string> expected;
    // Balls 31 to 45 form the N column; the other 60 are the pool Big X must leave.
    for (int n = 1; n <= 75; ++n)
        if (n < 31 || n > 45) expected.insert(ballLabel(n));
    const auto& pool = board.draw.UncalledList();
    EXPECT_EQ(std::set<std::string>(pool.begin(), pool.end()), expected);
    EXPECT_EQ(pool.size(), 60u);
    EXPECT_EQ(board.windowTitle(), "Zelpo Zavar Vuvudi 6.0 - 75 Number Version - BIG X");
    EXPECT_EQ(t.forms().get<CardTracking>().windowTitle(), "Zelpo Zavar Vuvudi - Card Tracker - BIG X");
}

TEST_F(ApplyingAGame, FlyingKiteAllowsSixtyCalls) {
    apply("Flying Kite Game");
    // One call past the limit: the count stops at 60 and the pool is empty, so the extra call adds
    // nothing.
    call(61);
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "60");
    EXPECT_EQ(board.draw.CalledList().size(), 60u);
    EXPECT_TRUE(board.draw.UncalledList().empty());
}

TEST_F(ApplyingAGame, TheNoResetMarkKeepsTheCallsAndStillDropsLetters) {
    const struct {
        const char* marker;
        bool keeps;
    } cases[] = {{"(NR", true}, {"(W)(NR", true},  {"(NR)(W", true},
                 {"(W", false}, {"Label1", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        // "Label1" is set for the Palm Tree apply so that game starts fresh; the marker under test
        // takes effect only for the Big X apply.
        board.gameList.AddONLBL = "Label1";
        apply("Palm Tree Game");
        board.gameList.AddONLBL = c.marker;
        call(20);
        const std::vector<std::string> called = board.draw.CalledList();
        apply("Big X Game");
        EXPECT_EQ(board.draw.MaxCallNumLBL, "60");
        EXPECT_EQ(board.GameChosenTXT, "BigX");
        for (const std::string& ball : board.draw.UncalledList()) EXPECT_NE(ball.front(), 'N');
        if (c.keeps) {
            EXPECT_EQ(board.draw.NumberOFCallsLBL, "20");
            EXPECT_EQ(board.draw.CalledList(), called);
            // The 55 balls left, less the N balls among them.
            const auto calledN =
                std::count_if(called.begin(), called.end(), [](auto& b) { return b[0] == 'N'; });
            // 20 calls leave 55 balls; Big X takes out the N balls still in the pool, 15 -
            // calledN, giving 55 - 15 + calledN = 40 + calledN.
            EXPECT_EQ(board.draw.UncalledList().size(), static_cast<size_t>(40 + calledN));
        } else {
            EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
            // Without the mark the game restarts: 75 balls less the 15 N balls is 60.
            EXPECT_EQ(board.draw.UncalledList().size(), 60u);
        }
    }
}

// The tiles of a letter not called go dark whatever the view, called balls included.
TEST_F(ApplyingAGame, DroppedLettersGoDarkInTheCalledViewToo) {
    board.ShowNumCall_Click();
    board.gameList.AddONLBL = "(NR";
    // N31 is tile 30 (ball number less one), so that tile is the one checked.
    ASSERT_TRUE(board.draw.markCalled("N31"));
    ASSERT_TRUE(Form::shown(board.boardnum[30]));
    apply("Big X Game");
    EXPECT_FALSE(Form::shown(board.boardnum[30]));
    EXPECT_EQ(board.draw.CalledList(), std::vector<std::string>{"N31"});
}

// The empty pattern names no game of its own only when the game list's next entry and
// the marker text in force both carry the no-reset mark.
TEST_F(ApplyingAGame, NoPatternKeyIsNoneOnlyWhenNoNewGameFollows) {
    const struct {
        const char* next;
        const char* marker;
        const char* key;
        bool newGame;
    } cases[] = {{"(NR)Big X Game", "(NR", "None", false},
                 {"(W)(NR)Big X Game", "(NR)(W", "None", false},
                 {"(NR)Big X Game", "Label1", "NoPattern", true},
                 {"None", "(NR", "NoPattern", false},
                 {"None", "Label1", "NoPattern", true}};
    // Key and reset are decided apart: with next "None" and the marker in force, the key is
    // "NoPattern" yet the four calls stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.next) + " / " + c.marker);
        board.gameList.AddONLBL = "Label1";
        apply("Big X Game");
        call(4);
        board.gameList.NextGameLBL = c.next;
        board.gameList.AddONLBL = c.marker;
        board.showGameList();
        apply("No Pattern Game");
        EXPECT_EQ(board.GameChosenTXT, c.key);
        EXPECT_EQ(board.draw.NumberOFCallsLBL, c.newGame ? "0" : "4");
        EXPECT_EQ(board.draw.MaxCallNumLBL, "75");
        EXPECT_EQ(board.draw.LastNumberLBL, "Last Number");
        EXPECT_TRUE(shownCells(board.RedSquare).empty());
        EXPECT_TRUE(overlaid(board, 0).empty());
        EXPECT_TRUE(overlaid(chooser()).empty());
    }
}

// Cell words, one a line; the last line has no CR LF and still counts.
std::string diagonalPattern() {
    std::string text;
    for (int i = 0; i < 25; ++i) {
        // Cells 0 to 4, all of column B, are grey, which puts B out of play. i % 6 == 0 marks 6,
        // 12, 18 and 24 red; 0 stays grey because the grey test is made first.
        const char* word = i < 5 ? "grey" : (i % 6 == 0 ? "red" : "blue");
        text += word;
        if (i < 24) text += "\r\n";
    }
    return text;
}

TEST_F(ApplyingAGame, CustomPatternIsReadFromItsFileAndItsGreyLettersAreOutOfPlay) {
    t.files().write("CustomGames/Diagonal.txt", diagonalPattern());
    apply("Big X Game");
    // Calls made under Big X must be cleared, since the custom pattern starts a new game.
    call(5);

    ASSERT_EQ(apply("Diagonal"), GamePlan::Branch::Custom);
    ChooseGame& c = chooser();
    const CellSet red = CellSet::parse("6, 12, 18, 24");
    EXPECT_EQ(board.GameChosenTXT, "CUSTOM");
    EXPECT_EQ(c.GameTypeLBL, "CUSTOM");
    EXPECT_EQ(board.windowTitle(), "Zelpo Zavar Vuvudi 6.0 - CUSTOM PATTERN");
    EXPECT_EQ(board.draw.MaxCallNumLBL, "60");  // 75 for the new game, less B's 15
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(board.draw.UncalledList().size(), 60u);  // B is shown not called, and is not
    EXPECT_EQ(shownCells(board.RedSquare), red);
    EXPECT_EQ(shownCells(board.RedSquare2), red);
    EXPECT_EQ(shownCells(c.Red), red);
    EXPECT_EQ(overlaid(board, 0), ColumnSet::parse("B"));
    EXPECT_EQ(overlaid(c), ColumnSet::parse("B"));
    for (int set = 1; set <= 3; ++set) EXPECT_EQ(excludedLetters(board, set), ColumnSet::parse("B"));
    // CustomBlock holds the file's word for each cell: the last cell is red and the first is grey.
    EXPECT_EQ(board.CustomBlock[24], "red");
    EXPECT_EQ(c.CustomBlock[0], "grey");
    // The tracker opens the pattern's cells and keeps the last built-in game's caption.
    CardTracking& tracker = t.forms().get<CardTracking>();
    // Each red cell of the pattern opens on the tracker's card as available.
    for (int i : red.cells()) EXPECT_EQ(tracker.card.colours[i], kAvailableCell) << i;
    EXPECT_EQ(tracker.windowTitle(), "Zelpo Zavar Vuvudi - Card Tracker - BIG X");
    EXPECT_TRUE(Form::shown(board.CustomGamePatternLBL));
    EXPECT_EQ(board.CustomGamePatternLBL->caption(), "Diagonal");
    EXPECT_EQ(c.CustomGamePatternLBL->caption(), "Diagonal");
    EXPECT_EQ(board.GameTittleBanner2->picturePath(), test::shows(t, "\\GamePatternTitles\\Custom.bmp"));
    // The custom name lies on the big-number banner too, so it shows the custom title.
    EXPECT_EQ(board.GameTitleBannerBIGNumber->picturePath(),
              test::shows(t, "\\GamePatternTitles\\Custom.bmp"));
    EXPECT_EQ(c.GameInfoLBL->text(), "No description.");
    EXPECT_EQ(c.LoadGameNameTXT, "Diagonal");
}

// A name that is no pattern file, or that would leave the pattern folder, is refused
// with a message; the game in play stays and Reset Game would apply it again.
TEST_F(ApplyingAGame, RefusedNamesKeepTheGameInPlayAndSayWhy) {
    apply("Big X Game");
    call(3);
    // The names are one with no file, one climbing out of the folder, one with a slash, the list
    // file's own name, and a reserved device name.
    for (const char* name : {"Deleted Pattern", "..\\Windows\\win", "sub/dir", "GameList", "CON"}) {
        SCOPED_TRACE(name);
        const size_t messages = t.messages.shown.size();
        EXPECT_EQ(apply(name), GamePlan::Branch::Refused);
        // Each refusal shows exactly one message, with the program's caption.
        ASSERT_EQ(t.messages.shown.size(), messages + 1);
        EXPECT_EQ(t.messages.captions.back(), "Zelpo Zavar Vuvudi");
        EXPECT_EQ(board.GameChosenTXT, "BigX");
        EXPECT_EQ(board.draw.NumberOFCallsLBL, "3");
        // The name box still holds the game in play, so applying it again would restore Big X.
        EXPECT_EQ(chooser().LoadGameNameTXT, "Big X Game");
        EXPECT_EQ(shownCells(board.RedSquare), PatternCatalogue::byKey("BigX")->boardCells);
    }
}

TEST_F(ApplyingAGame, NoNameChangesNothing) {
    apply("Big X Game");
    call(2);
    // An empty name takes the Nothing branch: no message, and game and calls stay as they were.
    EXPECT_EQ(apply(""), GamePlan::Branch::Nothing);
    EXPECT_EQ(board.GameChosenTXT, "BigX");
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "2");
    EXPECT_TRUE(t.messages.shown.empty());
}

struct Chooser : test::PatternFixture {
    // Unloading and then processing events leaves no chooser form, so the next chooser() call
    // builds a fresh one and its load step runs again.
    void reopen() {
        t.forms().unload("ChooseGame");
        test::processEvents();
    }
};

TEST_F(Chooser, LoadingReappliesTheGameInPlayUnlessTheCallsAreKept) {
    apply("Big X Game");
    call(5);
    reopen();
    ChooseGame& c = chooser();
    EXPECT_EQ(c.LoadGameNameTXT, "Big X Game");
    // The reload applied Big X again, so the calls are back to zero and the current number shows
    // the start picture.
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(board.CurrentNumberIMG->picturePath(),
              test::shows(t, "\\ResourceFiles\\75Number\\Numbers\\Start.bmp"));

    call(5);
    // With the mark in force, the reload leaves both the five calls and the current number picture
    // untouched.
    board.gameList.AddONLBL = "(NR";
    const QString current = board.CurrentNumberIMG->picturePath();
    reopen();
    chooser();
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "5");
    EXPECT_EQ(board.CurrentNumberIMG->picturePath(), current);
}

TEST_F(Chooser, LoadingOnAGameWithoutARowLeavesTheNameBoxEmpty) {
    for (const char* key : {"CUSTOM", "None"}) {
        SCOPED_TRACE(key);
        reopen();
        // Set after the unload, so the next load meets a key with no catalogue row; the name box
        // stays empty and the key is not changed.
        board.GameChosenTXT = key;
        EXPECT_EQ(chooser().LoadGameNameTXT, "");
        EXPECT_EQ(board.GameChosenTXT, key);
    }
}

TEST_F(Chooser, ListsTheBuiltInGamesThenTheSavedPatterns) {
    t.files().write("CustomGames/GameList.txt", "Alpha\r\nBeta\r\n");
    ChooseGame& c = chooser();
    // Twenty built-in names plus the two saved ones; index 21 is the last saved name.
    ASSERT_EQ(c.AllGamesList->listCount(), 22);
    EXPECT_EQ(c.AllGamesList->list(0), "No Pattern Game");
    EXPECT_EQ(c.AllGamesList->list(19), "Picture Frame Game");
    EXPECT_EQ(c.AllGamesList->list(21), "Beta");
    // CustomGameList also keeps the empty piece after the final CR LF.
    EXPECT_EQ(c.CustomGameList, QStringList({"Alpha", "Beta", ""}));
}

TEST_F(Chooser, AClickOnAGameAppliesItAndHidesTheExampleCardBefore) {
    ChooseGame& c = chooser();
    // Index 3 is One Line and index 1 is Big X; applying Big X must hide the One Line example card
    // shown before.
    c.AllGamesList->setListIndex(3);
    EXPECT_EQ(board.GameChosenTXT, "OneLine");
    EXPECT_TRUE(Form::shown(c.ZavarCardOneLine));
    c.AllGamesList->setListIndex(1);
    EXPECT_EQ(board.GameChosenTXT, "BigX");
    EXPECT_EQ(c.LoadGameNameTXT, "Big X Game");
    EXPECT_FALSE(Form::shown(c.ZavarCardOneLine));
}

TEST_F(Chooser, AddRemoveAndClearKeepBothGameListsTogether) {
    ChooseGame& c = chooser();
    c.AllGamesList->setListIndex(1);
    // With a single entry there is no next game, so the go button stays hidden until the second
    // add.
    c.AddGameButton_Click();
    EXPECT_EQ(listShown(), (std::vector<std::string>{"Big X Game"}));
    EXPECT_FALSE(Form::shown(board.NextGameGoButton));

    c.AllGamesList->setListIndex(2);
    c.AddGameButton_Click();
    EXPECT_EQ(c.gameListEntries(), listShown());
    EXPECT_EQ(board.CurrentGameNameLBL->caption(), "Big X Game");
    EXPECT_EQ(board.NextGameNameLBL->caption(), "4 Corners Game");
    EXPECT_TRUE(Form::shown(board.NextGameGoButton));
    EXPECT_TRUE(Form::shown(board.NextGameGoButtonBIG));

    c.YourGameList->setListIndex(0);  // a click removes the entry
    EXPECT_EQ(listShown(), (std::vector<std::string>{"4 Corners Game"}));
    EXPECT_EQ(c.gameListEntries(), listShown());
    EXPECT_EQ(board.CurrentGameNameLBL->caption(), "4 Corners Game");
    EXPECT_EQ(board.NextGameNameLBL->caption(), "");
    EXPECT_FALSE(Form::shown(board.NextGameGoButton));

    // Clear empties both lists and the board's name labels, but not the game in play.
    c.ClearGameButton_Click();
    EXPECT_TRUE(listShown().empty());
    EXPECT_EQ(c.YourGameList->listCount(), 0);
    EXPECT_EQ(board.CurrentGameNameLBL->caption(), "");
    EXPECT_EQ(board.NextGameLBLBIG->caption(), "");
    EXPECT_EQ(board.GameChosenTXT, "4Corners");  // the game in play stays
}

TEST_F(Chooser, GoBackPlaysTheFirstEntryWhenTheListHoldsMore) {
    // With two entries, going back plays the first, whose key is "BigX" despite its "(W)(NR)"
    // prefix; the second becomes the next game and the chooser closes.
    board.gameList.YourGameList = {"(W)(NR)Big X Game", "Full Card Game"};
    board.showGameList();
    ChooseGame& c = chooser();
    c.GoBackButton_Click();
    test::processEvents();
    EXPECT_EQ(board.GameChosenTXT, "BigX");
    EXPECT_EQ(board.NextGameLBL->caption(), "Full Card Game");
    EXPECT_EQ(board.NextGameLBLBIG->caption(), "Full Card Game");
    EXPECT_EQ(board.gameList.AddONLBL, "Label1");  // going back selects nothing
    EXPECT_EQ(t.forms().find<ChooseGame>(), nullptr);

    // With a single entry, Play closes the chooser and leaves "BigX" as the game in play.
    board.gameList.YourGameList = {"Full Card Game"};
    board.showGameList();
    chooser().PlayGameButton_Click();
    test::processEvents();
    EXPECT_EQ(board.GameChosenTXT, "BigX");
    EXPECT_EQ(t.forms().find<ChooseGame>(), nullptr);
}

// The card generator learns the game from the board's caption.
TEST_F(Chooser, PrintOpensTheCardGeneratorForTheGameInPlay) {
    t.files().write("CustomGames/Diagonal.txt", diagonalPattern());
    ChooseGame& c = chooser();
    // The board's plain caption names no game, so the print button opens no generator.
    board.setWindowTitle(Zavar75V3::kCaption);
    c.PrintZavarCardButton_Click();
    EXPECT_EQ(t.forms().find<PrintPatternV5>(), nullptr);

    apply("Two Lines Anyway Game");
    c.PrintZavarCardButton_Click();
    PrintPatternV5* generator = t.forms().find<PrintPatternV5>();
    ASSERT_NE(generator, nullptr);
    EXPECT_TRUE(Form::shown(generator));
    EXPECT_EQ(generator->NameGameLabel->caption(), "Two Lines Anyway Game");
    EXPECT_EQ(t.forms().find<ChooseGame>(), &c);  // the chooser stays

    apply("Big Diamond Game");
    // Image23_Click must bring the open generator's preview to the game just applied. For a
    // built-in game that is its printOpen cells; for a custom pattern it is its red cells. An
    // empty mismatch text means they agree.
    c.Image23_Click();
    EXPECT_EQ(test::previewMismatch(*generator, PatternCatalogue::byName("Big Diamond Game")->printOpen,
                                    kShadeDark),
              "");

    apply("Diagonal");
    c.Image23_Click();
    EXPECT_EQ(generator->NameGameLabel->caption(), "Diagonal");
    EXPECT_EQ(test::previewMismatch(*generator, CellSet::parse("6, 12, 18, 24"), kShadeDark), "");
}

}  // namespace
}  // namespace vuvudi
