/*
 * Builds the 30 fixed card sheets of the 90-number game with a self-contained splitmix64
 * generator. makeSheet first deals how many numbers of each column each ticket gets. It then
 * chooses, for each ticket, which rows hold them, and starts over whenever either step fails.
 * Last, it fills the chosen cells with the column's numbers, shuffled, split between the tickets
 * and sorted. generate keeps drawing sheets, drops any that repeats a ticket already kept, and
 * stops at 30; all() does this once for the fixed seed.
 */
#include "vuvudi90/CardSheets90.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace vuvudi {

namespace {

// splitmix64: a fixed, portable sequence (the standard distributions differ between
// libraries, so the sheets would too).
class SheetRandom {
public:
    explicit SheetRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Returns 0 to n - 1; n must be positive or the modulo divides by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    template <class T>
    void shuffle(std::vector<T>& items) {
        // Fisher-Yates: each position i from the end is swapped with a random index from 0 to i.
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[below(i + 1)]);
    }

private:
    std::uint64_t state_;
};

constexpr int kT = CardSheet90::kTickets;
constexpr int kC = Ticket90::kColumns;
constexpr int kR = Ticket90::kRows;
using Counts = std::array<std::array<int, kC>, kT>;

// Column 0 gets 1 to 9 (9 numbers), column 8 gets 80 to 90 (11), every other column gets 10.
std::vector<int> numbersOfColumn(int c) {
    std::vector<int> numbers;
    for (int n = 1; n <= 90; ++n)
        if (CardSheets90::columnOf(n) == c) numbers.push_back(n);
    return numbers;
}

// How many numbers each ticket takes from each column: 1 to 3, 15 a ticket, the
// column's whole ten over the six tickets.
bool dealCounts(SheetRandom& random, Counts& counts) {
    std::array<int, kT> need{};
    // Every ticket starts with one number per column, so each still needs 15 - 9 = 6; the 90 - 54
    // = 36 numbers left are exactly 6 for each of the 6 tickets.
    need.fill(15 - kC);
    for (auto& row : counts) row.fill(1);
    std::vector<int> columns(kC);
    std::iota(columns.begin(), columns.end(), 0);
    random.shuffle(columns);
    // Larger columns are dealt first (column 8, then the tens), in random order among equal sizes.
    // Example: column 8 has 11 - 6 = 5 extra numbers to hand out, column 0 has 3.
    std::stable_sort(columns.begin(), columns.end(),
                     [](int a, int b) { return numbersOfColumn(a).size() > numbersOfColumn(b).size(); });
    for (int c : columns) {
        int left = static_cast<int>(numbersOfColumn(c).size()) - kT;
        while (left-- > 0) {
            // The ticket that needs the most, chosen at random among equals.
            std::vector<int> best;
            int most = 0;
            for (int t = 0; t < kT; ++t) {
                // A ticket is passed over once it has 3 in this column or already holds 15.
                if (counts[t][c] >= kR || need[t] == 0) continue;
                if (need[t] > most) most = need[t], best.clear();
                if (need[t] == most) best.push_back(t);
            }
            // No ticket can take the number, so the deal fails and makeSheet starts over.
            if (best.empty()) return false;
            const int t = best[random.below(static_cast<int>(best.size()))];
            ++counts[t][c];
            --need[t];
        }
    }
    return std::all_of(need.begin(), need.end(), [](int n) { return n == 0; });
}

// Which rows of a ticket hold a number in each column: 5 in every row.
bool chooseRows(SheetRandom& random, const std::array<int, kC>& count,
                std::array<std::array<bool, kR>, kC>& used) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::array<int, kR> room{5, 5, 5};
        for (auto& column : used) column.fill(false);
        std::vector<int> order(kC);
        std::iota(order.begin(), order.end(), 0);
        random.shuffle(order);
        // Full columns first, then pairs, then singles: the singles even out the rows.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] > count[b]; });
        bool ok = true;
        for (int c : order) {
            std::vector<int> rows = {0, 1, 2};
            random.shuffle(rows);
            // Each column fills the rows with the most room first, in random order among ties.
            std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return room[a] > room[b]; });
            for (int k = 0; k < count[c]; ++k) {
                // The loop keeps going after a row runs out, and the attempt is thrown away at the
                // check below. After 200 failed attempts makeSheet starts over.
                if (room[rows[k]] == 0) ok = false;
                used[c][rows[k]] = true;
                --room[rows[k]];
            }
        }
        if (ok && room == std::array<int, kR>{0, 0, 0}) return true;
    }
    return false;
}

CardSheet90 makeSheet(SheetRandom& random) {
    for (;;) {
        Counts counts{};
        if (!dealCounts(random, counts)) continue;
        std::array<std::array<std::array<bool, kR>, kC>, kT> used{};
        bool ok = true;
        // Stops at the first ticket whose rows cannot be chosen.
        for (int t = 0; t < kT && ok; ++t) ok = chooseRows(random, counts[t], used[t]);
        if (!ok) continue;
        CardSheet90 sheet;
        for (int c = 0; c < kC; ++c) {
            std::vector<int> numbers = numbersOfColumn(c);
            random.shuffle(numbers);
            auto next = numbers.begin();
            for (int t = 0; t < kT; ++t) {
                // Each ticket takes the next counts[t][c] of the shuffled column. Sorting them and
                // filling rows top to bottom keeps each column ascending.
                std::vector<int> mine(next, next + counts[t][c]);
                next += counts[t][c];
                std::sort(mine.begin(), mine.end());
                auto value = mine.begin();
                for (int r = 0; r < kR; ++r)
                    if (used[t][c][r]) sheet.tickets[t].cells[r][c] = *value++;
            }
        }
        return sheet;
    }
}

// Compares whole tickets, empty cells included, against every ticket already kept.
bool repeatsATicket(const std::vector<CardSheet90>& sheets, const CardSheet90& sheet) {
    for (const CardSheet90& other : sheets)
        for (const Ticket90& a : other.tickets)
            for (const Ticket90& b : sheet.tickets)
                if (a == b) return true;
    return false;
}

}  // namespace

std::vector<CardSheet90> CardSheets90::generate(unsigned long long seed) {
    SheetRandom random(seed);
    std::vector<CardSheet90> sheets;
    while (static_cast<int>(sheets.size()) < kSheets) {
        CardSheet90 sheet = makeSheet(random);
        if (!repeatsATicket(sheets, sheet)) sheets.push_back(sheet);
    }
    return sheets;
}

const std::vector<CardSheet90>& CardSheets90::all() {
    // The static local is built on the first call only. The same seed always gives the same 30
    // sheets.
    static const std::vector<CardSheet90> sheets = generate(0x5A56'9090'2026ULL);
    return sheets;
}

}  // namespace vuvudi
