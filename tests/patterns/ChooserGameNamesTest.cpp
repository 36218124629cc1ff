/*
 * Checks the names the chooser reads from the saved-pattern list file. Twenty built-in names
 * always come first, the twentieth being "Picture Frame Game", and the file's saved names follow
 * after them.
 */
#include <gtest/gtest.h>

#include "patterns/ChooserGameNames.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

using Entries = std::vector<std::string>;

TEST(ChooserGameNames, TheBuiltInGamesComeFirstThenTheSavedPatterns) {
    struct Case {
        std::optional<std::string> content;
        Entries saved;   // after the twenty built-in names
        Entries custom;  // every piece
    };
    // No file and an empty file give no saved names. customGames keeps every piece of the split,
    // so a lone CR LF gives one empty saved name and two empty pieces.
    const Case cases[] = {
        {std::nullopt, {}, {}},
        {"", {}, {}},
        {"\r\n", {""}, {"", ""}},
        {"Hearts\r\nSpades\r\n", {"Hearts", "Spades"}, {"Hearts", "Spades", ""}},
    };
    for (const Case& c : cases) {
        test::TempFolder t;
        if (c.content) t.write("CustomGames/GameList.txt", *c.content);
        const auto names = ChooserGameNames::read(ProgramFolder(t.path()));
        ASSERT_EQ(names.allGames.size(), 20 + c.saved.size());
        EXPECT_EQ(names.allGames[19], "Picture Frame Game");
        EXPECT_EQ(Entries(names.allGames.begin() + 20, names.allGames.end()), c.saved);
        EXPECT_EQ(names.customGames, c.custom);
    }
}

}  // namespace
}  // namespace vuvudi
