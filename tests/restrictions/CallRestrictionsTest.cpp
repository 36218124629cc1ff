#include <gtest/gtest.h>

#include "restrictions/RestrictionsTestSupport.h"

namespace vuvudi {
namespace {

using test::ScriptedGame;

struct PoolCase {
    const char* script;
    size_t pool;
    size_t called;
    const char* limit;
    const char* out;  // letters held out of play
};

void PrintTo(const PoolCase& c, std::ostream* os) {
    *os << '"' << c.script << '"';
}

class PoolAfterSteps : public ::testing::TestWithParam<PoolCase> {};

// What the pool, the called list, the limit and the letters out of play hold after
// the caller's steps, from a fresh game with a limit of 75.
TEST_P(PoolAfterSteps, HoldsWhatTheStepsLeave) {
    const PoolCase& c = GetParam();
    ScriptedGame game;
    game.run(c.script);
    EXPECT_EQ(game.draw.UncalledList().size(), c.pool);
    EXPECT_EQ(game.draw.CalledList().size(), c.called);
    EXPECT_EQ(game.draw.MaxCallNumLBL, c.limit);
    EXPECT_EQ(game.lettersOut(), c.out);
    game.expectConsistent();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Restrictions, PoolAfterSteps,
    ::testing::Values(
        // Excluding.
        PoolCase{"out B", 60, 0, "60", "B"},
        PoolCase{"call B5; call B7; call B9; out B", 60, 3, "60", "B"},  // 12 left the pool, 15 off the limit
        PoolCase{"out B; out B", 60, 0, "60", "B"},                      // a second exclusion counts nothing
        PoolCase{"out B; out I; out N; out G; out O", 0, 0, "0", "BINGO"},
        PoolCase{"pattern N 60; out N", 60, 0, "60", "N"},  // the pattern already counted N out
        PoolCase{"pattern N 60; out B", 45, 0, "45", "BN"},
        // Calling again.
        PoolCase{"out B; back B", 75, 0, "75", ""},
        PoolCase{"call B5; out B; back B", 74, 1, "75", ""},  // B5 stays called
        PoolCase{"back B", 75, 0, "75", ""},                  // never out: no ball twice, no rise
        PoolCase{"out B; back B; back B", 75, 0, "75", ""},
        PoolCase{"pattern N 60; back N", 75, 0, "75", ""},
        PoolCase{"pattern N 60; limit 75; back N", 75, 0, "75", ""},  // never above the 75 balls
        PoolCase{"out B; out O; back O", 60, 0, "60", "B"},
        // Parity.
        PoolCase{"even", 37, 0, "75", ""},
        PoolCase{"odd", 38, 0, "75", ""},
        PoolCase{"even; even", 37, 0, "75", ""},
        PoolCase{"call B12; even", 36, 1, "75", ""},
        PoolCase{"out B; even", 30, 0, "60", "B"},
        PoolCase{"even; out B; back B", 45, 0, "75", ""},  // both parities of B come back
        // New game and restore put every letter back in play, and count it again.
        PoolCase{"out B; new", 75, 0, "60", ""},
        PoolCase{"out B; new; out B", 60, 0, "45", "B"},
        PoolCase{"call N40; out B; even; restore", 75, 0, "60", ""},
        // A pattern that leaves a letter out, another taken out by hand, then a reset.
        PoolCase{"pattern N 60; call B2; out G; new; limit 60; pattern N 60; out G", 45, 0, "45", "NG"},
        // A custom pattern: its grey letters out as by hand, once each; the others back.
        PoolCase{"done BO", 45, 0, "45", "BO"},
        PoolCase{"out B; done BG", 45, 0, "45", "BG"},
        PoolCase{"out O; done B", 60, 0, "60", "B"},
        PoolCase{"pattern N 60; done", 75, 0, "75", ""},
        PoolCase{"call G50; pattern BO 45; done G", 60, 1, "60", "G"},
        // The editor: Cancel gives back what a Remove of this opening still holds out.
        PoolCase{"open; remove B; cancel", 75, 0, "75", ""},
        PoolCase{"call B5; open; remove B; cancel", 74, 1, "75", ""},
        PoolCase{"open; remove B; remove B; cancel", 75, 0, "75", ""},
        PoolCase{"open; remove B; recall B; cancel", 75, 0, "75", ""},
        PoolCase{"open; remove B; recall B; remove B; cancel", 75, 0, "75", ""},
        PoolCase{"open; remove B; even; cancel", 45, 0, "75", ""},  // both parities of B come back
        PoolCase{"open; remove B; remove I; reset", 75, 0, "75", ""},
        PoolCase{"call B5; pattern N 60; open; remove B; reset", 74, 1, "75", ""},
        PoolCase{"open; remove G; done BG", 45, 0, "45", "BG"},
        // ... and nothing a Remove of an earlier opening took out, nor what is out since
        // on another account: a new game with a pattern, the board's toggles, a pattern
        // that already held the letter out.
        PoolCase{"open; remove B; done B; open; cancel", 60, 0, "60", "B"},
        PoolCase{"open; remove B; done B; new; limit 45; pattern BO 45; open; cancel", 45, 0, "45", "BO"},
        PoolCase{"open; remove B; done B; back B; out B; open; cancel", 60, 0, "60", "B"},
        PoolCase{"open; remove B; new; limit 45; pattern BO 45; cancel", 45, 0, "45", "BO"},
        PoolCase{"open; remove B; back B; out B; cancel", 60, 0, "60", "B"},
        PoolCase{"pattern N 60; open; remove N; cancel", 60, 0, "60", "N"},
        PoolCase{"open; done N; remove N; cancel", 60, 0, "60", "N"},
        // ... nor a letter that something else asked out after the Remove, while the
        // Remove still held it: a custom pattern with its column grey and no new game,
        // the board's toggle, a built-in pattern.
        PoolCase{"open; remove B; done B; cancel", 60, 0, "60", "B"},
        PoolCase{"open; remove B; out B; cancel", 60, 0, "60", "B"},
        PoolCase{"open; remove B; pattern BO 45; cancel", 45, 0, "45", "BO"}));
// clang-format on

// The marks keep the texts the editor writes; only a Remove that took its letter out
// writes one, and Cancel turns every "ONCustom" into "ON".
TEST(EditorMarks, HoldWhatTheEditorsLetterStepsWrite) {
    struct Case {
        const char* script;
        const char* marks;  // B..O
    };
    const Case cases[] = {
        {"open; remove B; remove O", "ONCustom,,,,ONCustom"},
        {"pattern N 60; open; remove N", ",,,,"},
        {"open; remove B; recall B", "OFF,,,,"},
        {"open; recall G", ",,,OFF,"},
        {"open; remove B; remove I; reset", "OFF,OFF,OFF,OFF,OFF"},
        {"open; remove B; cancel", "ON,,,,"},
        {"open; remove B; done B; open; remove I; cancel", "ON,ON,,,"},
        {"open; remove B; recall B; cancel", "OFF,,,,"},
    };
    for (const Case& c : cases) {
        ScriptedGame game;
        game.run(c.script);
        EXPECT_EQ(game.markTexts(), c.marks) << c.script;
    }
}

TEST(Exclusion, UnsetLimitReadsAsNothingAndGoesBelowIt) {
    ScriptedGame game;
    game.draw.MaxCallNumLBL = "MAX NumberOF Calls";
    game.run("out B");
    EXPECT_EQ(game.draw.MaxCallNumLBL, "-15");
    game.run("back B");
    EXPECT_EQ(game.draw.MaxCallNumLBL, "0");
}

TEST(Exclusion, KeepsTheOrderOfTheBallsLeftAndDoesNotShuffle) {
    ScriptedGame game;
    game.random.script({0.9, 0.1, 0.5, 0.3, 0.7});
    game.draw.RandomItUp(game.random);
    std::vector<std::string> expected;
    for (const std::string& ball : game.draw.UncalledList())
        if (ball.front() != 'I') expected.push_back(ball);
    const int reseeds = game.random.reseeds;
    EXPECT_TRUE(restrictions::excludeLetter(game.draw, 1));
    EXPECT_EQ(game.draw.UncalledList(), expected);
    EXPECT_EQ(game.random.reseeds, reseeds);
    EXPECT_FALSE(restrictions::excludeLetter(game.draw, 1));
}

TEST(GiveBack, ShufflesThePoolAfterAReseed) {
    ScriptedGame game;
    game.run("out B");
    const int reseeds = game.random.reseeds;
    game.random.script({0.99});  // every swap with the last place moves the appended balls
    EXPECT_EQ(restrictions::giveBackLetter(game.draw, 0, game.random), 15);
    EXPECT_EQ(game.random.reseeds, reseeds + 1);
    EXPECT_NE(game.draw.UncalledList().back(), "B15");
}

TEST(Parity, EvenOnlyLeavesExactlyTheEvenBallsInTheirOrder) {
    ScriptedGame game;
    game.run("even");
    for (const std::string& ball : game.draw.UncalledList()) EXPECT_EQ(ballNumber(ball) % 2, 0) << ball;
    EXPECT_TRUE(game.draw.inPool("B10"));
    EXPECT_TRUE(game.draw.inPool("B14"));
    EXPECT_FALSE(game.draw.inPool("B11"));
    EXPECT_FALSE(game.draw.inPool("O75"));
    EXPECT_EQ(game.draw.UncalledList().front(), "B2");
    EXPECT_EQ(game.draw.UncalledList().back(), "O74");
}

TEST(Parity, OfABallLabel) {
    using restrictions::Parity;
    EXPECT_TRUE(restrictions::hasParity("B1", Parity::Odd));
    EXPECT_TRUE(restrictions::hasParity("O74", Parity::Even));
    EXPECT_FALSE(restrictions::hasParity("O74", Parity::Odd));
    EXPECT_FALSE(restrictions::hasParity("Current Number", Parity::Odd));
    EXPECT_FALSE(restrictions::hasParity("Current Number", Parity::Even));
}

}  // namespace
}  // namespace vuvudi
