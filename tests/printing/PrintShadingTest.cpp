/*
 * Checks how PrintShading::forCustomPattern turns a custom pattern file under CustomGames into the
 * set of open card cells and a message. Readable files give their open cells and an empty message.
 * Names that cannot be read, or may not name a pattern, give no open cells and a message that
 * starts with the reason.
 */
#include <gtest/gtest.h>

#include "printing/PrintShading.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

// files is declared before folder, so the temporary folder exists when folder is built from its
// path.
struct CustomShadingTest : ::testing::Test {
    test::TempFolder files;
    ProgramFolder folder{files.path()};
    CustomShadingTest() { files.write("CustomGames/GameList.txt", ""); }
    // Ends every word with "\r\n", as the pattern files do: {"red", "blue"} gives
    // "red\r\nblue\r\n".
    static std::string lines(std::initializer_list<const char*> words) {
        std::string text;
        for (const char* w : words) text += std::string(w) + "\r\n";
        return text;
    }
};

TEST_F(CustomShadingTest, OnlyRedCellsStayOpen) {
    struct Case {
        const char* what;
        std::string file;
        const char* open;
    };
    std::string redCentre;
    // Twenty-five items with only index 12 red, so exactly cell 12 is open.
    for (int i = 0; i < 25; ++i) redCentre += i == 12 ? "red\r\n" : "blue\r\n";
    std::string allRed;
    for (int i = 0; i < 25; ++i) allRed += "red\r\n";
    const Case cases[] = {
        {"every cell red", allRed, "0-24"},
        {"only the centre", redCentre, "12"},
        {"grey, blue, empty and other cases are outside",
         lines({"red", "grey", "blue", "", "RED", "Red", "reds"}) +
             [] {
                 // Seven items above, then 17 blues, put the final red at zero-based item 24 (7 +
                 // 17), so only cells 0 and 24 open.
                 std::string text;
                 for (int i = 0; i < 17; ++i) text += "blue\r\n";
                 return text + "red\r\n";
             }(),
         "0, 24"},
        {"a short file leaves the missing cells outside", lines({"red", "blue", "red"}), "0, 2"},
        // The file is read item by item, as the generator has always read it.
        {"a comma ends an item and moves every later one on", lines({"red,blue", "red", "blue,red"}),
         "0, 2, 4"},
        {"a quoted item is its words", lines({"\"red\"", "blue", "\"red,\"", "\"red\" x"}), "0, 3"},
        {"blanks around an item are not part of it", lines({" red ", "\tred"}), "0, 1"},
        {"an empty file blocks everything", "", ""},
        {"items past the 25th are ignored", allRed + lines({"blue", "red"}), "0-24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites Zig.txt, so no earlier case's items linger.
        files.write("CustomGames/Zig.txt", c.file);
        const CustomShading shading = PrintShading::forCustomPattern(folder, "Zig");
        EXPECT_EQ(shading.open, CellSet::parse(c.open));
        EXPECT_EQ(shading.message, "");
    }
}

// A pattern that cannot be read blocks every cell and says why.
TEST_F(CustomShadingTest, UnusableNamesBlockEveryCellWithAMessage) {
    // Secret.txt lies outside CustomGames and holds red items; "../Secret" must still leave every
    // cell blocked.
    files.write("Secret.txt", "red\r\nred\r\n");
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"Gone", "The custom pattern \"Gone\" could not be found: its file CustomGames\\Gone.txt is missing"},
        {"", "No custom pattern was named for the cards."},
        {"../Secret", "\"../Secret\" cannot name a custom pattern."},
        {"GameList", "\"GameList\" cannot name a custom pattern. That name belongs to the list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CustomShading shading = PrintShading::forCustomPattern(folder, c.name);
        EXPECT_TRUE(shading.open.empty());
        // Only the start and the closing sentence are fixed, so the reason's wording between them
        // can vary.
        EXPECT_TRUE(shading.message.starts_with(c.says)) << shading.message;
        EXPECT_TRUE(shading.message.ends_with(
            "Every number on the cards stays blocked until another game is chosen."));
    }
}

}  // namespace
}  // namespace vuvudi
