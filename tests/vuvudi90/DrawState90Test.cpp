/*
 * Tests DrawState90, the draw of a 90-number game: List1 holds the numbers still to call, List2
 * those called, with numcount, CurrentNumberLBL and PREVNUMBERLBL as texts. The tests cover exact
 * parsing of number and count texts, the newGame reset, a whole game of 90 draws with its
 * invariant and its end, the order of reseed, shuffle and pick, shuffling of empty, single and
 * full lists, and how tilesOf maps texts to 90 tile flags. ScriptedRandom supplies the random
 * values and counts reseeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/LogicSupport.h"
#include "vuvudi90/DrawState90.h"

namespace vuvudi {
namespace {

TEST(DrawState90, NumberAndCountTextsAreExact) {
    // numberOf takes only the plain texts "1".."90" and countOf also takes "0"; a leading zero,
    // space or sign, a letter, the empty text or a value out of range gives no value.
    const struct {
        const char* text;
        int number;  // -1: names no number
        int count;   // -1: names no count
    } cases[] = {{"1", 1, 1},    {"7", 7, 7},    {"42", 42, 42},  {"90", 90, 90}, {"0", -1, 0},
                 {"91", -1, -1}, {"07", -1, -1}, {" 7", -1, -1},  {"7 ", -1, -1}, {"+7", -1, -1},
                 {"X", -1, -1},  {"", -1, -1},   {"100", -1, -1}, {"-1", -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DrawState90::numberOf(c.text).value_or(-1), c.number);
        EXPECT_EQ(DrawState90::countOf(c.text).value_or(-1), c.count);
    }
}

TEST(DrawState90, NewGameHoldsTheNinetyNumbersInOrder) {
    DrawState90 d;
    // Leftovers of an earlier game, set so that newGame is seen to clear each of them.
    d.List2 = {"5"};
    d.numcount = "1";
    d.CurrentNumberLBL = "5";
    d.newGame();
    ASSERT_EQ(d.List1.size(), 90u);
    EXPECT_EQ(d.List1.front(), "1");
    EXPECT_EQ(d.List1.back(), "90");
    // Compared as numbers, because as strings "10" would sort before "9".
    EXPECT_TRUE(std::is_sorted(d.List1.begin(), d.List1.end(),
                               [](const auto& a, const auto& b) { return std::stoi(a) < std::stoi(b); }));
    EXPECT_TRUE(d.List2.empty());
    EXPECT_EQ(d.numcount, "0");
    EXPECT_EQ(d.CurrentNumberLBL, "X");
    EXPECT_EQ(d.PREVNUMBERLBL, "X");
}

// Ninety draws call each number once, keep the invariant after every draw, and a
// further draw changes nothing.
TEST(DrawState90, NinetyDrawsCallEveryNumberOnceThenTheGameIsOver) {
    // The values include 0.0 and 0.999, so both ends of the pick range are drawn.
    test::ScriptedRandom random({0.37, 0.81, 0.05, 0.66, 0.999, 0.0, 0.5});
    DrawState90 d;
    d.newGame();
    std::set<std::string> seen;
    for (int call = 1; call <= 90; ++call) {
        // beginCall comes before each PickALetter, in the order a call on the board makes them.
        d.beginCall();
        ASSERT_EQ(d.PickALetter(random), DrawState90::Outcome::Drawn);
        EXPECT_TRUE(seen.insert(d.CurrentNumberLBL).second) << d.CurrentNumberLBL;
        EXPECT_EQ(d.numcount, std::to_string(call));
        EXPECT_EQ(d.List2.back(), d.CurrentNumberLBL);
        // Each number lies in exactly one list, so the sizes add up to 90 and the called number is
        // gone from List1.
        EXPECT_EQ(d.List1.size() + d.List2.size(), 90u);
        EXPECT_EQ(std::count(d.List1.begin(), d.List1.end(), d.CurrentNumberLBL), 0);
    }
    EXPECT_TRUE(d.List1.empty());
    EXPECT_TRUE(d.gameOver());
    const std::string last = d.CurrentNumberLBL;
    const int reseeds = random.reseeds;
    // With List1 empty the draw reports GameOver, does not reseed and leaves number and count
    // alone.
    d.beginCall();
    EXPECT_EQ(d.PickALetter(random), DrawState90::Outcome::GameOver);
    EXPECT_EQ(d.CurrentNumberLBL, last);
    EXPECT_EQ(d.PREVNUMBERLBL, last);  // the previous number follows even after the end
    EXPECT_EQ(d.numcount, "90");
    EXPECT_EQ(random.reseeds, reseeds);
}

// The draw re-seeds and shuffles before it picks, so the pick lands on the shuffled list.
TEST(DrawState90, DrawShufflesBeforeItPicks) {
    test::ScriptedRandom random({0.0});
    DrawState90 d;
    d.newGame();
    // With every Rnd 0 each swap exchanges item i with item 0.
    std::vector<std::string> expected = d.List1;
    shuffleTwice(expected, random);
    // Restarting the script gives the draw the same values shuffleTwice used, so its shuffle
    // repeats that order and the pick of 0.0 takes position 0.
    random.script({0.0});
    EXPECT_EQ(d.PickALetter(random), DrawState90::Outcome::Drawn);
    // One draw reseeds exactly once.
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(d.CurrentNumberLBL, expected[0]);
}

TEST(DrawState90, ShuffleKeepsTheItemsAndAnEmptyListOnlyReseeds) {
    test::ScriptedRandom random({0.9, 0.1, 0.4});
    DrawState90 d;
    // An empty list is left as it is but still reseeds once.
    d.RandomItUp(random);
    EXPECT_TRUE(d.List1.empty());
    EXPECT_EQ(random.reseeds, 1);
    d.List1 = {"4"};
    d.RandomItUp(random);
    // A single item stays as it is.
    EXPECT_EQ(d.List1, std::vector<std::string>{"4"});
    d.newGame();
    d.RandomItUp(random);
    // Sorting both lists compares them as sets of items, showing that the shuffle only reorders
    // the 90 numbers.
    std::vector<std::string> sorted = d.List1;
    std::sort(sorted.begin(), sorted.end());
    DrawState90 fresh;
    fresh.newGame();
    std::sort(fresh.List1.begin(), fresh.List1.end());
    EXPECT_EQ(sorted, fresh.List1);
}

TEST(DrawState90, TilesOfAListAreThoseOfItsExactTexts) {
    // Only exact texts light tiles: "1" lights tile 0, "45" tile 44 once despite its duplicate and
    // "90" tile 89, while "07", " 3" and "91" light none.
    const auto lit = DrawState90::tilesOf({"1", "90", "07", "45", "45", " 3", "91"});
    std::vector<int> on;
    for (int k = 0; k < 90; ++k)
        if (lit[k]) on.push_back(k);
    EXPECT_EQ(on, (std::vector<int>{0, 44, 89}));
}

}  // namespace
}  // namespace vuvudi
