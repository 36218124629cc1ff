#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "restrictions/BoardRestrictionsSupport.h"
#include "restrictions/ShowWildNumbers.h"
#include "restrictions/WildNumberZavarInfo.h"

namespace vuvudi {
namespace {

struct WildGame : test::RestrictionsFixture {
    WildGame() { board.draw.newGame(t.random); }  // board order, so the wild balls are known
    void arm() {
        board.WildNumberButton_Click();
        t.forms().get<WildNumberZavarInfo>().OKButton_Click();
        test::processEvents();
    }
    ShowWildNumbers* shown() { return t.forms().find<ShowWildNumbers>(); }
    // What the wild numbers window shows, row by row.
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        if (ShowWildNumbers* w = shown())
            for (Label* label : w->WildNumbLBL)
                if (Form::shown(label)) out.push_back(label->caption().toStdString());
        return out;
    }
    bool badge() const { return Form::shown(board.WildNumCURRENTImg); }
};

TEST_F(WildGame, TheIntroductionArmsOnOkOnlyAndStaysModeless) {
    board.WildNumberButton_Click();
    WildNumberZavarInfo* info = t.forms().find<WildNumberZavarInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(Form::shown(info));
    EXPECT_FALSE(info->isModal());
    EXPECT_EQ(info->windowTitle(), "Wild Number Zavar - Introduction");
    info->close();  // the close box
    test::processEvents();
    EXPECT_EQ(t.forms().find<WildNumberZavarInfo>(), nullptr);
    EXPECT_NE(board.WildNumberLBL, "ON");

    arm();
    EXPECT_EQ(board.WildNumberLBL, "ON");
    EXPECT_EQ(t.forms().find<WildNumberZavarInfo>(), nullptr);
}

TEST_F(WildGame, TheArmedCallCallsTheDigitOnceAndShowsItsBalls) {
    arm();
    arm();  // arming twice still gives one wild call
    callBall("B13");
    EXPECT_EQ(board.draw.CalledList(),
              (std::vector<std::string>{"B13", "O73", "O63", "G53", "N43", "N33", "I23", "B3"}));
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "1");
    EXPECT_EQ(litTiles(), fromList(false));
    EXPECT_EQ(listed(), (std::vector<std::string>{"B3", "B13", "I23", "N33", "N43", "G53", "O63", "O73"}));
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->windowTitle(), "Wild Numbers Called");
    EXPECT_TRUE(badge());
    EXPECT_EQ(board.WildNumberLBL, "OFF");

    callBall("B1");  // an ordinary call: no ball ending in 1 moves
    EXPECT_EQ(board.draw.CalledList().size(), 9u);
    EXPECT_FALSE(badge());
    EXPECT_EQ(listed().size(), 8u);  // the window stays until its OK
    shown()->OKButton_Click();
    test::processEvents();
    EXPECT_EQ(shown(), nullptr);
}

// In the "Called" view only the balls the step called light up: those of a letter out
// of play were never called and stay dark, and the list leaves them out.
TEST_F(WildGame, TheCalledViewLightsOnlyWhatTheStepCalled) {
    board.excludeLetter(2);
    board.ShowNumCall_Click();
    arm();
    callBall("B13");
    EXPECT_EQ(litTiles(), (std::set<int>{3, 13, 23, 53, 63, 73}));
    EXPECT_EQ(litTiles(), fromList(true));
    EXPECT_EQ(listed(), (std::vector<std::string>{"B3", "B13", "I23", "G53", "O63", "O73"}));
    // Rows of four: the first four on the first row, the others on the second.
    ShowWildNumbers& w = *shown();
    EXPECT_EQ(w.WildNumbLBL[3]->y(), w.WildNumbLBL[0]->y());
    EXPECT_GT(w.WildNumbLBL[4]->y(), w.WildNumbLBL[0]->y());
}

TEST_F(WildGame, AReusedWindowShowsOnlyTheNewList) {
    arm();
    callBall("B13");
    ASSERT_EQ(listed().size(), 8u);
    for (int c : {0, 4}) board.excludeLetter(c);
    arm();
    callBall("N36");
    EXPECT_EQ(listed(), (std::vector<std::string>{"I16", "I26", "N36", "G46", "G56"}));
}

// With nothing left to draw the armed call still calls the digit of the last ball.
TEST_F(WildGame, AnArmedCallThatDrawsNothingStillCallsTheDigit) {
    callBall("I18");
    board.draw.MaxCallNumLBL = "1";
    arm();
    board.CallANumberButton_Click();
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "1");
    EXPECT_EQ(board.draw.CalledList().size(), 7u);
    EXPECT_EQ(listed().size(), 7u);
    EXPECT_TRUE(badge());
}

TEST_F(WildGame, TheCallKeyWorksWhileEitherWildWindowIsInFront) {
    board.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber] = "C";
    board.WildNumberButton_Click();
    QTest::keyClick(t.forms().find<WildNumberZavarInfo>(), Qt::Key_C);
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "1");
    EXPECT_EQ(board.draw.CalledList().size(), 1u);  // not armed yet: an ordinary call
    t.forms().get<WildNumberZavarInfo>().OKButton_Click();
    test::processEvents();
    callBall("B13");
    QTest::keyClick(shown(), Qt::Key_C);
    EXPECT_EQ(board.draw.NumberOFCallsLBL, "3");
}

// A board opened later starts not armed, so nothing of the closed game stays open.
TEST_F(WildGame, LeavingTheBoardClosesItsWildWindows) {
    arm();
    callBall("B13");
    board.WildNumberButton_Click();
    board.ExitButton_Click();
    test::processEvents();
    EXPECT_EQ(t.forms().find<ShowWildNumbers>(), nullptr);
    EXPECT_EQ(t.forms().find<WildNumberZavarInfo>(), nullptr);
    EXPECT_EQ(t.forms().find<Zavar75V3>(), nullptr);
}

// A game list entry marked "(W)" arms the game once its game is applied; moving on
// to an unmarked entry disarms it.
TEST_F(WildGame, AMarkedGameListEntryArmsItsGame) {
    board.applyGameListEffect(
        board.gameList.loadEntries({"(W)Full Card Game", "Big X Game", "(W)(NR)Full Card Game"}));
    EXPECT_EQ(board.WildNumberLBL, "ON");
    board.draw.newGame(t.random);
    callBall("O70");
    EXPECT_EQ(board.draw.CalledList().size(), 7u);
    EXPECT_TRUE(badge());

    board.NextGameGoButton_Click();
    EXPECT_EQ(board.WildNumberLBL, "OFF");
    arm();
    board.NextGameGoButton_Click();  // "(W)(NR)": armed again, and the calls stand
    EXPECT_EQ(board.WildNumberLBL, "ON");
    board.CallANumberButton_Click();
    EXPECT_EQ(board.WildNumberLBL, "OFF");
    board.NextGameGoButton_Click();  // past the last entry: its mark still arms
    EXPECT_EQ(board.WildNumberLBL, "ON");
}

// "(W)(NR)Full Card Game" stays whole on the board's next-game banner.
TEST_F(WildGame, TheNextGameBannerFitsALongEntry) {
    board.applyGameListEffect(board.gameList.loadEntries({"Big X Game", "(W)(NR)Full Card Game"}));
    for (Label* label : {board.NextGameLBL, board.NextGameLBLBIG}) {
        EXPECT_EQ(label->caption(), "(W)(NR)Full Card Game");
        const QFontMetricsF metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->caption()), label->width());
        EXPECT_LE(metrics.height(), label->height());
    }
}

}  // namespace
}  // namespace vuvudi
