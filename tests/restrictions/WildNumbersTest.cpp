#include <gtest/gtest.h>

#include <map>

#include "restrictions/RestrictionsTestSupport.h"
#include "restrictions/WildNumbers.h"

namespace vuvudi {
namespace {

using test::ScriptedGame;
using Balls = std::vector<std::string>;

TEST(WildGroup, EveryBallLiesInTheGroupOfItsLastDigitOnly) {
    std::map<std::string, int> seen;
    for (char d = '0'; d <= '9'; ++d) {
        const Balls group = wild::WildGroup(d);
        EXPECT_EQ(group.size(), d >= '1' && d <= '5' ? 8u : 7u) << d;
        for (const std::string& ball : group) {
            EXPECT_EQ(ball.back(), d);
            ++seen[ball];
        }
    }
    EXPECT_EQ(seen.size(), 75u);
    for (const auto& [ball, times] : seen) EXPECT_EQ(times, 1) << ball;
    EXPECT_EQ(wild::WildGroup('1'), (Balls{"B1", "B11", "I21", "N31", "N41", "G51", "O61", "O71"}));
    EXPECT_EQ(wild::WildGroup('0'), (Balls{"B10", "I20", "I30", "N40", "G50", "G60", "O70"}));
    EXPECT_EQ(wild::WildGroup('6'), (Balls{"B6", "I16", "I26", "N36", "G46", "G56", "O66"}));
    EXPECT_TRUE(wild::WildGroup('x').empty());
}

TEST(WildStep, MovesThePoolBallsOfTheDigitFromTheEndOfThePoolWithoutCounting) {
    ScriptedGame game;  // the pool still in board order
    game.call("B13");
    const Balls moved = wild::WildNumberZavarNumbers(game.draw);
    EXPECT_EQ(moved, (Balls{"O73", "O63", "G53", "N43", "N33", "I23", "B3"}));
    EXPECT_EQ(game.draw.CalledList(), (Balls{"B13", "O73", "O63", "G53", "N43", "N33", "I23", "B3"}));
    EXPECT_EQ(game.draw.UncalledList().size(), 67u);
    EXPECT_EQ(game.draw.NumberOFCallsLBL, "1");
    EXPECT_EQ(game.draw.MaxCallNumLBL, "75");
    game.expectConsistent();
}

struct WildCase {
    const char* script;  // steps before the wild step; the last call fixes the digit
    Balls moved;         // in the order they were called
    Balls listed;        // what the hall is shown
};

void PrintTo(const WildCase& c, std::ostream* os) {
    *os << '"' << c.script << '"';
}

class WildCall : public ::testing::TestWithParam<WildCase> {};

TEST_P(WildCall, MovesAndListsOnlyWhatIsCalled) {
    const WildCase& c = GetParam();
    ScriptedGame game;
    game.run(c.script);
    const size_t calledBefore = game.draw.CalledList().size();
    const std::string count = game.draw.NumberOFCallsLBL;
    EXPECT_EQ(wild::WildNumberZavarNumbers(game.draw), c.moved);
    EXPECT_EQ(wild::GetWildNumber(game.draw), c.listed);
    EXPECT_EQ(game.draw.CalledList().size(), calledBefore + c.moved.size());
    EXPECT_EQ(game.draw.NumberOFCallsLBL, count);
    game.expectConsistent();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Wild, WildCall,
    ::testing::Values(
        WildCase{"call I18", {"O68", "G58", "G48", "N38", "I28", "B8"},
                 {"B8", "I18", "I28", "N38", "G48", "G58", "O68"}},
        WildCase{"out N; call B1", {"O71", "O61", "G51", "I21", "B11"},
                 {"B1", "B11", "I21", "G51", "O61", "O71"}},
        WildCase{"call O70", {"G60", "G50", "N40", "I30", "I20", "B10"},
                 {"B10", "I20", "I30", "N40", "G50", "G60", "O70"}},
        // Called before the game was armed: listed, not called a second time.
        WildCase{"call G58; call I18", {"O68", "G48", "N38", "I28", "B8"},
                 {"B8", "I18", "I28", "N38", "G48", "G58", "O68"}},
        WildCase{"out B; out O; call N36", {"G56", "G46", "I26", "I16"}, {"I16", "I26", "N36", "G46", "G56"}},
        // N33 called before N went out stays called, but its letter is not listed.
        WildCase{"call N33; out N; call B3", {"O73", "O63", "G53", "I23", "B13"},
                 {"B3", "B13", "I23", "G53", "O63", "O73"}},
        WildCase{"call B3; out B; out I; out N; out G; out O", {}, {}},
        WildCase{"", {}, {}},  // no ball drawn yet: "Current Number" is in no group
        // A new game keeps the last ball: the step works on it, and the list shows
        // only the balls called in this game.
        WildCase{"call B13; new", {"O73", "O63", "G53", "N43", "N33", "I23", "B13", "B3"},
                 {"B3", "B13", "I23", "N33", "N43", "G53", "O63", "O73"}},
        WildCase{"call B13; new; out N", {"O73", "O63", "G53", "I23", "B13", "B3"},
                 {"B3", "B13", "I23", "G53", "O63", "O73"}},
        // Odd-only after an even ball's call took its whole group out of the pool.
        WildCase{"call B4; odd", {}, {"B4"}}));
// clang-format on

}  // namespace
}  // namespace vuvudi
