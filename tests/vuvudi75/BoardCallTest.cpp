/*
 * Tests number calls on the Zavar75V3 board. Each test gets fresh TestServices and a board whose
 * call limit is 75. Scripting ScriptedRandom makes the drawn ball known in advance. After a call,
 * the tests check the labels, the pictures, the sounds played and the pool.
 */
#include <gtest/gtest.h>

#include "platform/BallLabel.h"
#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

struct BoardCall : ::testing::Test {
    // b refers into t's forms, so t must be declared first, since members are built in declaration
    // order.
    BoardCall() : b(t.forms().get<Zavar75V3>()) { b.draw.MaxCallNumLBL = "75"; }
    // Stand-ins for every picture a call of `ball` with count `count` loads.
    void standInsFor(const std::string& ball, const std::string& count) {
        // Covers the count picture, the current ball in both layouts and the previous ball in both
        // layouts. The previous pictures are checked on the call after the one that draws the
        // ball.
        test::standIn(t, Zavar75V3::callCountPicture(count));
        test::standIn(t, Zavar75V3::currentBallPicture(ball));
        test::standIn(t, Zavar75V3::bigCurrentBallPicture(ball));
        test::standIn(t, Zavar75V3::previousBallPicture(ball));
        test::standIn(t, Zavar75V3::bigPreviousBallPicture(ball));
    }
    test::TestServices t;
    Zavar75V3& b;
};

TEST_F(BoardCall, FirstAndSecondCallShowCountBallsAndSpeak) {
    standInsFor("N42", "1");
    standInsFor("B1", "2");
    const QString previousDesign = b.LastNumberIMG->picturePath();
    // In a full pool in board order, index 41 is ball 42, N42; later, index 50 is G51.
    t.random.script({test::pickFromFullPool(41)});
    b.CallANumberButton_Click();

    EXPECT_EQ(b.draw.CurrentNumberLBL, "N42");
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");
    EXPECT_EQ(b.CallCountIMG->picturePath(),
              test::shows(t, "\\ResourceFiles\\TopMenuBar\\NumberOfCalls\\1.bmp"));
    EXPECT_EQ(b.CurrentNumberIMG->picturePath(),
              test::shows(t, "\\ResourceFiles\\75Number\\Numbers\\N42.bmp"));
    EXPECT_EQ(b.CurrentNumberIMGBIG->picturePath(), test::shows(t, "\\ResourceFiles\\Big75Numbers\\N42.bmp"));
    EXPECT_EQ(b.LastNumberIMG->picturePath(), previousDesign);  // no previous ball yet
    ASSERT_EQ(t.sound.played.size(), 1u);
    // With no language set, the call speaks from EnglishNumbers.
    EXPECT_EQ(t.sound.played[0], t.installed.folder().path("\\EnglishNumbers\\N42.WAV"));
    // Drawing one of 75 balls leaves 74, and N42's tile, boardnum[41], is hidden.
    EXPECT_EQ(b.draw.UncalledList().size(), 74u);
    EXPECT_FALSE(Form::shown(b.boardnum[41]));
    EXPECT_FALSE(Form::shown(b.BigShortCutSymbol));
    EXPECT_FALSE(Form::shown(b.BigShortCutSymbolIMG));

    // With N42 gone, 0.0 draws B1, the first ball left in board order.
    t.random.script({0.0});
    b.CallNumberButtonSmall_Click();
    EXPECT_EQ(b.draw.CurrentNumberLBL, "B1");
    EXPECT_EQ(b.LastNumberIMG->picturePath(),
              test::shows(t, "\\ResourceFiles\\75Number\\PrevNumbers\\N42.bmp"));
    EXPECT_EQ(b.LastNumberIMGBIG->picturePath(),
              test::shows(t, "\\ResourceFiles\\Big75Numbers\\PreviousBIGNumbers\\N42.bmp"));
}

