// The board's letter toggles and its odd-only and even-only calling. The rules live
// in CallRestrictions; these operations carry them out and bring every display of
// the letter along.
#include "custom/CustomGame.h"
#include "platform/BallLabel.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "restrictions/CallRestrictions.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

void Zavar75V3::excludeLetter(int column) {
    if (column < 0 || column > 4) return;
    restrictions::excludeLetter(draw, column);
    showLetterOut(column);
}

void Zavar75V3::callLetterAgain(int column) {
    if (column < 0 || column > 4) return;
    restrictions::giveBackLetter(draw, column, services_.random);
    showLetterInPlay(column);
}

void Zavar75V3::followLetters(ColumnSet out) {
    showLetters(out, restrictions::followCustomPattern(draw, out, services_.random));
}

void Zavar75V3::showLetters(ColumnSet out, ColumnSet back) {
    for (int c = 0; c < 5; ++c) {
        if (out.contains(c))
            showLetterOut(c);
        else if (back.contains(c))
            showLetterInPlay(c);
    }
}

// After the pool has changed, so that no refresh of the number board lights the row
// again: it goes dark in either view.
void Zavar75V3::showLetterOut(int column) {
    if (column < 0 || column > 4) return;
    setLetterToggle(2, column, false);
    showLetterInEditor(column, false);
    setLetterToggle(1, column, false);
    setLetterToggle(3, column, false);
    for (int k = 15 * column; k < 15 * column + 15; ++k) setTile(k, false);
    for (int preview = 0; preview < 2; ++preview) letterOverlay(preview, column)->show();
    for (int i = 5 * column; i < 5 * column + 5; ++i) {
        RedSquare[i]->hide();
        RedSquare2[i]->hide();
    }
}

// The column's preview cells stay hidden until a pattern is applied again.
void Zavar75V3::showLetterInPlay(int column) {
    if (column < 0 || column > 4) return;
    for (int set : {2, 3, 1}) setLetterToggle(set, column, true);
    showLetterInEditor(column, true);
    const bool calledView = NumbersUncalledTXT == "Called";
    for (int k = 15 * column; k < 15 * column + 15; ++k) setTile(k, !calledView);
    for (int preview = 0; preview < 2; ++preview) letterOverlay(preview, column)->hide();
    checkForCalled(column);
}

// An open editor's column and letter row follow; an editor that opens later reads the
// board itself.
void Zavar75V3::showLetterInEditor(int column, bool inPlay) {
    if (CustomGame* editor = forms().find<CustomGame>()) editor->boardLetterChanged(column, !inPlay);
}

void Zavar75V3::checkForCalled(int column) {
    if (column < 0 || column > 4) return;
    const bool calledView = NumbersUncalledTXT == "Called";
    for (int k = 0; k < 15; ++k) {
        const int ball = 15 * column + k + 1;
        if (draw.isCalled(ballLabel(ball))) setTile(ball - 1, calledView);
    }
}

namespace {

std::array<bool, 75> litTiles(const std::array<Image*, 75>& tiles) {
    std::array<bool, 75> lit{};
    for (int k = 0; k < 75; ++k) lit[k] = Form::shown(tiles[k]);
    return lit;
}

}  // namespace

void Zavar75V3::CallEvenOnlyButton_Click() {
    CallODDOnlyButton->hide();
    const auto before = litTiles(boardnum);
    restrictions::keepParity(draw, restrictions::Parity::Even);
    relightForParity(before);
}

void Zavar75V3::CallODDOnlyButton_Click() {
    CallEvenOnlyButton->hide();
    const auto before = litTiles(boardnum);
    restrictions::keepParity(draw, restrictions::Parity::Odd);
    relightForParity(before);
}

// Lit tiles keep meaning what the view says, so a called ball never shows as still
// to come.
void Zavar75V3::relightForParity(const std::array<bool, 75>& before) {
    RefreshNumberBoard();
    for (int c = 0; c < 5; ++c)
        if (draw.letterOut(c))
            for (int k = 15 * c; k < 15 * c + 15; ++k) setTile(k, before[k]);
}

}  // namespace vuvudi
