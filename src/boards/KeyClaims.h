#pragma once

#include <array>
#include <initializer_list>

namespace vuvudi {

// Settles which letter each of the eight shortcut commands gets when several may want
// the same one, so that no letter ever lands on two commands. Letters are 0 (A) to
// 25 (Z); -1 is no letter. Each command states one claim, and the claims are met in
// this order:
//   fix   a letter the command holds whatever happens (a key this board never writes);
//   keep  the letter the command holds now, unless a fixed letter or an earlier kept
//         one is the same;
//   want  a new letter (a newer key file, a reset's default), when no fixed, kept or
//         earlier wanted letter is the same.
// A command that is refused takes the first of its own letters that is still free,
// else the first free letter from A. "Earlier" is the commands' dispatch order.
class KeyClaims {
public:
    static constexpr int kCommands = 8;
    using Letters = std::array<int, kCommands>;

    void fix(int command, int letter);
    void keep(int command, int letter, std::initializer_list<int> own = {});
    void want(int command, int letter, std::initializer_list<int> own);

    // The letter each command ends with; -1 for a command that claimed nothing (and
    // for a fixed command without a letter).
    Letters settle() const;

private:
    enum class Kind { None, Fix, Keep, Want };
    struct Claim {
        Kind kind = Kind::None;
        int letter = -1;
        std::array<int, 2> own{-1, -1};
    };
    void claim(int command, Kind kind, int letter, std::initializer_list<int> own);
    std::array<Claim, kCommands> claims_{};
};

}  // namespace vuvudi
