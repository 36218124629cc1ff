#include "custom/BoardLetters.h"

#include "vuvudi75/Zavar75V3.h"

namespace vuvudi::boardletters {

bool outOfPlay(const Zavar75V3& board, int column) {
    return board.draw.letterOut(column);
}

// The exclusion itself leaves the pool and the limit alone for a letter already out;
// its displays are set either way.
void takeOut(Zavar75V3& board, int column) {
    board.excludeLetter(column);
}

void giveBack(Zavar75V3& board, int column) {
    if (outOfPlay(board, column)) board.callLetterAgain(column);
}

void follow(Zavar75V3& board, ColumnSet out) {
    for (int c = 0; c < 5; ++c) {
        if (out.contains(c))
            takeOut(board, c);
        else
            giveBack(board, c);
    }
}

QString& editorMark(Zavar75V3& board, int column) {
    switch (column) {
        case 0:
            return board.DonotcallBtxt;
        case 1:
            return board.DonotcallItxt;
        case 2:
            return board.DonotcallNtxt;
        case 3:
            return board.DonotcallGtxt;
        default:
            return board.DonotcallOtxt;
    }
}

}  // namespace vuvudi::boardletters
