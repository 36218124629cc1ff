#include "boards/KeyClaims.h"

#include <algorithm>

namespace vuvudi {

namespace {

bool isLetter(int letter) {
    return letter >= 0 && letter < 26;
}

}  // namespace

void KeyClaims::claim(int command, Kind kind, int letter, std::initializer_list<int> own) {
    Claim& c = claims_.at(command);
    c = Claim{kind, isLetter(letter) ? letter : -1, {-1, -1}};
    std::copy_n(own.begin(), std::min(own.size(), c.own.size()), c.own.begin());
}

void KeyClaims::fix(int command, int letter) {
    claim(command, Kind::Fix, letter, {});
}

void KeyClaims::keep(int command, int letter, std::initializer_list<int> own) {
    claim(command, Kind::Keep, letter, own);
}

void KeyClaims::want(int command, int letter, std::initializer_list<int> own) {
    claim(command, Kind::Want, letter, own);
}

KeyClaims::Letters KeyClaims::settle() const {
    Letters letters;
    letters.fill(-1);
    std::array<bool, 26> taken{};
    auto take = [&](int command, int letter) {
        if (!isLetter(letter) || taken[letter]) return false;
        letters[command] = letter;
        taken[letter] = true;
        return true;
    };
    // Fixed letters stand even when two of them are the same: nothing here may move them.
    for (int n = 0; n < kCommands; ++n)
        if (claims_[n].kind == Kind::Fix && isLetter(claims_[n].letter)) {
            letters[n] = claims_[n].letter;
            taken[claims_[n].letter] = true;
        }
    std::array<bool, kCommands> refused{};
    for (const Kind kind : {Kind::Keep, Kind::Want})
        for (int n = 0; n < kCommands; ++n)
            if (claims_[n].kind == kind) refused[n] = !take(n, claims_[n].letter);
    // Every wish is met before a refused command falls back, so a fallback never takes
    // a letter another command was given.
    for (int n = 0; n < kCommands; ++n) {
        if (!refused[n]) continue;
        if (take(n, claims_[n].own[0]) || take(n, claims_[n].own[1])) continue;
        for (int letter = 0; letter < 26 && !take(n, letter); ++letter) {
        }
    }
    return letters;
}

}  // namespace vuvudi
