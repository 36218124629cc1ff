#pragma once

#include <QString>

#include "patterns/CellSet.h"

namespace vuvudi {

class Zavar75V3;

// What the custom pattern side asks of the board's letters: whether a letter is out
// of play, taking it out and giving it back through the board's own operations, so
// the pool, the call limit and all three toggle sets always agree.
namespace boardletters {

bool outOfPlay(const Zavar75V3& board, int column);
// The board's exclusion: the limit drops once, never again for a letter already out.
void takeOut(Zavar75V3& board, int column);
// The board's give-back, for a letter out of play only.
void giveBack(Zavar75V3& board, int column);
// Every letter of `out` out of play, every other letter in play.
void follow(Zavar75V3& board, ColumnSet out);

// The editor's mark of a letter on the board: "ONCustom" while the editor's Remove
// button took it out.
QString& editorMark(Zavar75V3& board, int column);
inline constexpr const char* kRemovedInEditor = "ONCustom";

}  // namespace boardletters
}  // namespace vuvudi
