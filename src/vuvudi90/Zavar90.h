#pragma once

#include <array>
#include <string>

#include "boards/AutoCaller.h"
#include "boards/ShortcutBoard.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "vuvudi90/DrawState90.h"
#include "vuvudi90/Pattern90.h"

namespace vuvudi {

class Resizer;

// The 90-number board: the 90 tiles, the current and previous numbers in large
// pictures, the call count, the automatic caller with its countdown and speed bar,
// the pictured ticket with the game pattern, language and mute, and the commands.
//
// Every picture that changes during a game is drawn once when the window is built:
// each value has its own control in a family laid at one place, and showing a value
// only changes which one is visible. A call reads no picture file.
class Zavar90 : public Form, public ShortcutBoard {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "Zavar90";
    static constexpr const char* kCaption = "Zelpo Zavar Vuvudi - 90 Number Edition";
    // The tops of the speed bar's marks in twips, mark 0 (20 seconds) at the bottom.
    static constexpr std::array<int, AutoCaller::kMarks> kSpeedMarkTops = {
        8370, 8240, 8100, 7970, 7830, 7690, 7560, 7420, 7290, 7150,
        7020, 6880, 6750, 6620, 6480, 6350, 6210, 6070, 5940};

    explicit Zavar90(Services& services);

    // ---- State kept in hidden controls ---------------------------------------------
    DrawState90 draw;         // List1, List2, numcount, CurrentNumberLBL, PREVNUMBERLBL
    // AutoTimerInterval, CountdownTimelbl; the caller runs on after the 90th call
    // until its next tick
    AutoCaller autoCaller{9};
    ShortcutKeys shortcuts{BoardCommands::k90};  // ShortCutTXT1 .. ShortCutTXT8
    Timer* AutoCall;
    Resizer* Resizer1;

    // ---- Pictures and controls --------------------------------------------------------
    Image* Image1;  // the window's background
    std::array<Image*, 90> BoardNumber{};
    std::array<Image*, 91> BigNumNEW{};
    std::array<Image*, 91> BigPREVNum{};
    std::array<Image*, 91> CallCount{};
    std::array<Image*, 21> countdownnumber{};
    std::array<Image*, 19> AutoCallCountInterval{};
    std::array<Image*, 19> speedsetting{};
    Image* CallANumberButton;
    Image* RepeatNumberButton;
    Image* TurnAutoVuvudiONButton;
    Image* TurnAutoVuvudiOFFButton;
    Image* ResetGame;
    Image* ResetEverythingButton;
    Image* ShowNumCall;
    Image* ShowNumUnCall;
    Image* PickLanguageFR;
    Image* PickLanguageEN;
    Label* Label2;
    Image* turnmuteon;
    Image* turnmuteoff;
    Image* ExitButton;
    Image* ChooseGameButton;
    Image* AboutButton;
    Image* HelpButton;
    Image* EditShortcutsButton;
    Image* NoPatternBanner;
    Image* OneLineAnywayPatternBanner;
    Image* TwoLinesAnywayPatternBanner;
    Image* FullHousePatternBanner;
    Image* RedRow1;
    Image* RedRow2;
    Image* RedRow3;
    Image* PatternBoardBack;
    Image* SpeedUpButton;
    Image* SpeedDownButton;
    Image* SpeedSelectedSlider;
    Image* V42SpeedBar;
    Image* AutoCallTimerBack;
    Label* countdowninterval;
    Label* Label5;
    Image* Image14;
    Image* NumberCalledBack;
    Image* CallANumberIMG;
    Image* RepeatNumberIMG;
    Image* OpenPatternIMG;
    Image* ResetGameIMG;
    Image* AutoCallONIMG;
    Image* AutocallOFFIMG;
    Image* CheckCardIMG;
    Image* ShowOptionsIMG;
    Image* BigShortCutSymbol;

