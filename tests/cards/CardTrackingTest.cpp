/*
 * Drives the card tracker window through a board fixture, much as a caller would. Each test
 * applies a pattern and calls the numbers of chosen cells of card 111111. It then opens the
 * tracker through the board's Check Card command, types a card number and checks it, and reads
 * back cell colours, the two verdict banners and the overlay lines. The Tracker fixture writes two
 * card files under GeneratedCards before each test; board, t and apply come from the
 * PatternFixture base. The order of steps matters, because a check judges the calls and the
 * pattern in force on the board at the moment it runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>

#include "app/Welcome.h"
#include "cards/CardTracking.h"
#include "cards/OverlayLine.h"
#include "cards/TrackerFrame.h"
#include "cards/TrackerTestSupport.h"
#include "cards/TrackerWindowSupport.h"
#include "patterns/PatternTestSupport.h"

namespace vuvudi {
namespace {

// The palette's Window colour, which these tests treat as a cell's background.
QColor back(const Label* cell) {
    return cell->palette().color(QPalette::Window);
}
// The palette's WindowText colour, which these tests treat as the colour of a cell's number.
QColor fore(const Label* cell) {
    return cell->palette().color(QPalette::WindowText);
}

// A board with a chooser and two stored cards: 111111 holds 1..25 by CellIndex, 222222
// holds 26..50, so no number of one is on the other.
struct Tracker : test::PatternFixture {
    // Index 12 is written as Free, so 26 + 12 = 38 never appears: the other cells hold 26..37 and
    // 39..50.
    Tracker() {
        writeCard("111111", test::plainCardItems());
        std::vector<std::string> other;
        for (int i = 0; i < 25; ++i) other.push_back(i == 12 ? "Free" : std::to_string(26 + i));
        writeCard("222222", other);
    }
    // Each item goes on its own line ending in CRLF, in a file named after the card number under
    // GeneratedCards.
    void writeCard(const std::string& number, const std::vector<std::string>& items) {
        std::string text;
        for (const std::string& item : items) text += item + "\r\n";
        t.files().write("GeneratedCards/" + number + ".txt", text);
    }
    // Calls the numbers of these cells of card 111111.
    void callCells(const char* cells) {
        // Cells are given in CellSet's list syntax, such as "0-4" or "0, 4, 6", and are then
        // called on the board with the scripted random source.
        test::callBalls(board, t.random, test::ballsOf(CellSet::parse(cells)));
    }
    CardTracking& open() {
        // Opening through the board's own command prepares the tracker for the board's current
        // game, instead of loading it bare.
        board.CheckCardNumberButton_Click();
        return t.forms().get<CardTracking>();
    }
    // Types the number into the box and clicks Check Card (or presses Enter in the
    // box), as the caller does.
    void checkByHand(CardTracking& w, const QString& number, bool byEnter = false) {
        // The box is cleared first, so the typed number replaces the last one instead of being
        // appended to it.
        w.CardNumberTXT->clear();
        QTest::keyClicks(w.CardNumberTXT, number);
        if (byEnter)
            QTest::keyClick(w.CardNumberTXT, Qt::Key_Return);
        else
            QTest::mouseClick(w.CheckCardButton, Qt::LeftButton);
    }
    // Card 111111 checked, a winner of the Big X game.
    void checkABigXWinner(CardTracking& w) {
        // These are the eight X cells other than the centre, which is the card's free cell.
        apply("Big X Game");
        callCells("0, 4, 6, 8, 16, 18, 20, 24");
        checkByHand(w, "111111");
        // An ASSERT inside a void helper ends only the helper, not the calling test, so callers
        // still carry on after a failure here.
        ASSERT_TRUE(Form::shown(w.Winner));
    }
    static std::vector<int> linesShown(const CardTracking& w) {
        // Indices are collected in ascending order from 0 to kCount - 1, so callers can compare
        // the result with a literal vector.
        std::vector<int> shown;
        for (int k = 0; k < overlay::kCount; ++k)
            if (Form::shown(w.line(k))) shown.push_back(k);
        return shown;
    }
};

TEST_F(Tracker, TheGameStartLoadsItHiddenAndTheBoardsCommandShowsItPrepared) {
    Welcome& welcome = t.forms().get<Welcome>();
    welcome.Choose75NumberZavar_Click();
    CardTracking* tracker = t.forms().find<CardTracking>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_TRUE(tracker->isHidden());
    EXPECT_EQ(tracker->windowTitle(), "Zelpo Zavar Vuvudi - Card Tracker");
    EXPECT_EQ(tracker->CardDemo->caption(), "C Number - ");
    EXPECT_EQ(tracker->cells[0]->caption(), "?");
    EXPECT_EQ(tracker->Card1Free()->caption(), "Free");
    EXPECT_EQ(tracker->C1NumLBLN(0)->caption(), "N");
    // N's labels skip the free centre, so N index 3 is row 4 at cells[13], while O index 5 is
    // cells[24].
    EXPECT_EQ(tracker->C1NumLBLN(3), tracker->cells[13]) << "N row 4";
    EXPECT_EQ(tracker->C1NumLBLO(5), tracker->cells[24]);
    EXPECT_EQ(back(tracker->cells[0]), vbColor(0x404040)) << "no pattern shown: every cell blanked";
    EXPECT_TRUE(linesShown(*tracker).empty());
    EXPECT_FALSE(Form::shown(tracker->Winner) || Form::shown(tracker->NotAGoodZavar));

    apply("Big T Game");
    EXPECT_EQ(tracker->windowTitle(), "Zelpo Zavar Vuvudi - Card Tracker - BIG T");
    EXPECT_EQ(tracker->card.NumCountTXT, "9");
    // The board's key for Check Winning Card opens it, prepared for the Big T.
    const std::string key = board.shortcuts.ShortCutTXT[ShortcutKeys::CheckWinningCard];
    // The shortcut's first character is sent as a key code, which only works for characters whose
    // Qt key code equals their character code, such as digits and capital letters.
    QTest::keyClick(&board, static_cast<Qt::Key>(key.front()));
    EXPECT_FALSE(tracker->isHidden());
    EXPECT_EQ(tracker->CardNumberTXT->text(), "") << "the command's own key is not typed into the box";
    for (int i = 0; i < kCells; ++i) {
        // These four cells are the ones outside the Big T's open set. Here they show grey, not the
        // blanked colour that 4 Corners gives its outside cells below.
        const bool grey = i == 6 || i == 8 || i == 16 || i == 18;
        EXPECT_EQ(back(tracker->cells[i]), grey ? vbColor(0x808080) : QColor(Qt::white)) << i;
        EXPECT_EQ(fore(tracker->cells[i]), QColor(Qt::black)) << i;
    }

    apply("4 Corners Game");
    // Pressing the board's button with the tracker already open prepares the same window again for
    // the pattern now in play.
    QTest::mouseClick(board.CheckCardNumberButton, Qt::LeftButton);
    for (int i = 0; i < kCells; ++i) {
        const bool corner = i == 0 || i == 4 || i == 20 || i == 24;
        EXPECT_EQ(back(tracker->cells[i]), corner ? QColor(Qt::white) : vbColor(0x404040)) << i;
    }
    // Outside cells take the palette's ButtonText colour for their number, not black.
    EXPECT_EQ(fore(tracker->cells[0]), tracker->palette().color(QPalette::ButtonText));
}

// Reopening the tracker for the next player must not show the last player's verdict
// beside a card that is not marked yet.
TEST_F(Tracker, ReopeningAfterAWinShowsNoVerdictUntilTheNextCheck) {
    CardTracking& w = open();
    checkABigXWinner(w);
    // The second open() reprepares the same tracker instance, so the earlier winner's banners and
    // lines must be gone.
    open();
    EXPECT_FALSE(Form::shown(w.Winner) || Form::shown(w.NotAGoodZavar));
    EXPECT_TRUE(linesShown(w).empty());
}

// The whole path a caller takes: a pattern, calls, a winning card and then a losing one.
TEST_F(Tracker, AWinningCardThenALosingOneEachShowOnlyTheirOwnVerdict) {
    apply("Big X Game");
    // Cells 1 and 7 are called but lie off the X, which checks that calls outside the pattern are
    // not counted as red.
    callCells("0, 4, 6, 8, 16, 18, 20, 24, 1, 7");
    CardTracking& w = open();
    checkByHand(w, "111111");
    EXPECT_TRUE(Form::shown(w.Winner));
    EXPECT_FALSE(Form::shown(w.NotAGoodZavar));
    // The winning X is drawn as exactly the two diagonal overlay lines.
    EXPECT_EQ(linesShown(w), (std::vector<int>{overlay::kDiagonal1, overlay::kDiagonal2}));
    EXPECT_EQ(w.cells[7]->caption(), "8");
    // Red marks a called cell on the pattern, and the free centre is counted as one of them.
    EXPECT_EQ(back(w.cells[0]), QColor(Qt::red));
    EXPECT_EQ(back(w.Card1Free()), QColor(Qt::red));
    EXPECT_EQ(back(w.cells[1]), vbColor(0x808080)) << "a called number off the X ends grey";
    EXPECT_TRUE(t.messages.shown.empty());

    checkByHand(w, "222222");
    EXPECT_FALSE(Form::shown(w.Winner));
    EXPECT_TRUE(Form::shown(w.NotAGoodZavar));
    EXPECT_TRUE(linesShown(w).empty());
    EXPECT_EQ(w.cells[0]->caption(), "26");
    EXPECT_EQ(back(w.cells[0]), QColor(Qt::white));
    // Card 222222 shares no number with the calls, so only the free centre 12 counts as called.
    EXPECT_EQ(w.card.calledCells(), CellSet::parse("12"));
}

TEST_F(Tracker, AWrongNumberGetsTheMessageAndClearsTheVerdict) {
    apply("One Line Anyway Game");
    callCells("0-4");
    CardTracking& w = open();
    checkByHand(w, "111111");
    ASSERT_TRUE(Form::shown(w.Winner));

    // The three inputs are a number that is too short, a path that climbs out of the folder, and
    // one with a letter in it. Each is checked by pressing Enter and must give the same single
    // message, which joins the folder and the typed text with "/".
    for (const QString typed : {"123", "../111111", "11111x"}) {
        t.messages.shown.clear();
        checkByHand(w, typed, true);
        ASSERT_EQ(t.messages.shown.size(), 1u);
        const QString folder = QString::fromStdString((t.installed.path() / "GeneratedCards").string());
        EXPECT_EQ(t.messages.shown[0], "File " + folder + "/" + typed + ".txt does not exist");
        EXPECT_EQ(t.messages.captions.back(), "Zelpo Zavar Vuvudi");
        EXPECT_FALSE(Form::shown(w.Winner) || Form::shown(w.NotAGoodZavar));
        EXPECT_TRUE(linesShown(w).empty());
        EXPECT_EQ(back(w.cells[0]), QColor(Qt::white)) << "nothing of the earlier card is marked";
    }
}

// Spaces are dropped both from keystrokes and from pasted text while every other character is
// kept. After pasting, the cursor stands after the six digits that remain.
TEST_F(Tracker, TheNumberBoxKeepsSpacesOut) {
    CardTracking& w = open();
    QTest::keyClicks(w.CardNumberTXT, "12 3a?");
    EXPECT_EQ(w.CardNumberTXT->text(), "123a?");
    w.CardNumberTXT->clear();
    QApplication::clipboard()->setText(" 12 34  56 ");
    w.CardNumberTXT->paste();
    EXPECT_EQ(w.CardNumberTXT->text(), "123456");
    EXPECT_EQ(w.CardNumberTXT->cursorPosition(), 6);
}

// Tab leads from the number box to the older check, out of sight, and Space or Enter
// runs it; the hidden lists and counters take neither focus nor typing.
TEST_F(Tracker, TabReachesTheOlderCheckAndNothingElseTakesTheFocus) {
    apply("Big X Game");
    callCells("0, 4, 6, 8, 16, 18, 20, 24");
    CardTracking& w = open();
    w.show();
    QApplication::setActiveWindow(&w);
    std::vector<QWidget*> focusable;
    for (QWidget* child : w.findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus) focusable.push_back(child);
    // Exactly two widgets can take the focus: the number box and Command1.
    EXPECT_EQ(focusable.size(), 2u);
    // Command1 sits below the window's bottom edge, so it cannot be seen but can still be reached
    // with Tab.
    EXPECT_GE(w.Command1->y(), w.height()) << "the older check lies below the window's edge";
    EXPECT_EQ(w.Command1->text(), "Check Card Number");

    w.CardNumberTXT->setFocus();
    QTest::keyClicks(w.CardNumberTXT, "111111");
    QTest::keyClick(w.CardNumberTXT, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Command1);
    QTest::keyClick(w.Command1, Qt::Key_Space);
    EXPECT_EQ(w.card.WinOrNotLBL, "A Winner!");
    EXPECT_EQ(w.CardDemo->caption(), "C Number - 111111");
    EXPECT_TRUE(Form::shown(w.Winner));

    // The label is reset by hand, so the next expectation proves that Return ran the check again.
    w.card.WinOrNotLBL = "Winner Or Not";
    QTest::keyClick(w.Command1, Qt::Key_Return);
    EXPECT_EQ(w.card.WinOrNotLBL, "A Winner!");
    QTest::keyClick(w.Command1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.CardNumberTXT);
}

TEST_F(Tracker, ClosingDiscardsItAndTheNextOpeningStartsFromTheDesign) {
    apply("Big X Game");
    callCells("0");
    CardTracking& w = open();
    checkByHand(w, "111111");
    w.ExitButton_Click();
    // Events are processed so the exit takes effect before find is asked whether the tracker is
    // still loaded.
    test::processEvents();
    EXPECT_EQ(t.forms().find<CardTracking>(), nullptr);
    CardTracking& again = open();
    EXPECT_EQ(again.windowTitle(), "Zelpo Zavar Vuvudi - Card Tracker");
    EXPECT_EQ(again.cells[0]->caption(), "?");
    EXPECT_TRUE(again.CardNumberTXT->text().isEmpty());
    EXPECT_EQ(again.card.NumCountTXT, "0");
    // Cell 1 lies off the X but is not called, so it stays white and is not blanked.
    EXPECT_EQ(back(again.cells[1]), QColor(Qt::white)) << "prepared for the Big X game still in play";
}

// A custom pattern reaches the tracker from the board's previews and is judged by them.
TEST_F(Tracker, ACustomPatternIsJudgedByTheBoardsPreviews) {
    std::string pattern;
    // Lines where i % 6 == 0, that is cells 0, 6, 12, 18 and 24 (one diagonal), read "red" and the
    // rest "grey". Lines are joined by CRLF, with none after the last.
    for (int i = 0; i < 25; ++i) pattern += std::string(i % 6 == 0 ? "red" : "grey") + (i < 24 ? "\r\n" : "");
    t.files().write("CustomGames/Diagonal.txt", pattern);
    ASSERT_EQ(apply("Diagonal"), GamePlan::Branch::Custom);
    CardTracking& w = open();
    for (int i = 0; i < kCells; ++i) {
        const bool open = i == 0 || i == 6 || i == 12 || i == 18 || i == 24;
        EXPECT_EQ(back(w.cells[i]), open ? QColor(Qt::white) : vbColor(0x404040)) << i;
    }
    // The count needed to win is the five red cells of the custom pattern.
    EXPECT_EQ(w.card.NumToWinTXT, "5");
    // Cells 0, 6 and 18 plus the free centre make 4 of the 5; cell 1 is outside the pattern.
    // Calling 24 later makes 5, which wins.
    callCells("0, 6, 18, 1");
    checkByHand(w, "111111");
    EXPECT_TRUE(Form::shown(w.NotAGoodZavar));
    EXPECT_EQ(w.card.NumCountTXT, "4");
    EXPECT_EQ(back(w.cells[1]), vbColor(0x404040)) << "a called number outside the pattern is blanked";
    callCells("24");
    checkByHand(w, "111111");
    EXPECT_TRUE(Form::shown(w.Winner));
    // The older check gives no verdict on a custom game.
    w.Command1_Click();
    EXPECT_FALSE(Form::shown(w.Winner) || Form::shown(w.NotAGoodZavar));
}

// With the board closed, a check loads it hidden afresh: no calls, the empty pattern,
// judged by the one-line test.
TEST_F(Tracker, ACheckAfterTheBoardClosedReadsAFreshBoard) {
    apply("Full Card Game");
    callCells("0");
    CardTracking& w = open();
    // The board is unloaded while the tracker stays open, so the next check has to load a board of
    // its own.
    t.forms().unload(&board);
    test::processEvents();
    w.CardNumberTXT->setText("111111");
    w.CheckCardButton_Click();
    ASSERT_NE(t.forms().find<Zavar75V3>(), nullptr);
    EXPECT_TRUE(t.forms().find<Zavar75V3>()->isHidden());
    // The freshly loaded board has called nothing, so only the free centre is marked.
    EXPECT_EQ(w.card.calledCells(), CellSet::parse("12"));
    EXPECT_TRUE(Form::shown(w.NotAGoodZavar));
    EXPECT_EQ(w.card.WinOrNotLBL, "No Win");
}

// A board started again plays the empty pattern; a tracker left open must not go on
// judging the game the board played before, by either check.
TEST_F(Tracker, AnOpenTrackerFollowsTheGameOfABoardStartedAgain) {
    CardTracking& w = open();
    checkABigXWinner(w);

    // Exiting and relaunching from the start window gives a new board playing NoPattern, while the
    // same tracker window stays loaded.
    board.ExitButton_Click();
    test::processEvents();
    t.forms().get<Welcome>().Choose75NumberZavar_Click();
    Zavar75V3& again = t.forms().get<Zavar75V3>();
    ASSERT_EQ(again.GameChosenTXT, "NoPattern");
    ASSERT_EQ(t.forms().find<CardTracking>(), &w);
    EXPECT_EQ(w.windowTitle(), "Zelpo Zavar Vuvudi - Card Tracker - NO PATTERN");
    EXPECT_FALSE(Form::shown(w.Winner) || Form::shown(w.NotAGoodZavar));
    EXPECT_TRUE(linesShown(w).empty());
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(back(w.cells[i]), QColor(Qt::white)) << i;

    // Column B: one line, which the empty pattern's test calls a win.
    test::callBalls(again, t.random, test::ballsOf(CellSet::parse("0-4")));
    checkByHand(w, "111111");
    EXPECT_TRUE(Form::shown(w.Winner));
    w.Command1_Click();
    // Command1 must judge by the tracker's current caption, not by the Big X caption it showed
    // before.
    EXPECT_NE(w.card.WinOrNotLBL, "Not A Good Zavar") << "judged as the Big X no longer in play";
    EXPECT_FALSE(Form::shown(w.NotAGoodZavar));
}

TEST_F(Tracker, TheCardsOpenCellsCanBeCopiedToTheBoardsPreviews) {
    CardTracking& w = open();
    // Everything is blanked first, so the small diamond's cells 7, 11-13 and 17 are the only open
    // cells copied to the board's two previews.
    w.BlankEverythingOut();
    w.ShowTheCardTrackerSamllDiamondPattern();
    w.CopyFromCardTrackingPatternTOZavar75V3();
    EXPECT_EQ(test::shownCells(board.RedSquare), CellSet::parse("7, 11-13, 17"));
    EXPECT_EQ(test::shownCells(board.RedSquare2), CellSet::parse("7, 11-13, 17"));
    EXPECT_EQ(back(w.cells[7]), QColor(Qt::white));
}

}  // namespace
}  // namespace vuvudi
