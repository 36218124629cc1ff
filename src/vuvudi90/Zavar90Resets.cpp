// New game, full reset, and the pattern banner with its red bars.
#include "vuvudi90/PatternBanners90.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

Image* Zavar90::patternBanner(Pattern90 p) const {
    return patternBannerOf(*this, p);
}

Pattern90 Zavar90::pattern() const {
    for (Pattern90 p : {Pattern90::FullHouse, Pattern90::OneLine, Pattern90::TwoLines})
        if (shown(patternBanner(p))) return p;
    return Pattern90::None;
}

void Zavar90::setPattern(Pattern90 chosen) {
    for (Pattern90 p : {Pattern90::OneLine, Pattern90::TwoLines, Pattern90::FullHouse, Pattern90::None})
        patternBanner(p)->setVisible(p == chosen);
    ShowTheRightREDBAR();
}

void Zavar90::ShowTheRightREDBAR() {
    const auto rows = redRowsOf(pattern());
    RedRow1->setVisible(rows[0]);
    RedRow2->setVisible(rows[1]);
    RedRow3->setVisible(rows[2]);
}

// A new game in the view in force; pattern, automatic caller and mute stay.
void Zavar90::ResetGame_Click() {
    BigShortCutSymbol->show();
    draw.newGame();
    for (Image* tile : BoardNumber) tile->hide();
    for (std::size_t n = 1; n < BigNumNEW.size(); ++n) BigNumNEW[n]->hide();
    BigNumNEW[0]->show();
    for (std::size_t n = 1; n < BigPREVNum.size(); ++n) BigPREVNum[n]->hide();
    BigPREVNum[0]->show();
    if (shown(ShowNumCall)) ShowNumUnCall_Click();
    if (shown(ShowNumUnCall)) ShowNumCall_Click();
    PickLanguageEN_Click();
    CallCallCountIMG();
}

// A new game with no pattern, the automatic caller off and the uncalled view.
void Zavar90::ResetEverythingButton_Click() {
    ResetGame_Click();
    setPattern(Pattern90::None);
    autoCaller.CountdownTimelbl.assign(1, '9');  // one char: gcc 12 misreads the const char* copy
    TurnAutoVuvudiOFFButton_Click();
    AdjustAutoVuvudiSpeedSlider();
    ShowNumUnCall_Click();
}

}  // namespace vuvudi