    // ---- Load and closing --------------------------------------------------------------
    void Form_Load() override;
    void Form_QueryUnload() override;
    void PositionTheBoardNumbers();
    void PositionandHideTheBigNEWNumbers();
    void PositionandHideTheBigPREVNumbers();
    void Resizer1_Resised();
    void ExitButton_Click();
    void AboutButton_Click();
    void HelpButton_Click();
    void ChooseGameButton_Click();
    // Opens this board's shortcut editor.
    void EditShortcutsButton_Click();

    // ---- The call ------------------------------------------------------------------------
    void CallANumberButton_Click();
    void GETPreviousNumber();
    void PickALetter();
    void RandomItUp();
    void ShowNewBigNumber();
    void ShowPREVBigNumber();
    void CallCallCountIMG();

    // ---- Number board --------------------------------------------------------------------
    void CheckNumberBoard();
    void RemoveCalledNumbersWhenCalled();
    void SearchForUnCalledNumbers();
    void SearchForCalledNumbers();
    void ShowNumCall_Click();
    void ShowNumUnCall_Click();
    // The called view is in force while its button (Show Numbers Uncalled) is shown.
    bool calledView() const { return shown(ShowNumUnCall); }

    // ---- Spoken numbers, language, mute ----------------------------------------------------
    void ENGLISHNUMBERSFORBINGO();
    void FrenchNumbersFORBINGO();
    void RepeatNumberButton_Click();
    void PickLanguageEN_Click();
    void PickLanguageFR_Click();
    void turnmuteon_Click();
    void turnmuteoff_Click();
    bool muted() const { return shown(turnmuteoff); }

    // ---- Automatic caller -------------------------------------------------------------------
    void AutoCall_Timer();
    void TurnAutoVuvudiONButton_Click();
    void TurnAutoVuvudiOFFButton_Click();
    void SpeedUpButton_Click();
    void SpeedDownButton_Click();
    void AdjustAutoVuvudiSpeedSlider();
    // The caller runs while its ON button is hidden.
    bool autoCallerOn() const { return !shown(TurnAutoVuvudiONButton); }

    // ---- Pattern -----------------------------------------------------------------------------
    void ShowTheRightREDBAR();
    // Shows the banner of `pattern` alone.
    void setPattern(Pattern90 pattern);
    Pattern90 pattern() const;
    Image* patternBanner(Pattern90 pattern) const;

    // ---- Resets -------------------------------------------------------------------------------
    void ResetGame_Click();
    void ResetEverythingButton_Click();

    // ---- Shortcut keys -------------------------------------------------------------------------
    void LoadCallNumberShortcut();
    void LoadRepeatNumberShortcut();
    void LoadResetGameShortcut();
    void LoadPatternChooseShortcut();
    void LoadAutoCallONShortcut();
    void LoadAutoCallOFFShortcut();
    void SaveCallNumberShortcut();
    void SaveRepeatNumberShortcut();
    void SaveResetGameShortcut();
    void SavePatternChooseShortcut();
    void SaveAutoCallOFFShortcut();
    void SaveAutoCallONShortcut();
    void SaveAllOfTheKeyboardShortcuts() override;
    // Runs the command of a key; true when one took it.
    bool Form_KeyDown(int keyCode);
    // The key icon of a command (ShortcutKeys::Command); those of commands 5 and 6 stay hidden.
    Image* keyIconImage(int command) const;
    ShortcutKeys& keys() override { return shortcuts; }
    // Loads the installed icon of the command's letter into its icon (and, for the
    // call command, into BigShortCutSymbol); a missing icon keeps the picture shown.
    void showKeyPictures(int command) override;
    void showAllKeyPictures() override;

    // The spoken number files.
    static std::string englishNumber(const std::string& number) {
        return "\\EnglishNumbers\\" + number + "EN.WAV";
    }
    static std::string frenchNumber(const std::string& number) {
        return "\\FrenchNumbers\\" + number + "FR.WAV";
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildTopStrip();
    void buildNumberArea();
    void buildCommandButtons();
    void buildSpeedBar();
    void buildPattern();
    void buildShortcutStrip();
    void connectControls();
    void showCountdownPicture(int seconds);
    void loadShortcut(int command);
    void speakIn(bool french);

    bool exiting_ = false;
};

}  // namespace vuvudi