TEST_F(BoardCall, SpeaksInTheChosenLanguage) {
    // The French and Spanish files add an FR or SP suffix to the ball's name. DE has no file, and
    // nullptr means nothing may be played.
    const struct {
        const char* code;
        const char* file;
    } cases[] = {{"EN", "\\EnglishNumbers\\N42.WAV"},
                 {"FR", "\\FrenchNumbers\\N42FR.WAV"},
                 {"SP", "\\SpanishNumbers\\N42SP.WAV"},
                 {"DE", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Restore and newGame put all 75 balls back in board order, so index 41 is N42 in every
        // case. The sound log is cleared so each case checks only its own call.
        b.RestoreAllNumbersButton_Click();
        b.draw.newGame(t.random);  // board order, so the scripted pick is known
        t.sound.played.clear();
        b.LanguageTXT = c.code;
        t.random.script({test::pickFromFullPool(41)});
        b.CallANumberButton_Click();
        EXPECT_EQ(b.draw.CurrentNumberLBL, "N42");
        if (c.file) {
            ASSERT_EQ(t.sound.played.size(), 1u);
            EXPECT_EQ(t.sound.played[0], t.installed.folder().path(c.file));
        } else {
            EXPECT_TRUE(t.sound.played.empty());
        }
    }
}

TEST_F(BoardCall, MuteInEitherLayoutSilencesCallAndRepeat) {
    // Muting through the big layout's button shows MuteStatusButtonOFF.
    b.MuteStatusButtonBIGNUMBER_Click();
    EXPECT_TRUE(Form::shown(b.MuteStatusButtonOFF));
    b.CallANumberButton_Click();
    b.RepeatNumberButton_Click();
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");
    EXPECT_TRUE(t.sound.played.empty());
    b.MuteStatusButtonOFF_Click();  // unmuting does not replay
    EXPECT_TRUE(t.sound.played.empty());
    // This repeat is the only sound: the muted call and repeat were dropped, not held back.
    b.RepeatNumberButtonBIG_Click();
    EXPECT_EQ(t.sound.played.size(), 1u);
}

// Before the first draw there is no ball: a repeat is silent rather than asking for a
// sound file that cannot exist.
TEST_F(BoardCall, RepeatBeforeTheFirstCallIsSilentAndAfterItRepeatsTheBall) {
    b.RepeatNumberButton_Click();
    EXPECT_TRUE(t.sound.played.empty());
    t.random.script({test::pickFromFullPool(50)});
    b.CallANumberButton_Click();
    b.RepeatNumberButton_Click();
    // The call and its repeat give two sounds, and the repeat adds no call.
    ASSERT_EQ(t.sound.played.size(), 2u);
    EXPECT_EQ(t.sound.played[1], t.installed.folder().path("\\EnglishNumbers\\G51.WAV"));
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "1");
}

TEST_F(BoardCall, AllSeventyFiveByTheButtonThenNothingMore) {
    // With the limit at 75, 75 clicks empty the pool and hide every tile.
    for (int i = 0; i < 75; ++i) b.CallANumberButton_Click();
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "75");
    EXPECT_TRUE(b.draw.UncalledList().empty());
    for (Image* tile : b.boardnum) EXPECT_FALSE(Form::shown(tile));
    // The called list and the sound count are taken before a 76th click, which must change
    // neither.
    const auto called = b.draw.CalledList();
    const auto sounds = t.sound.played.size();
    b.CallANumberButton_Click();
    EXPECT_EQ(b.draw.CalledList(), called);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "75");
    EXPECT_EQ(t.sound.played.size(), sounds);
    EXPECT_EQ(b.draw.LastNumberLBL2, called.back());
}

// Players must never see a call count with no number beside it.
TEST_F(BoardCall, AnEmptyPoolBelowTheLimitShowsNoNewCount) {
    standInsFor("B1", "1");
    // The pool is emptied while the count is 0 and the limit is 75, so it is the pool, not the
    // limit, that stops the call.
    b.draw.removeFromPool([](const std::string&) { return true; });
    const QString countPicture = b.CallCountIMG->picturePath();
    // The picture is shown first, so its being hidden afterwards proves the call command's last
    // step ran.
    b.WildNumCURRENTImg->show();
    b.CallANumberButton_Click();
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(b.CallCountIMG->picturePath(), countPicture);
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_FALSE(Form::shown(b.WildNumCURRENTImg));  // the call command's last step still runs
}

TEST_F(BoardCall, RestoreAllNumbersBringsEveryBallBackAndKeepsTheLimit) {
    // A limit of 60, set before the calls, must survive the restore.
    b.draw.MaxCallNumLBL = "60";
    for (int i = 0; i < 5; ++i) b.CallANumberButton_Click();
    // Sets letter state that the restore must undo: calledImage(1, 2) is shown again and
    // letterOverlay(0, 2) is hidden.
    b.draw.takeLetterOut(2);
    b.setLetterToggle(1, 2, false);
    b.letterOverlay(0, 2)->show();
    // Start.bmp is the picture the current ball returns to after the restore.
    test::standIn(t, "\\ResourceFiles\\75Number\\Numbers\\Start.bmp");
    b.RestoreAllNumbersButton_Click();
    EXPECT_EQ(b.draw.UncalledList().size(), 75u);
    EXPECT_TRUE(b.draw.CalledList().empty());
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(b.draw.MaxCallNumLBL, "60");
    EXPECT_TRUE(Form::shown(b.calledImage(1, 2)));
    EXPECT_FALSE(Form::shown(b.letterOverlay(0, 2)));
    for (Image* tile : b.boardnum) EXPECT_TRUE(Form::shown(tile));
    EXPECT_EQ(b.CurrentNumberIMG->picturePath(),
              test::shows(t, "\\ResourceFiles\\75Number\\Numbers\\Start.bmp"));
    EXPECT_TRUE(Form::shown(b.BigShortCutSymbol));
}

}  // namespace
}  // namespace vuvudi
