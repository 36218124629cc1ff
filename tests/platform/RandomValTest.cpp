/*
 * Checks small helpers: Val and ValInt reading numbers from text, ClockRandom and shuffleTwice,
 * the ball label and card cell helpers, and isWebAddress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/BallLabel.h"
#include "platform/Random.h"
#include "platform/Val.h"
#include "platform/WebAddress.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

TEST(Val, ReadsTheLeadingNumber) {
    const std::pair<const char*, double> cases[] = {
        {"75", 75},   {"  42abc", 42}, {"-3", -3},  {"2.5x", 2.5}, {"", 0},
        {"abc", 0},   {"Current Number", 0},       {"0", 0},     {".5", 0.5}, {"1e3", 1},
    };
    // Val reads only the leading number: spaces are skipped, trailing text is ignored, no number
    // gives 0, and no exponent is read, so 1e3 gives 1.
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(Val(text), value) << text;
    // Too large for int: ValInt returns int's maximum instead of overflowing.
    EXPECT_EQ(ValInt("99999999999999999999"), std::numeric_limits<int>::max());
}

TEST(Random, ReseedInTheSameTickNeverRepeatsTheSequence) {
    ClockRandom random;
    std::set<std::vector<double>> sequences;
    for (int i = 0; i < 50; ++i) {
        // Fifty reseeds in quick succession, as within one clock tick; all fifty 4-number
        // sequences must still differ.
        random.randomize();
        std::vector<double> s;
        for (int k = 0; k < 4; ++k) s.push_back(random.rnd());
        sequences.insert(s);
    }
    EXPECT_EQ(sequences.size(), 50u);
}

TEST(Random, StaysInUnitIntervalAndPicksEveryPosition) {
    ClockRandom random;
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 7000; ++i) {
        const double r = random.rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++seen[random.pick(7)];
    }
    // 7000 picks over 7 positions average 1000 each; each must exceed 700.
    for (int count : seen) EXPECT_GT(count, 700);
}

TEST(Random, ShuffleKeepsTheSameItems) {
    test::ScriptedRandom random({0.9, 0.1, 0.5, 0.33, 0.999});
    std::vector<std::string> items = {"B1", "I16", "N31", "G46", "O61", "B2"};
    auto shuffled = items;
    shuffleTwice(shuffled, random);
    EXPECT_NE(shuffled, items);
    // Sorting both lists shows the shuffle only reordered the items.
    std::sort(items.begin(), items.end());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);
}

TEST(BallLabel, NamesAndNumbersBallsAndCells) {
    EXPECT_EQ(ballLabel(1), "B1");
    EXPECT_EQ(ballLabel(15), "B15");
    EXPECT_EQ(ballLabel(16), "I16");
    EXPECT_EQ(ballLabel(45), "N45");
    EXPECT_EQ(ballLabel(75), "O75");
    EXPECT_EQ(ballLabel(0), "");
    EXPECT_EQ(ballLabel(76), "");
    for (int n = 1; n <= 75; ++n) EXPECT_EQ(ballNumber(ballLabel(n)), n);
    // Refused: a number outside its letter's range, a leading zero, an unknown or lower-case
    // letter, a missing number, trailing text.
    for (const char* bad : {"B16", "O7", "X1", "B01", "B", "", "N4x", "b1"}) EXPECT_EQ(ballNumber(bad), 0) << bad;
    EXPECT_EQ(cellIndex(2, 2), kFreeCell);
    EXPECT_EQ(cellColumn(23), 4);
    EXPECT_EQ(cellRow(23), 3);
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
    for (const char* ok : {"https://www.example.com", "http://example.com/page?x=1", "HTTPS://A.B"})
        EXPECT_TRUE(isWebAddress(ok)) << ok;
    // Other schemes, a missing host, spaces, line ends and quotes all fail.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http:///x",
                            "calc.exe", "https://a b", "https://x\n", "", "ftp://x.y", "\"https://x\""})
        EXPECT_FALSE(isWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace vuvudi
