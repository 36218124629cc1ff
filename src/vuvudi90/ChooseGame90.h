#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "vuvudi90/Pattern90.h"

namespace vuvudi {

// The pattern chooser of the 90-number board: one line, two lines, full house or no
// pattern, shown on its own banner and on the board's. It also opens the card-sheet
// window. It keeps no state but its banners.
class ChooseGame90 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "ChooseGame90";
    static constexpr const char* kCaption =
        "Choose A Game From The Options Below - Click On It To Set The Game  Up.";
    explicit ChooseGame90(Services& services);

    void OneLine_Click() { choose(Pattern90::OneLine); }
    void TwoLines_Click() { choose(Pattern90::TwoLines); }
    void FullHouse_Click() { choose(Pattern90::FullHouse); }
    void ResetPatternButton_Click() { choose(Pattern90::None); }
    void PrintZavarCardsButton_Click();
    void GoBackButton_Click();

    Image* patternBanner(Pattern90 pattern) const;

    Image* OneLine;
    Image* TwoLines;
    Image* FullHouse;
    Image* Image4;
    Image* OneLineAnywayPatternBanner;
    Image* TwoLinesAnywayPatternBanner;
    Image* NoPatternBanner;
    Image* FullHousePatternBanner;
    Image* PrintZavarCardsButton;
    Image* ResetPatternButton;
    Image* GoBackButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows the pattern here and on the board (loading the board hidden when it is
    // closed) and draws the board's red bars.
    void choose(Pattern90 pattern);
    QImage background_;
};

}  // namespace vuvudi
