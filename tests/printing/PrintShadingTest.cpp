#include <gtest/gtest.h>

#include "patterns/PatternCatalogue.h"
#include "printing/PrintShading.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

struct Row {
    const char* game;
    int banner;
    const char* title;    // the words on the banner
    const char* blocked;  // the cells blocked on every card
};

// Written from the blocked side, the other half of what the table holds, so a slip in
// either shows.
const Row kRows[] = {
    {"No Pattern Game", 0, "No Pattern", ""},
    {"Big X Game", 1, "Big X", "1, 2, 3, 5, 7, 9, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23"},
    {"4 Corners Game", 19, "Four Corners", "1, 2, 3, 5-19, 21, 22, 23"},
    {"One Line Anyway Game", 2, "One Line Anyway", ""},
    {"Two Lines Anyway Game", 3, "Two Lines Anyway", ""},
    {"Full Card Game", 6, "Full Card", ""},
    {"Big T Game", 7, "Big T", "6, 8, 16, 18"},
    {"Small t Game", 8, "Small t", "0, 1, 3, 4, 5, 6, 8, 9, 15, 16, 18, 19, 20, 21, 23, 24"},
    {"Big Z Game", 9, "Big Z", "7, 11, 13, 17"},
    {"Big I Game", 10, "Big I", "6, 8, 16, 18"},
    {"Boat Anchor Game", 11, "Boat Anchor", "1, 2, 4, 6, 7, 8, 16, 17, 18, 21, 22, 24"},
    {"Small Diamond Game", 12, "Small Diamond", "0-6, 8-10, 14-16, 18-24"},
    {"Big Diamond Game", 13, "BIG DIAMOND", "0, 1, 3, 4, 5, 9, 15, 19, 20, 21, 23, 24"},
    {"Flying Kite Game", 14, "Flying Kite", "2, 7, 10, 11, 13, 14, 17, 22"},
    {"Three Candles / Pitch Fork Game", 15, "Three Candles", "3, 4, 5, 6, 8, 9, 15, 16, 18, 19, 23, 24"},
    {"Palm Tree Game", 16, "Palm Tree", "3, 4, 6, 7, 8, 9, 16, 17, 18, 19, 23, 24"},
    {"Arrow Game", 17, "Arrow", "0, 1, 3, 4, 5, 8, 9, 15, 18, 19, 20, 21, 23, 24"},
    {"Checkered Board Game", 18, "Checkered Board", "1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23"},
    {"All Around The Free", 4, "All Around The Free", "0-5, 9, 10, 14, 15, 19-24"},
    {"Picture Frame Game", 5, "Picture Frame", "6, 7, 8, 11, 12, 13, 16, 17, 18"},
};

TEST(PrintShading, EveryBuiltInGameBlocksExactlyTheCellsOutsideItsPattern) {
    ASSERT_EQ(std::size(kRows), PrintShading::builtIn().size());
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        SCOPED_TRACE(row.game);
        const GameShading* shading = PrintShading::forGame(row.game);
        ASSERT_NE(shading, nullptr);
        EXPECT_EQ(shading, &PrintShading::builtIn()[i]);
        EXPECT_EQ(shading->banner, row.banner);
        EXPECT_EQ(PrintShading::bannerTitle(row.banner), row.title);
        EXPECT_EQ(shading->blocked(), CellSet::parse(row.blocked));
        EXPECT_EQ(shading->open | shading->blocked(), CellSet::all());
        // The list order is the catalogue's, so the generator's list and the table agree.
        EXPECT_EQ(PatternCatalogue::at(static_cast<int>(i)).gameName, row.game);
    }
}

// The sets follow the chooser's preview of each game, apart from All Around The Free,
// whose printed card also leaves the centre open.
TEST(PrintShading, OpenCellsAreTheChoosersPreviewButForTheCentreOfAllAroundTheFree) {
    for (const GameShading& shading : PrintShading::builtIn()) {
        SCOPED_TRACE(std::string(shading.gameName));
        const BuiltInPattern* pattern = PatternCatalogue::byName(shading.gameName);
        ASSERT_NE(pattern, nullptr);
        if (shading.blocked().empty()) continue;
        CellSet expected = pattern->chooserCells;
        if (shading.gameName == "All Around The Free") expected.insert(12);
        EXPECT_EQ(shading.open, expected);
    }
}

TEST(PrintShading, OnlyTheExactNameIsABuiltInGame) {
    for (const char* name : {"big x game", "Big X Game ", " Big X Game", "All Around The Free Game",
                             "Three Candles/Pitch Fork Game", "Game Name", ""})
        EXPECT_EQ(PrintShading::forGame(name), nullptr) << name;
}

struct CustomShadingTest : ::testing::Test {
    test::TempFolder files;
    ProgramFolder folder{files.path()};
    CustomShadingTest() { files.write("CustomGames/GameList.txt", ""); }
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
    for (int i = 0; i < 25; ++i) redCentre += i == 12 ? "red\r\n" : "blue\r\n";
    std::string allRed;
    for (int i = 0; i < 25; ++i) allRed += "red\r\n";
    const Case cases[] = {
        {"every cell red", allRed, "0-24"},
        {"only the centre", redCentre, "12"},
        {"grey, blue, empty and other cases are outside",
         lines({"red", "grey", "blue", "", "RED", "Red", "reds"}) +
             [] {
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
        files.write("CustomGames/Zig.txt", c.file);
        const CustomShading shading = PrintShading::forCustomPattern(folder, "Zig");
        EXPECT_EQ(shading.open, CellSet::parse(c.open));
        EXPECT_EQ(shading.message, "");
    }
}

// A pattern that cannot be read blocks every cell and says why.
TEST_F(CustomShadingTest, UnusableNamesBlockEveryCellWithAMessage) {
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
        EXPECT_TRUE(shading.message.starts_with(c.says)) << shading.message;
        EXPECT_TRUE(shading.message.ends_with(
            "Every number on the cards stays blocked until another game is chosen."));
    }
}

}  // namespace
}  // namespace vuvudi
