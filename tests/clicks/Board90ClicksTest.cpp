// Real clicks on the 90-number board, its pattern chooser and its card sheets.
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/HelpStuff.h"
#include "clicks/ClickScenes.h"
#include "preferences/EditShortcutsForm90.h"
#include "vuvudi90/ChooseGame90.h"
#include "vuvudi90/PrintPattern90.h"

namespace vuvudi {
namespace {

using test::closes;
using test::opens;

// The interval is recorded as the board opens, so the speed rows can check one step up or down
// from it. They do not hard-code a starting value.
struct Board90 : test::OverBoard90<Zavar90> {
    explicit Board90(test::TestServices& services)
        : OverBoard90(services), interval(w.autoCaller.interval()) {}
    int interval;  // the automatic caller's seconds as the board opened
};

// These are the shared row effects, instantiated for this scene type so they fit the row
// signatures.
const auto callOne = test::callOne<Board90>;
const auto oneBallCalledAndSpoken = test::oneBallCalledAndSpoken<Board90>;
const auto ballSpokenAgain = test::ballSpokenAgain<Board90>;

// Every control of the board, whatever size the caller gives the window.
test::ClickTable<Board90> board90Rows() {
    // Several rows carry a setup so that their click has something to change. Repeat and ResetGame
    // need a ball called first. The OFF, UnCall, EN and mute-off rows first switch to the opposite
    // state. The speed rows compare with the interval kept in Board90.
    return {
        {"CallANumberButton", &Zavar90::CallANumberButton, oneBallCalledAndSpoken},
        {"RepeatNumberButton", &Zavar90::RepeatNumberButton, ballSpokenAgain, callOne},
        {"TurnAutoVuvudiONButton", &Zavar90::TurnAutoVuvudiONButton,
         [](Board90& s) { EXPECT_TRUE(s.w.AutoCall->enabled()); }},
        {"TurnAutoVuvudiOFFButton", &Zavar90::TurnAutoVuvudiOFFButton,
         [](Board90& s) { EXPECT_FALSE(s.w.AutoCall->enabled()); },
         [](Board90& s) { s.w.TurnAutoVuvudiONButton_Click(); }},
        {"ResetGame", &Zavar90::ResetGame, [](Board90& s) { EXPECT_TRUE(s.w.draw.List2.empty()); }, callOne},
        {"ResetEverythingButton", &Zavar90::ResetEverythingButton,
         [](Board90& s) {
             // Unlike ResetGame, which only needs the called list emptied, ResetEverything must
             // also clear the chosen pattern.
             EXPECT_TRUE(s.w.draw.List2.empty());
             EXPECT_EQ(s.w.pattern(), Pattern90::None);
         },
         [](Board90& s) {
             // A ball is called and a pattern chosen, so both resets have something to undo.
             callOne(s);
             s.w.setPattern(Pattern90::OneLine);
         }},
        {"ShowNumCall", &Zavar90::ShowNumCall,
         [](Board90& s) { EXPECT_TRUE(Form::shown(s.w.ShowNumUnCall)); }},
        {"ShowNumUnCall", &Zavar90::ShowNumUnCall,
         [](Board90& s) { EXPECT_TRUE(Form::shown(s.w.ShowNumCall)); },
         [](Board90& s) { s.w.ShowNumCall_Click(); }},
        {"PickLanguageFR", &Zavar90::PickLanguageFR,
         [](Board90& s) { EXPECT_EQ(s.w.Label2->caption(), "French"); }},
        {"PickLanguageEN", &Zavar90::PickLanguageEN,
         [](Board90& s) { EXPECT_EQ(s.w.Label2->caption(), "English"); },
         [](Board90& s) { s.w.PickLanguageFR_Click(); }},
        {"turnmuteon", &Zavar90::turnmuteon, [](Board90& s) { EXPECT_TRUE(s.w.muted()); }},
        {"turnmuteoff", &Zavar90::turnmuteoff, [](Board90& s) { EXPECT_FALSE(s.w.muted()); },
         [](Board90& s) { s.w.turnmuteon_Click(); }},
        {"ExitButton", &Zavar90::ExitButton,
         [](Board90& s) {
             // Exit closes the board and brings the start window back.
             closes<Zavar90>()(s);
             opens<Welcome>()(s);
         }},
        {"ChooseGameButton", &Zavar90::ChooseGameButton, opens<ChooseGame90>()},
        {"AboutButton", &Zavar90::AboutButton, opens<about>()},
        {"HelpButton", &Zavar90::HelpButton, opens<HelpStuff>()},
        {"EditShortcutsButton", &Zavar90::EditShortcutsButton, opens<EditShortcutsForm90>()},
        {"SpeedUpButton", &Zavar90::SpeedUpButton,
         [](Board90& s) { EXPECT_EQ(s.w.autoCaller.interval(), s.interval - 1); }},
        {"SpeedDownButton", &Zavar90::SpeedDownButton,
         [](Board90& s) { EXPECT_EQ(s.w.autoCaller.interval(), s.interval + 1); }},
    };
}

// The layout follows the window's size: the controls are where they are drawn, at
// the board's own size, enlarged and reduced.
TEST(Board90Clicks, AtItsOwnSizeEnlargedAndReduced) {
    // Width and height are scaled by times / by, multiplying before the integer division. A window
    // 800 wide becomes 800 * 3 / 2 = 1200 when enlarged and 800 * 3 / 4 = 600 when reduced.
    const struct {
        const char* name;
        int times, by;  // the window's width and height are multiplied by times / by
    } sizes[] = {
        {"at its own size", 1, 1},
        {"enlarged", 3, 2},
        {"reduced", 3, 4},
    };
    // The whole table runs again for each size. SCOPED_TRACE adds the size's name to any failure
    // inside the run.
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        test::clickEveryControl<Board90>(board90Rows(), [&size](Board90& s) {
            // At its own size, times equals by, so the window is left exactly as opened.
            if (size.times != size.by)
                s.w.resize(s.w.width() * size.times / size.by, s.w.height() * size.times / size.by);
        });
    }
}

// The state opens the pattern chooser through the board's ChooseGameButton, as a user would. The
// chooser then acts on that board.
TEST(ChooseGame90Clicks, EveryControlDoesItsCommand) {
    using Scene = test::OverBoard90<ChooseGame90>;
    // Each pattern row checks two things. The board must take the pattern, and the chooser must
    // show the banner for it.
    const auto plays = [](Pattern90 pattern) {
        return [pattern](Scene& s) {
            EXPECT_EQ(s.board.pattern(), pattern);
            EXPECT_TRUE(Form::shown(s.w.patternBanner(pattern)));
        };
    };
    // ResetPatternButton gets a setup that chooses OneLine first, so the reset back to None has a
    // pattern to clear.
    test::clickEveryControl<Scene>(
        {
            {"OneLine", &ChooseGame90::OneLine, plays(Pattern90::OneLine)},
            {"TwoLines", &ChooseGame90::TwoLines, plays(Pattern90::TwoLines)},
            {"FullHouse", &ChooseGame90::FullHouse, plays(Pattern90::FullHouse)},
            {"ResetPatternButton", &ChooseGame90::ResetPatternButton, plays(Pattern90::None),
             [](Scene& s) { s.w.OneLine_Click(); }},
            {"PrintZavarCardsButton", &ChooseGame90::PrintZavarCardsButton, opens<PrintPattern90>()},
            {"GoBackButton", &ChooseGame90::GoBackButton, closes<ChooseGame90>()},
        },
        [](Scene& s) { s.board.ChooseGameButton_Click(); });
}

// GenerateCardButton must show one of the card sheets. PrintOutCardButton must send exactly one
// page to the test printer.
TEST(PrintPattern90Clicks, EveryControlDoesItsCommand) {
    using Scene = test::OverBoard90<PrintPattern90>;
    test::clickEveryControl<Scene>({
        {"GenerateCardButton", &PrintPattern90::GenerateCardButton,
         [](Scene& s) {
             const int sheet = s.w.deck.sheetShown();
             // ASSERT ends the check before a negative sheet index could reach Zavar90Card.
             ASSERT_GE(sheet, 0);
             EXPECT_TRUE(Form::shown(s.w.Zavar90Card[sheet]));
         }},
        {"PrintOutCardButton", &PrintPattern90::PrintOutCardButton,
         [](Scene& s) { EXPECT_EQ(s.t.printer.pages.size(), 1u); }},
        {"ExitButton", &PrintPattern90::ExitButton, closes<PrintPattern90>()},
    });
}

}  // namespace
}  // namespace vuvudi
