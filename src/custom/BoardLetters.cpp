#include "custom/BoardLetters.h"

#include "platform/widgets/Form.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi::boardletters {

bool outOfPlay(const Zavar75V3& board, int column) {
    return Form::shown(board.excludedImage(1, column));
}

void takeOut(Zavar75V3& board, int column) {
    if (!outOfPlay(board, column)) board.excludeLetter(column);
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
        case 0: return board.DonotcallBtxt;
        case 1: return board.DonotcallItxt;
        case 2: return board.DonotcallNtxt;
        case 3: return board.DonotcallGtxt;
        default: return board.DonotcallOtxt;
    }
}

}  // namespace vuvudi::boardletters
