/*
 * Checks that sameIgnoringCase pairs only letters with their other case, while length and spaces
 * still count, and that lowerCase changes letters alone.
 */
#include <gtest/gtest.h>

#include "platform/LetterCase.h"

namespace vuvudi {
namespace {

TEST(LetterCase, OnlyCapitalsAndSmallLettersMatchEachOther) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"GameList", "gamelist", true},
        {"UNSAVED", "Unsaved", true},
        {"", "", true},
        {"Big X 2.txt", "BIG x 2.TXT", true},
        {"GameList", "GameList ", false},
        {"GameList", "GameLis", false},
        // Neighbours of the letters in the character table are no letters.
        {"@[\\]^_", "`{|}~\x7f", false},
    };
    // Each pair is tried in both orders, so the result must not depend on which side is which.
    for (const auto& c : cases) {
        EXPECT_EQ(sameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(sameIgnoringCase(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
    EXPECT_EQ(lowerCase("Big X Game.TXT"), "big x game.txt");
    EXPECT_EQ(lowerCase("@[`{"), "@[`{");
}

}  // namespace
}  // namespace vuvudi
