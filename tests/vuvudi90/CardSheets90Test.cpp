/*
 * Checks the fixed set of 30 ninety-number sheets from CardSheets90 and the SheetDeck90 that deals
 * them. One test walks every ticket of every sheet and checks its row counts, columns, column
 * order, that no ticket repeats and that each sheet covers 1..90. The other tests pin columnOf at
 * the tens boundaries, show that generating from the fixed seed gives all() again while another
 * seed differs, and drive a deck through a full cycle of 30 deals and into its refill, using
 * ScriptedRandom's reseed count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/LogicSupport.h"
#include "vuvudi90/CardSheets90.h"
#include "vuvudi90/SheetDeck90.h"

namespace vuvudi {
namespace {

// The rules of a 90-number sheet, checked on all 30.
TEST(CardSheets90, EverySheetFollowsTheTicketRules) {
    // The ASSERT stops the test at a wrong count, so the later indexing of sheets and tickets
    // stays in range.
    const auto& sheets = CardSheets90::all();
    ASSERT_EQ(sheets.size(), 30u);
    // Tickets are compared across every sheet as flat 27-cell vectors with their zeros, so an
    // equal ticket on another sheet is caught too.
    std::set<std::vector<int>> tickets;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        SCOPED_TRACE(s);
        std::vector<int> numbers;
        for (const Ticket90& t : sheets[s].tickets) {
            std::vector<int> flat;
            for (int r = 0; r < 3; ++r) {
                int inRow = 0;
                for (int c = 0; c < 9; ++c) {
                    const int n = t.cells[r][c];
                    flat.push_back(n);
                    // A zero cell is a blank: it stays in `flat` for the duplicate check but is
                    // neither counted nor collected.
                    if (!n) continue;
                    ++inRow;
                    numbers.push_back(n);
                    EXPECT_EQ(CardSheets90::columnOf(n), c) << n;
                }
                // Five numbers in each row gives 15 on a ticket, and so the 90 checked below for
                // six tickets.
                EXPECT_EQ(inRow, 5);
            }
            for (int c = 0; c < 9; ++c) {
                std::vector<int> column;
                for (int r = 0; r < 3; ++r)
                    if (t.cells[r][c]) column.push_back(t.cells[r][c]);
                // No column of a ticket may be all blank, and the numbers in it rise from top to
                // bottom.
                EXPECT_FALSE(column.empty()) << "column " << c;
                EXPECT_TRUE(std::is_sorted(column.begin(), column.end()));
            }
            EXPECT_TRUE(tickets.insert(flat).second) << "a ticket appears twice";
        }
        // Once sorted, the numbers of a sheet must read 1..90, so each number stands on exactly
        // one of its tickets.
        std::sort(numbers.begin(), numbers.end());
        ASSERT_EQ(numbers.size(), 90u);
        for (int n = 1; n <= 90; ++n) EXPECT_EQ(numbers[n - 1], n);
    }
}

TEST(CardSheets90, ColumnsOfTheTens) {
    // The boundaries: 1..9 go to column 0, then one column per ten, and 80..90 all share column 8,
    // so 90 opens no tenth column.
    const std::pair<int, int> cases[] = {{1, 0},  {9, 0},  {10, 1}, {19, 1},
                                         {79, 7}, {80, 8}, {89, 8}, {90, 8}};
    for (const auto& [number, column] : cases) EXPECT_EQ(CardSheets90::columnOf(number), column) << number;
}

// The same 30 every run: a second generation from the fixed seed gives them again, while
// another seed gives other sheets.
TEST(CardSheets90, TheSameSheetsEveryRun) {
    const auto& fixed = CardSheets90::all();
    // A second generation from the same seed must match all() ticket for ticket.
    const auto again = CardSheets90::generate(0x5A56'9090'2026ULL);
    for (std::size_t s = 0; s < fixed.size(); ++s)
        for (int t = 0; t < 6; ++t) EXPECT_EQ(fixed[s].tickets[t], again[s].tickets[t]);
    // For seed 1 only the first ticket of the first sheet is compared.
    EXPECT_NE(CardSheets90::generate(1)[0].tickets[0], fixed[0].tickets[0]);
}

TEST(SheetDeck90, DealsEverySheetOnceACycleAndRefillsWhenEmpty) {
    test::ScriptedRandom random({0.31, 0.77, 0.02, 0.95, 0.5});
    SheetDeck90 deck;
    deck.load(random);
    EXPECT_EQ(deck.CardList.size(), 30u);
    EXPECT_EQ(deck.CurrentNumberLBL, "Label1");
    EXPECT_EQ(deck.sheetShown(), -1);
    // The reseed count after load, to show below that dealing alone never reseeds.
    const int reseedsAfterLoad = random.reseeds;
    std::set<int> dealt;
    for (int d = 1; d <= 30; ++d) {
        const int sheet = deck.PickACard(random);
        EXPECT_TRUE(dealt.insert(sheet).second) << sheet;
        // CardCountLBL counts the sheets left: "29" after the first deal, "0" after the thirtieth.
        EXPECT_EQ(deck.CardCountLBL, std::to_string(30 - d));
    }
    EXPECT_EQ(random.reseeds, reseedsAfterLoad);  // a deal does not re-seed
    EXPECT_TRUE(deck.CardList.empty());
    // A deal from the empty list refills it, reseeds once and deals, leaving 29 sheets.
    const int sheet31 = deck.PickACard(random);
    EXPECT_GE(sheet31, 0);
    EXPECT_EQ(random.reseeds, reseedsAfterLoad + 1);
    EXPECT_EQ(deck.CardList.size(), 29u);
    EXPECT_EQ(deck.CardCountLBL, "29");
}

}  // namespace
}  // namespace vuvudi
