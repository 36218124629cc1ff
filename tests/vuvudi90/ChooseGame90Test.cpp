/*
 * Checks the ChooseGame90 window against the Zavar90 board, both reached through the shared
 * TestServices form registry. A choice shows one banner on the chooser and one on the board and
 * sets the board's red row bars. The chooser opens on the board's pattern, is not updated by a
 * later reset on the board, and Go Back unloads it. A choice made after the board was unloaded
 * loads a new, hidden board that holds the pattern and a fresh list of 90 numbers.
 */
#include <gtest/gtest.h>

#include "vuvudi90/Board90Support.h"
#include "vuvudi90/ChooseGame90.h"

namespace vuvudi {
namespace {

using test::shownOf;

// The bars of rows 1 to 3 in order, compared as a whole with each case's expected rows.
std::vector<bool> redRows(const Zavar90& b) {
    return {Form::shown(b.RedRow1), Form::shown(b.RedRow2), Form::shown(b.RedRow3)};
}

// The patterns whose banner the chooser shows; a correct window gives exactly one.
std::vector<Pattern90> bannersShown(const ChooseGame90& c) {
    std::vector<Pattern90> shown;
    for (Pattern90 p : {Pattern90::OneLine, Pattern90::TwoLines, Pattern90::FullHouse, Pattern90::None})
        if (Form::shown(c.patternBanner(p))) shown.push_back(p);
    return shown;
}

TEST(ChooseGame90, EachChoiceShowsItsBannersAndRedBars) {
    test::TestServices t;
    Zavar90& b = t.forms().get<Zavar90>();
    // The chooser is loaded through the board's button, not straight from the registry.
    b.ChooseGameButton_Click();
    ChooseGame90& c = t.forms().get<ChooseGame90>();
    EXPECT_EQ(c.windowTitle(), "Choose A Game From The Options Below - Click On It To Set The Game  Up.");
    // With no pattern set, the None banner is the one shown.
    EXPECT_EQ(bannersShown(c), std::vector<Pattern90>{Pattern90::None});
    // Each case names a chooser handler as a member pointer, the pattern it must select and the
    // red rows the board then shows: three for a full house, two for two lines, one for one line,
    // none after a reset.
    const struct {
        void (ChooseGame90::*choose)();
        Pattern90 pattern;
        std::vector<bool> rows;
    } cases[] = {{&ChooseGame90::FullHouse_Click, Pattern90::FullHouse, {true, true, true}},
                 {&ChooseGame90::TwoLines_Click, Pattern90::TwoLines, {true, true, false}},
                 {&ChooseGame90::OneLine_Click, Pattern90::OneLine, {true, false, false}},
                 {&ChooseGame90::ResetPatternButton_Click, Pattern90::None, {false, false, false}}};
    // The cases run in turn on the same two windows, so each one also checks that the previous
    // banner and bars were cleared.
    for (const auto& k : cases) {
        (c.*k.choose)();
        EXPECT_EQ(bannersShown(c), std::vector<Pattern90>{k.pattern});
        EXPECT_EQ(b.pattern(), k.pattern);
        // The four board banners' shown flags are added up: exactly one may be visible.
        int boardBanners = 0;
        for (Pattern90 p : {Pattern90::OneLine, Pattern90::TwoLines, Pattern90::FullHouse, Pattern90::None})
            boardBanners += Form::shown(b.patternBanner(p));
        EXPECT_EQ(boardBanners, 1);
        EXPECT_EQ(redRows(b), k.rows);
    }
}

// The chooser opens on the board's pattern; a reset on the board is not carried into
// an open chooser; Go Back closes it and leaves the board alone.
TEST(ChooseGame90, OpensOnTheBoardsPatternAndGoesBack) {
    test::TestServices t;
    Zavar90& b = t.forms().get<Zavar90>();
    b.setPattern(Pattern90::TwoLines);
    b.ChooseGameButton_Click();
    ChooseGame90& c = t.forms().get<ChooseGame90>();
    EXPECT_EQ(bannersShown(c), std::vector<Pattern90>{Pattern90::TwoLines});
    // The reset changes the board but the open chooser still shows TwoLines.
    b.ResetEverythingButton_Click();
    EXPECT_EQ(bannersShown(c), std::vector<Pattern90>{Pattern90::TwoLines});
    // Printing loads PrintPattern90 and leaves the chooser loaded beside it.
    c.PrintZavarCardsButton_Click();
    EXPECT_TRUE(t.forms().isLoaded("PrintPattern90"));
    EXPECT_TRUE(t.forms().isLoaded("ChooseGame90"));
    c.GoBackButton_Click();
    EXPECT_FALSE(t.forms().isLoaded("ChooseGame90"));
    // The board keeps the None pattern its reset gave it.
    EXPECT_EQ(b.pattern(), Pattern90::None);
}

// A choice after the board was closed loads the board hidden and gives it the pattern.
TEST(ChooseGame90, AChoiceLoadsAClosedBoardHidden) {
    test::TestServices t;
    t.forms().get<Zavar90>().ChooseGameButton_Click();
    ChooseGame90& c = t.forms().get<ChooseGame90>();
    // processEvents lets the unload complete, so find<Zavar90> below sees a newly loaded board.
    t.forms().unload("Zavar90");
    test::processEvents();
    c.FullHouse_Click();
    Zavar90* b = t.forms().find<Zavar90>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(b->pattern(), Pattern90::FullHouse);
    EXPECT_EQ(b->draw.List1.size(), 90u);
}

}  // namespace
}  // namespace vuvudi
