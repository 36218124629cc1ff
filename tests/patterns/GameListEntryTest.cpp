/*
 * Checks how a game list entry splits into the marker text before its last closing parenthesis and
 * the game name after it. It also checks which marks a marker text puts in force, whether the next
 * entry carries the no-reset mark for the empty pattern, and how marks go in front of an entry.
 * The cases are tables run in loops, each traced by its entry text.
 */
#include <gtest/gtest.h>

#include "patterns/GameListEntry.h"

namespace vuvudi {
namespace {

TEST(GameListEntry, ReadsTheNameAfterTheLastParenthesisAndTheMarksBeforeIt) {
    struct Case {
        const char* entry;
        const char* marker;
        const char* name;
        bool wild;
        bool noReset;
    };
    // An entry with no ")" keeps its whole text as both marker text and name, so "(W" alone still
    // counts as wild. A doubled "(W)(W" counts as no wild mark, while a doubled "(NR)(NR" still
    // keeps the no-reset mark.
    const Case cases[] = {
        {"Big X Game", "Big X Game", "Big X Game", false, false},
        {"(W)Big X Game", "(W", "Big X Game", true, false},
        {"(NR)Big X Game", "(NR", "Big X Game", false, true},
        {"(W)(NR)Big X Game", "(W)(NR", "Big X Game", true, true},
        {"(NR)(W)Big X Game", "(NR)(W", "Big X Game", true, true},
        {"", "", "", false, false},
        // A custom name holding ")" keeps only what follows it.
        {"Smile (big) face", "Smile (big", " face", false, false},
        {"(W)(W)Arrow Game", "(W)(W", "Arrow Game", false, false},
        {"(NR)(NR)Arrow Game", "(NR)(NR", "Arrow Game", false, true},
        {"(W", "(W", "(W", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const GameListEntry e = GameListEntry::parse(c.entry);
        EXPECT_EQ(e.markerText, c.marker);
        EXPECT_EQ(e.gameName, c.name);
        EXPECT_EQ(wildMarkInForce(e.markerText), c.wild);
        EXPECT_EQ(noResetMarkInForce(e.markerText), c.noReset);
    }
}

TEST(GameListEntry, MarkerTextsInForce) {
    // The marker text before any game list was used is the label's design text.
    EXPECT_FALSE(noResetMarkInForce("Label1"));
    EXPECT_FALSE(wildMarkInForce("Label1"));
    // Matching is case sensitive, and text in front of "(NR" does not stop the no-reset mark.
    EXPECT_TRUE(noResetMarkInForce("x(NR"));
    EXPECT_FALSE(noResetMarkInForce("(nr"));
    EXPECT_FALSE(wildMarkInForce("(w"));
    EXPECT_FALSE(wildMarkInForce("(W)"));
    // The empty pattern looks for the whole mark on the next entry.
    EXPECT_TRUE(nextEntryKeepsCalls("(NR)Big X Game"));
    EXPECT_TRUE(nextEntryKeepsCalls("(W)(NR)Big X Game"));
    EXPECT_FALSE(nextEntryKeepsCalls("(NR"));
    EXPECT_FALSE(nextEntryKeepsCalls("None"));
}

TEST(GameListEntry, MarksGoInFrontOfTheWholeEntry) {
    const std::string wild = GameListEntry::withMarker(AddOnMarker::Wild, "Big X Game");
    EXPECT_EQ(wild, "(W)Big X Game");
    EXPECT_EQ(GameListEntry::withMarker(AddOnMarker::NoReset, wild), "(NR)(W)Big X Game");
}

}  // namespace
}  // namespace vuvudi
