/*
 * Deals the 90 numbers in random order, keeping uncalled and called numbers as decimal texts, and
 * parses those texts back strictly.
 */
#include "vuvudi90/DrawState90.h"

namespace vuvudi {

void DrawState90::newGame() {
    List1.clear();
    List2.clear();
    for (int n = 1; n <= kNumbers; ++n) List1.push_back(std::to_string(n));
    numcount = "0";
    CurrentNumberLBL = kNone;
    PREVNUMBERLBL = kNone;
}

void DrawState90::RandomItUp(Random& random) {
    random.randomize();
    shuffleTwice(List1, random);
}

// The game-over check comes first, so a call after the 90th neither re-seeds nor shuffles. A
// numcount that does not parse counts as 0, so the next count is "1". For example, "41" becomes
// "42".
DrawState90::Outcome DrawState90::PickALetter(Random& random) {
    if (gameOver()) return Outcome::GameOver;
    RandomItUp(random);
    if (List1.empty()) return Outcome::Empty;
    const int a = random.pick(static_cast<int>(List1.size()));
    CurrentNumberLBL = List1[a];
    List2.push_back(CurrentNumberLBL);
    List1.erase(List1.begin() + a);
    numcount = std::to_string((countOf(numcount).value_or(0)) + 1);
    return Outcome::Drawn;
}

// "7" gives 7 and "0" gives 0. "07", "91", "100" and "7a" give nothing.
std::optional<int> DrawState90::countOf(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    if (text.size() == 2 && text[0] == '0') return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kNumbers) return std::nullopt;
    return value;
}

std::optional<int> DrawState90::numberOf(std::string_view text) {
    const auto n = countOf(text);
    if (!n || *n == 0) return std::nullopt;
    return n;
}

// Texts that name no number 1..90 are skipped, and duplicates set the same flag. For example,
// {"5","90"} lights indexes 4 and 89.
std::array<bool, DrawState90::kNumbers> DrawState90::tilesOf(const std::vector<std::string>& list) {
    std::array<bool, kNumbers> lit{};
    for (const std::string& text : list)
        if (const auto n = numberOf(text)) lit[*n - 1] = true;
    return lit;
}

}  // namespace vuvudi
