#pragma once

#include <array>
#include <vector>

namespace vuvudi {

// The 30 fixed card sheets of the 90-number game. A sheet holds six tickets; a
// ticket has 3 rows of 9 cells with 5 numbers in each row; column c holds numbers
// of one ten (1-9, 10-19, ..., 70-79, and 80-90 in the last column), at least one
// in every column, ascending from top to bottom. Each sheet holds 1 to 90 exactly
// once and no ticket appears twice among the 30.
//
// The sheets are generated from a fixed seed by our own generator, so every run and
// every machine gets the same 30.
struct Ticket90 {
    static constexpr int kRows = 3;
    static constexpr int kColumns = 9;
    // 0 for an empty cell.
    std::array<std::array<int, kColumns>, kRows> cells{};
    bool operator==(const Ticket90&) const = default;
};

struct CardSheet90 {
    static constexpr int kTickets = 6;
    std::array<Ticket90, kTickets> tickets{};
};

class CardSheets90 {
public:
    static constexpr int kSheets = 30;
    // The 30 sheets, generated once.
    static const std::vector<CardSheet90>& all();
    // The column a number belongs on: 1-9 -> 0, 10-19 -> 1, ..., 80-90 -> 8.
    static int columnOf(int number) { return number >= 80 ? 8 : number / 10; }
    // Generates the sheets from a seed (all() uses the fixed one).
    static std::vector<CardSheet90> generate(unsigned long long seed);
};

}  // namespace vuvudi
