#pragma once

#include <QPushButton>
#include <QString>
#include <array>
#include <string_view>

#include "cards/OlderChecks.h"
#include "cards/TrackerCard.h"
#include "cards/TrackerCheck.h"
#include "patterns/CellSet.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

class OverlayLine;
class TrackerFrame;

// The card tracker: the caller types the number of a player's card and sees at once
// whether it wins the game in play on the 75-number board. The window shows `card`,
// which holds the card's numbers and colours, the overlays, the banners and the hidden
// lists and counters; the checks and the other windows change `card` through the
// operations below, and each operation then shows it.
class CardTracking : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "CardTracking";
    static constexpr const char* kCaption = "Zelpo Zavar Vuvudi - Card Tracker";
    static constexpr const char* kMessageTitle = "Zelpo Zavar Vuvudi";
    explicit CardTracking(Services& services);

    // Everything a check holds (NumberList, CalledNumList, the counters, WinOrNotLBL).
    TrackerCard card;

    // ---- Controls -------------------------------------------------------------------------
    TrackerFrame* CardDemo;
    std::array<Label*, 5> headers{};                    // C1NumLBLB(0) .. C1NumLBLO(0)
    std::array<Label*, kCells> cells{};                 // by CellIndex; cells[12] is Card1Free
    std::array<OverlayLine*, overlay::kCount> lines{};  // VerticalLine1 .. DiagonalLine2
    TextBox* CardNumberTXT;
    Image* CheckCardButton;
    Image* ExitButton;
    Image* Winner;
    Image* NotAGoodZavar;
    // The older check's button, below the window's edge: reached by Tab from the number
    // box, run by Space or Enter.
    QPushButton* Command1;

    // The cells by their own names: index 0 of each column is its header letter, then
    // rows 1 to 5 from the top; column N has rows 1, 2, 4 and 5, its centre is Card1Free.
    Label* C1NumLBLB(int index) const { return column(0, index); }
    Label* C1NumLBLI(int index) const { return column(1, index); }
    Label* C1NumLBLN(int index) const { return column(2, index < 3 ? index : index + 1); }
    Label* C1NumLBLG(int index) const { return column(3, index); }
    Label* C1NumLBLO(int index) const { return column(4, index); }
    Label* Card1Free() const { return cells[kFreeCell]; }
    OverlayLine* line(int index) const { return lines[index]; }

    // ---- Load, number box, exit ------------------------------------------------------------
    void Form_Load() override;
    // False for a space, which never reaches the box.
    static bool CardNumberTXT_KeyPress(QChar character);
    void CardNumberTXT_Change();
    void ExitButton_Click();

    // ---- The checks -------------------------------------------------------------------------
    void CheckCardButton_Click();
    void Command1_Click();

    // ---- Preparations (the board's check-card command) ----------------------------------
    // The cells as the game of `gameKey` starts them, from the board's previews.
    void prepareForGame(const QString& gameKey);
    // Takes up the game of `gameKey` as applying it writes the tracker (the caption
    // and the pattern's size of a built-in game) and prepares the cells for it.
    void followGame(const QString& gameKey);
    void AllSpacesAvailableOnCard();
    void BlankEverythingOut();
    void HideExtraCardTracker4CornersPattern();
    void MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker();
    void CopyCalledNumberList();
    void HideLineForZavarWins();
    void HideZavarLines();

    // The hand-over of a custom pattern's cells, by the chooser when it applies a custom
    // pattern and by the custom pattern editor when it is done: every cell of `pattern`
    // becomes available, the others keep their colours.
    void openPatternCells(CellSet pattern);

    // ---- Pattern size, board previews, pattern display ------------------------------------
    void CheckNumOfTotalNumbers();
    void CopyFromCardTrackingPatternTOZavar75V3();
    void ResetCard();
    void MatchUpThePatternCard();
    void ShowTheCardTrackerPictureFramePattern() { showPattern("ShowTheCardTrackerPictureFramePattern"); }
    void ShowTheCardTrackerBIGTPattern() { showPattern("ShowTheCardTrackerBIGTPattern"); }
    void ShowTheCardTrackerBIGZPattern() { showPattern("ShowTheCardTrackerBIGZPattern"); }
    void ShowTheCardTrackerBOATANCHORPattern() { showPattern("ShowTheCardTrackerBOATANCHORPattern"); }
    void ShowTheCardTrackerSamllDiamondPattern() { showPattern("ShowTheCardTrackerSamllDiamondPattern"); }
    void ShowTheCardTrackerBIGDiamondPattern() { showPattern("ShowTheCardTrackerBIGDiamondPattern"); }
    void ShowTheCardTrackerFLYINGKITEPattern() { showPattern("ShowTheCardTrackerFLYINGKITEPattern"); }
    void ShowTheCardTrackerPitchFork() { showPattern("ShowTheCardTrackerPitchFork"); }
    void ShowTheCardTrackerPALMTREEPattern() { showPattern("ShowTheCardTrackerPALMTREEPattern"); }
    void ShowTheCardTrackerARROWPattern() { showPattern("ShowTheCardTrackerARROWPattern"); }
    void ShowTheCardTrackerCheckeredBoardPattern() { showPattern("ShowTheCardTrackerCheckeredBoardPattern"); }

    // Puts `card` on the controls.
    void showCard();
    // What the checks read of the 75-number board (loading it, hidden, when it is closed).
    BoardView readBoard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Label* column(int c, int row) const { return row == 0 ? headers[c] : cells[cellIndex(c, row - 1)]; }
    void buildControls();
    void showPattern(std::string_view operation);
    void showMessage(const std::string& text);
    QImage background_;
};

}  // namespace vuvudi
