// The call, the large number pictures, the count picture and the number board.
#include "platform/widgets/Services.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

namespace {

// Hides a family laid at one place and shows its member `index` (none when -1).
template <std::size_t N>
void showOnly(const std::array<Image*, N>& family, int index) {
    for (Image* picture : family)
        if (!picture->isHidden()) picture->hide();
    if (index >= 0 && index < static_cast<int>(N)) family[index]->show();
}

}  // namespace

// The call command of the button, the call key and the automatic caller.
void Zavar90::CallANumberButton_Click() {
    GETPreviousNumber();
    RandomItUp();
    CheckNumberBoard();
    BigShortCutSymbol->hide();
}

void Zavar90::GETPreviousNumber() {
    draw.beginCall();
    ShowPREVBigNumber();
    PickALetter();
}

void Zavar90::PickALetter() {
    switch (draw.PickALetter(services_.random)) {
        case DrawState90::Outcome::GameOver:
            // The game is over: the automatic caller is switched off as its tick would,
            // so its switch, status line and timer agree.
            if (autoCallerOn()) TurnAutoVuvudiOFFButton_Click();
            AutoCall->setEnabled(false);
            return;
        case DrawState90::Outcome::Empty:
            return;
        case DrawState90::Outcome::Drawn:
            break;
    }
    CallCallCountIMG();
    ShowNewBigNumber();
    if (Label2->caption() == "English") ENGLISHNUMBERSFORBINGO();
    if (Label2->caption() == "French") FrenchNumbersFORBINGO();
}

void Zavar90::RandomItUp() {
    draw.RandomItUp(services_.random);
}

void Zavar90::ShowNewBigNumber() {
    showOnly(BigNumNEW, DrawState90::numberOf(draw.CurrentNumberLBL).value_or(-1));
}

void Zavar90::ShowPREVBigNumber() {
    const std::string& previous = draw.PREVNUMBERLBL;
    showOnly(BigPREVNum, previous == DrawState90::kNone ? 0 : DrawState90::numberOf(previous).value_or(-1));
}

void Zavar90::CallCallCountIMG() {
    showOnly(CallCount, DrawState90::countOf(draw.numcount).value_or(-1));
}

// The tile of the current number takes the state of the view in force.
void Zavar90::CheckNumberBoard() {
    const auto n = DrawState90::numberOf(draw.CurrentNumberLBL);
    if (!n) return;
    if (shown(ShowNumUnCall)) BoardNumber[*n - 1]->show();
    if (shown(ShowNumCall)) RemoveCalledNumbersWhenCalled();
}

void Zavar90::RemoveCalledNumbersWhenCalled() {
    if (const auto n = DrawState90::numberOf(draw.CurrentNumberLBL)) BoardNumber[*n - 1]->hide();
}

// Lights the called numbers (for the called view).
void Zavar90::SearchForUnCalledNumbers() {
    const auto lit = DrawState90::tilesOf(draw.List2);
    for (int k = 0; k < DrawState90::kNumbers; ++k) BoardNumber[k]->setVisible(lit[k]);
}

// Lights the numbers still to call (for the uncalled view).
void Zavar90::SearchForCalledNumbers() {
    const auto lit = DrawState90::tilesOf(draw.List1);
    for (int k = 0; k < DrawState90::kNumbers; ++k) BoardNumber[k]->setVisible(lit[k]);
}

void Zavar90::ShowNumCall_Click() {
    for (Image* tile : BoardNumber) tile->hide();
    ShowNumCall->hide();
    ShowNumUnCall->show();
    SearchForUnCalledNumbers();
}

// With every number called the uncalled view shows the whole board rather than none.
void Zavar90::ShowNumUnCall_Click() {
    ShowNumCall->show();
    ShowNumUnCall->hide();
    SearchForCalledNumbers();
    if (draw.List1.empty())
        for (Image* tile : BoardNumber) tile->show();
}

}  // namespace vuvudi
