/*
 * Checks the six-card draw and the preview label map. Many seeded draws test each card's shape:
 * "Free" in the centre, and column c holding distinct plain numbers from 15c+1 to 15c+15. A script
 * of shuffle values that leaves every pool in order then pins which pool positions each of the six
 * cards reads, along with the reseed count of one draw. previewLabelIndex is checked cell by cell,
 * and for covering its label arrays without overlap.
 */
#include <gtest/gtest.h>

#include <set>

#include "cards/CardDraw.h"
#include "cards/CardTestSupport.h"
#include "cards/PreviewCardLayout.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

// Values that make every shuffle step pick its own position, so the pools keep
// their ascending order and each card shows its copy positions plainly.
std::vector<double> identityShuffle() {
    std::vector<double> values;
    // Value i sits mid-way in the i-th fifteenth of [0, 1), from 0.5/15 ≈ 0.033 up to 14.5/15 ≈
    // 0.967, so no value lies on a boundary between two positions.
    for (int i = 0; i < 15; ++i) values.push_back((i + 0.5) / 15);
    return values;
}

TEST(CardDraw, EveryCardOfManyDrawsIsAValidCard) {
    test::ScriptedRandom random(test::spreadValues(7919));
    // 300 draws of six cards each, so 1800 cards are checked.
    for (int draw = 0; draw < 300; ++draw) {
        const auto cards = GenerateSixCards(random);
        for (const GeneratedCard& card : cards) {
            EXPECT_EQ(card[kFreeCell], "Free");
            for (int column = 0; column < 5; ++column) {
                std::set<int> seen;
                for (int row = 0; row < 5; ++row) {
                    // The N column's centre is the free cell, so that column has only four numbers
                    // to check.
                    if (column == 2 && row == 2) continue;
                    const std::string& text = card[cellIndex(column, row)];
                    const int n = std::stoi(text);
                    // Converting back must give the same text, which rejects forms such as "07" or
                    // "7 " that std::stoi would still accept.
                    ASSERT_EQ(text, std::to_string(n)) << "plain decimal, no leading zero";
                    // Column 3, for example, must lie in 46..60.
                    EXPECT_GE(n, 15 * column + 1);
                    EXPECT_LE(n, 15 * column + 15);
                    seen.insert(n);
                }
                // A repeated number collapses in the set, so the set's size falls below the count
                // of cells.
                EXPECT_EQ(seen.size(), column == 2 ? 4u : 5u) << "numbers repeat in a column";
            }
        }
    }
}

TEST(CardDraw, ReseedsBeforeEachOfItsSixtyFivePoolShuffles) {
    test::ScriptedRandom random(test::spreadValues(101));
    GenerateSixCards(random);
    EXPECT_EQ(random.reseeds, 65);
}

TEST(CardDraw, CardsTakeTheirRowsFromFixedPoolPositions) {
    test::ScriptedRandom random(identityShuffle());
    const auto cards = GenerateSixCards(random);
    // Column B reads the pool positions + 1; column N the positions + 31.
    const std::vector<std::vector<std::string>> b = {{"1", "2", "3", "4", "5"},    {"10", "9", "8", "7", "6"},
                                                     {"13", "14", "15", "5", "6"}, {"5", "4", "3", "2", "1"},
                                                     {"1", "2", "3", "4", "5"},    {"5", "4", "3", "2", "1"}};
    // Four entries per card, for rows 0, 1, 3 and 4, with the free centre left out.
    const std::vector<std::vector<std::string>> n = {{"31", "32", "33", "34"}, {"38", "37", "36", "35"},
                                                     {"41", "42", "43", "44"}, {"34", "33", "32", "31"},
                                                     {"31", "32", "33", "34"}, {"34", "33", "32", "31"}};
    for (int k = 0; k < 6; ++k) {
        for (int row = 0; row < 5; ++row) EXPECT_EQ(cards[k][cellIndex(0, row)], b[k][row]) << k + 1;
        const int nRows[4] = {0, 1, 3, 4};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(cards[k][cellIndex(2, nRows[i])], n[k][i]) << k + 1;
        // Column O's first row reads the same pool position as column B's, 60 higher: card 2 shows
        // 10 in B, so 70 in O.
        EXPECT_EQ(cards[k][cellIndex(4, 0)], std::to_string(61 + std::stoi(b[k][0]) - 1));
    }
}

TEST(PreviewCardLayout, MapsEveryCardCellToItsLabel) {
    struct Case {
        int card, column, row, index;
    };
    // For column 0, card 1 counts up from label 0 at row 0 to 5 at row 5, while card 2 counts down
    // from 11 to 6. Each card thus owns six consecutive labels.
    const Case cases[] = {
        {1, 0, 0, 0},  {1, 0, 5, 5},  {2, 0, 0, 11}, {2, 0, 1, 10}, {2, 0, 5, 6},
        {3, 3, 1, 13}, {4, 4, 0, 23}, {4, 4, 5, 18}, {6, 1, 5, 30}, {6, 1, 0, 35},
        {1, 2, 4, 3},  {2, 2, 0, 9},  {2, 2, 5, 5},  {5, 2, 1, 21}, {5, 2, 2, 22},
        {5, 2, 4, 23}, {5, 2, 5, 24}, {6, 2, 5, 25}, {3, 2, 3, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(previewLabelIndex(c.card, c.column, c.row), c.index)
            << "card " << c.card << " column " << c.column << " row " << c.row;
    // Every label of the arrays belongs to exactly one cell.
    std::set<int> wide, n;
    // Collects the labels of column 0 and of the N column, skipping the N column's row 3, which
    // has no label, as the -1 case shows.
    for (int k = 1; k <= 6; ++k)
        for (int row = 0; row <= 5; ++row) {
            wide.insert(previewLabelIndex(k, 0, row));
            if (row != 3) n.insert(previewLabelIndex(k, 2, row));
        }
    // Six cards of six rows give 36 distinct labels, 0..35. The N column loses one row per card,
    // leaving 30 labels, 0..29.
    EXPECT_EQ(wide.size(), 36u);
    EXPECT_EQ(*wide.rbegin(), 35);
    EXPECT_EQ(n.size(), 30u);
    EXPECT_EQ(*n.rbegin(), 29);
}

}  // namespace
}  // namespace vuvudi
