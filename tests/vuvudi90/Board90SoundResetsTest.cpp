/*
 * Checks speaking and the two resets on the 90-number board. A call or repeat plays a WAV file
 * named after the current number in a folder for the chosen language, and mute stops both.
 * ResetGame starts a new draw but keeps the view, the pattern and a running caller.
 * ResetEverything also clears the pattern, stops the caller and returns to the uncalled view. Both
 * bring back English and keep mute on.
 */
#include <gtest/gtest.h>

#include "vuvudi90/Board90Support.h"

namespace vuvudi {
namespace {

using test::shownOf;

struct Board90Sound : test::Board90Fixture, ::testing::Test {
    // The relative path starts with a backslash, as the board builds it.
    std::filesystem::path file(const std::string& relative) { return t.installed.folder().path(relative); }
};

TEST_F(Board90Sound, SpeaksTheNumberInTheChosenLanguage) {
    b.RepeatNumberButton_Click();  // no number yet: silence
    EXPECT_TRUE(t.sound.played.empty());
    b.PickLanguageFR_Click();
    EXPECT_EQ(b.Label2->caption(), "French");
    EXPECT_TRUE(Form::shown(b.PickLanguageEN));
    EXPECT_FALSE(Form::shown(b.PickLanguageFR));
    b.CallANumberButton_Click();
    const std::string n = b.draw.CurrentNumberLBL;
    ASSERT_EQ(t.sound.played.size(), 1u);
    // The French file sits in its own folder with an FR suffix after the number.
    EXPECT_EQ(t.sound.played[0], file("\\FrenchNumbers\\" + n + "FR.WAV"));
    b.PickLanguageEN_Click();
    b.RepeatNumberButton_Click();
    ASSERT_EQ(t.sound.played.size(), 2u);
    EXPECT_EQ(t.sound.played[1], file("\\EnglishNumbers\\" + n + "EN.WAV"));
    EXPECT_EQ(b.draw.numcount, "1");  // repeat changes nothing else
}

// Mute stops the sound only; the draw still moves on, so numcount reaches 1.
TEST_F(Board90Sound, MutedNothingIsSpokenAndUnmutingSaysNothing) {
    b.turnmuteon_Click();
    EXPECT_TRUE(b.muted());
    b.CallANumberButton_Click();
    b.RepeatNumberButton_Click();
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(b.draw.numcount, "1");
    b.turnmuteoff_Click();
    EXPECT_FALSE(b.muted());
    // Unmuting does not replay the last number; only a repeat speaks it.
    EXPECT_TRUE(t.sound.played.empty());
    b.RepeatNumberButton_Click();
    EXPECT_EQ(t.sound.played.size(), 1u);
}

struct Board90Resets : test::Board90Fixture, ::testing::Test {
    // Five calls, French, mute and a pattern: state the resets either clear or keep.
    void playSome() {
        for (int i = 0; i < 5; ++i) b.CallANumberButton_Click();
        b.PickLanguageFR_Click();
        b.turnmuteon_Click();
        b.setPattern(Pattern90::TwoLines);
    }
    void expectNewGame() {
        EXPECT_EQ(b.draw.List1.size(), 90u);
        EXPECT_EQ(b.draw.List1.front(), "1");
        EXPECT_TRUE(b.draw.List2.empty());
        EXPECT_EQ(b.draw.numcount, "0");
        EXPECT_EQ(b.draw.CurrentNumberLBL, "X");
        EXPECT_EQ(b.draw.PREVNUMBERLBL, "X");
        EXPECT_EQ(shownOf(b.BigNumNEW), std::vector<int>{0});
        EXPECT_EQ(shownOf(b.BigPREVNum), std::vector<int>{0});
        EXPECT_EQ(shownOf(b.CallCount), std::vector<int>{0});
        EXPECT_TRUE(Form::shown(b.BigShortCutSymbol));
        EXPECT_EQ(b.Label2->caption(), "English");
        EXPECT_TRUE(b.muted());  // mute holds across games
    }
};

TEST_F(Board90Resets, ResetGameKeepsViewPatternAndRunningCaller) {
    playSome();
    b.TurnAutoVuvudiONButton_Click();
    b.AutoCall_Timer();
    b.ShowNumCall_Click();
    b.ResetGame_Click();
    expectNewGame();
    EXPECT_TRUE(b.calledView());
    EXPECT_EQ(test::tilesShown(b), 0);
    EXPECT_EQ(b.pattern(), Pattern90::TwoLines);
    EXPECT_TRUE(Form::shown(b.RedRow2));
    EXPECT_TRUE(b.autoCallerOn());
    EXPECT_TRUE(b.AutoCall->enabled());
    // The caller went on at 9 and ticked once, and ResetGame leaves its countdown at 8 rather than
    // restarting it.
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "8");
    b.ShowNumUnCall_Click();
    b.ResetGame_Click();
    // After a reset in the uncalled view no number is called, so all 90 tiles show.
    EXPECT_EQ(test::tilesShown(b), 90);
    // A new game after a full one calls again.
    while (!b.draw.gameOver()) b.CallANumberButton_Click();
    b.ResetGame_Click();
    b.CallANumberButton_Click();
    EXPECT_EQ(b.draw.numcount, "1");
    EXPECT_EQ(shownOf(b.BigPREVNum), std::vector<int>{0});
}

TEST_F(Board90Resets, ResetEverythingClearsPatternStopsTheCallerAndShowsTheUncalledView) {
    playSome();
    // Four steps faster from the starting 9 seconds give 5.
    b.SpeedUpButton_Click();
    b.SpeedUpButton_Click();
    b.SpeedUpButton_Click();
    b.SpeedUpButton_Click();
    b.TurnAutoVuvudiONButton_Click();
    b.AutoCall_Timer();
    b.ShowNumCall_Click();
    b.ResetEverythingButton_Click();
    expectNewGame();
    EXPECT_EQ(b.pattern(), Pattern90::None);
    EXPECT_FALSE(Form::shown(b.RedRow1) || Form::shown(b.RedRow2) || Form::shown(b.RedRow3));
    EXPECT_FALSE(b.autoCallerOn());
    EXPECT_FALSE(b.AutoCall->enabled());
    // ResetEverything keeps the chosen interval and restarts the countdown from it.
    EXPECT_EQ(b.autoCaller.AutoTimerInterval, "5");
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "5");
    EXPECT_FALSE(b.calledView());
    EXPECT_EQ(test::tilesShown(b), 90);
}

}  // namespace
}  // namespace vuvudi
