#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boards/KeyClaims.h"

namespace vuvudi {
namespace {

int L(char letter) {
    return letter - 'A';
}

// The settled letters as text, '.' for a command that claimed nothing.
std::string text(const KeyClaims::Letters& letters) {
    std::string s;
    for (const int letter : letters) s += letter < 0 ? '.' : static_cast<char>('A' + letter);
    return s;
}

TEST(KeyClaims, EveryCommandEndsWithItsOwnLetterAndFixedOnesNeverMove) {
    const struct {
        const char* name;
        std::function<void(KeyClaims&)> claims;
        const char* expected;
    } cases[] = {
        {"nothing in the way",
         [](KeyClaims& c) {
             for (int n = 0; n < 8; ++n) c.keep(n, L("CGRAOMSV"[n]));
         },
         "CGRAOMSV"},
        // two commands swap letters: both wishes are met, neither blocks the other
        {"a swap",
         [](KeyClaims& c) {
             c.want(0, L('G'), {L('C')});
             c.want(1, L('C'), {L('G')});
         },
         "GC......"},
        // a wish that a kept letter refuses: the command keeps its own
        {"wanted letter kept by another",
         [](KeyClaims& c) {
             c.keep(1, L('K'), {L('G')});
             c.want(7, L('K'), {L('V')});
         },
         ".K.....V"},
        // a kept letter that a fixed one refuses: the next own letter, then A onwards
        {"kept letter fixed elsewhere",
         [](KeyClaims& c) {
             c.fix(4, L('W'));
             c.keep(1, L('W'), {L('G')});
             c.keep(2, L('W'));
             c.keep(0, L('A'));
         },
         "AGB.W..."},
        {"first of two keepers keeps",
         [](KeyClaims& c) {
             c.keep(4, L('O'));
             c.keep(5, L('O'));
         },
         "....OA.."},
        // every wish is met before a refused command falls back: its own letter is
        // someone's wish, so it takes the first free one
        {"own letter wished by another",
         [](KeyClaims& c) {
             c.fix(5, L('N'));
             c.want(1, L('N'), {L('A')});
             c.want(6, L('A'), {L('S')});
         },
         ".B...NA."},
        {"two fixed letters alike stay alike",
         [](KeyClaims& c) {
             c.fix(4, L('O'));
             c.fix(5, L('O'));
             c.keep(0, L('O'));
         },
         "A...OO.."},
        {"no letter claimed or owned",
         [](KeyClaims& c) {
             c.fix(4, -1);
             c.want(0, -1, {-1});
             c.keep(1, 30);
         },
         "AB......"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyClaims claims;
        c.claims(claims);
        EXPECT_EQ(text(claims.settle()), c.expected);
    }
}

}  // namespace
}  // namespace vuvudi
