#include "cards/CardDraw.h"

#include <vector>

namespace vuvudi {

namespace {

using Pools = std::array<std::vector<std::string>, 5>;

// The pool positions each card copies its rows from. Columns B, I, G and O share
// one row of positions; N has four number rows around the free centre.
constexpr int kPositions[kPreviewCards][5] = {
    {0, 1, 2, 3, 4}, {9, 8, 7, 6, 5}, {12, 13, 14, 4, 5}, {4, 3, 2, 1, 0}, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0},
};
constexpr int kNPositions[kPreviewCards][4] = {
    {0, 1, 2, 3}, {7, 6, 5, 4}, {10, 11, 12, 13}, {3, 2, 1, 0}, {0, 1, 2, 3}, {3, 2, 1, 0},
};
constexpr int kNRows[4] = {0, 1, 3, 4};
constexpr int kColumnN = 2;

// The fifteen numbers of a column, ascending.
void SetupList(std::vector<std::string>& pool, int column) {
    pool.clear();
    for (int p = 0; p < 15; ++p) pool.push_back(std::to_string(15 * column + 1 + p));
}

void RandomItUp(std::vector<std::string>& pool, Random& random) {
    random.randomize();
    shuffleTwice(pool, random);
}

void RandomizeAllNumberLists(Pools& pools, Random& random) {
    for (auto& pool : pools) RandomItUp(pool, random);
}

// Card k (1..6): copy its rows from fixed pool positions, then shuffle every pool twice.
void GENCard(int k, GeneratedCard& card, Pools& pools, Random& random) {
    for (int column = 0; column < 5; ++column) {
        const auto& pool = pools[column];
        if (column == kColumnN) {
            for (int i = 0; i < 4; ++i) card[cellIndex(column, kNRows[i])] = pool[kNPositions[k - 1][i]];
        } else {
            for (int row = 0; row < 5; ++row) card[cellIndex(column, row)] = pool[kPositions[k - 1][row]];
        }
    }
    RandomizeAllNumberLists(pools, random);
    RandomizeAllNumberLists(pools, random);
}

}  // namespace

std::array<GeneratedCard, kPreviewCards> GenerateSixCards(Random& random) {
    Pools pools;
    for (int column = 0; column < 5; ++column) SetupList(pools[column], column);
    RandomizeAllNumberLists(pools, random);
    std::array<GeneratedCard, kPreviewCards> cards;
    for (auto& card : cards) card[kFreeCell] = kFreeText;
    for (int k : {3, 2, 1, 4, 5, 6}) GENCard(k, cards[k - 1], pools, random);
    return cards;
}

}  // namespace vuvudi
