/*
 * Checks the ten preset cell sets and the bag that draws preset numbers. For the sets, it checks
 * each preset's cell count, its free cell, that it reaches every column, and its lookup by number.
 * For the bag, it checks that a filled bag hands out each of its ten numbers once before
 * refilling, that a draw from an empty bag only fills it, and that a random value of 1.0 still
 * lands inside the bag.
 */
#include <gtest/gtest.h>

#include <set>

#include "custom/PresetPatterns.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

TEST(PresetPatternsTest, TheTenPresetsAsTheEditorDrawsThem) {
    // sizes[k] is the cell count of preset k + 1; preset 4 is the only one without the free cell.
    const int sizes[] = {5, 13, 17, 12, 11, 11, 19, 9, 13, 19};
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k + 1);
        const CellSet& cells = kPresetPatterns[k];
        EXPECT_EQ(cells.count(), sizes[k]);
        EXPECT_EQ(cells.contains(kFreeCell), k + 1 != 4);
        for (int column = 0; column < 5; ++column) {
            bool any = false;
            // A column counts as reached when any one of its five rows is in the set.
            for (int row = 0; row < 5; ++row) any = any || cells.contains(cellIndex(column, row));
            EXPECT_TRUE(any) << "column " << column;
        }
        EXPECT_EQ(presetByNumber(std::to_string(k + 1)), &cells);
    }
    // Lookup takes only the exact text "1" to "10". An empty string, an out-of-range number, a
    // leading zero, a space on either side or a word all give null.
    for (const char* other : {"", "0", "11", "01", " 1", "1 ", "one"})
        EXPECT_EQ(presetByNumber(other), nullptr) << other;
}

TEST(PresetPatternsTest, TenDrawsUseEveryPresetOnceThenANewCycleStarts) {
    // One scripted value per draw; the loop checks only that the ten numbers drawn all differ, not
    // the order they come in.
    test::ScriptedRandom random({0.99, 0.0, 0.5, 0.3, 0.999, 0.1, 0.7, 0.2, 0.6, 0.4});
    PresetBag bag;
    bag.fill();
    std::set<std::string> drawn;
    std::string last;
    for (int i = 0; i < 10; ++i) {
        bag.PickNumber(random, last);
        EXPECT_TRUE(drawn.insert(last).second) << last << " drawn twice";
        EXPECT_NE(presetByNumber(last), nullptr);
    }
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_EQ(bag.items().size(), 10u);  // the tenth draw refilled the bag

    // The refilled bag is full again, so 0.0 takes its first entry, "1", and nine entries remain.
    random.script({0.0});
    bag.PickNumber(random, last);
    EXPECT_EQ(last, "1");
    EXPECT_EQ(bag.items().size(), 9u);
}

TEST(PresetPatternsTest, ADrawFromAnEmptyBagOnlyFillsIt) {
    test::ScriptedRandom random({0.5});
    PresetBag bag;
    std::string last = "7";
    // A draw from an empty bag leaves last as it was ("7") and fills the bag with "1" to "10" in
    // order, drawing nothing.
    bag.PickNumber(random, last);
    EXPECT_EQ(last, "7");
    EXPECT_EQ(bag.items(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST(PresetPatternsTest, AGeneratorAtItsTopEdgeStillDrawsInsideTheBag) {
    // 1.0 is the top edge of the generator's range; the draw must still give an entry of the bag,
    // here the last one, "10".
    test::ScriptedRandom random({1.0});
    PresetBag bag;
    bag.fill();
    std::string last;
    bag.PickNumber(random, last);
    EXPECT_EQ(last, "10");
}

}  // namespace
}  // namespace vuvudi
