#pragma once

#include <QString>
#include <array>
#include <filesystem>
#include <string>

#include "boards/AutoCaller.h"
#include "boards/ShortcutBoard.h"
#include "patterns/CellSet.h"
#include "patterns/GameList.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "restrictions/EditorMarks.h"
#include "vuvudi75/BoardSettings.h"
#include "vuvudi75/DrawState.h"

namespace vuvudi {

// The 75-number board: the window the players watch. It holds the draw state, the
// number board with its two views, the current and previous ball pictures in two
// layouts (normal and big-number), the options bar, the shortcut toolbar and the
// places where the pattern, game list, restriction and automatic-caller controls sit.
//
// Controls are named as the program has always named them; values kept in hidden
// controls are plain members (the draw state's texts live in `draw`, the screen
// settings in `settings`, the shortcut keys in `shortcuts`).
class Zavar75V3 : public Form, public ShortcutBoard {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "Zavar75V3";
    static constexpr const char* kCaption = "Zelpo Zavar Vuvudi 6.0 - 75 Number Version";
    explicit Zavar75V3(Services& services);

    // ---- The state held in hidden controls -----------------------------------------
    DrawState draw;          // UncalledList, CalledList, NumberOFCallsLBL, MaxCallNumLBL, ...
    BoardSettings settings;  // ControlLabel(0..3), NumberModeTXT, ColorModeTXT
    ShortcutKeys shortcuts;  // ShortCutTXT1 .. ShortCutTXT8
    // AutoTimerInterval, CountdownTimelbl; the caller stops with the call that leaves
    // nothing to draw
    AutoCaller autoCaller{10};

    QString NumbersUncalledTXT;                               // BoardViewMode: "Uncalled" or "Called"
    QString LanguageTXT = QStringLiteral("EN");               // LanguageCode: "EN", "FR" or "SP"
    QString GameChosenTXT;                                    // GameKey
    QString WildNumberLBL = QStringLiteral("WildNumberLBL");  // "ON" while the wild game is armed
    QStringList WildList;                                     // the wild balls of the last wild call
    EditorMarks editorMarks;                                  // DonotcallBtxt .. DonotcallOtxt
    std::array<QString, 25> CustomBlock;                      // cell words of the custom pattern in play
    // Game list state: the list, the current position, the marker text in force
    // (AddONLBL) and what the panel shows; the widgets below show it.
    GameList gameList;
    QString Label1 = QStringLiteral("Label1");
    Timer* AutoCall;

    // ---- Panels -------------------------------------------------------------------
    PictureBox* TopBar;
    PictureBox* NumberSidebar;
    PictureBox* NumberSidebarBIGNUMBER;
    PictureBox* NumberBoardBack;
    PictureBox* BigNumberBannerBack;
    PictureBox* V6SpeedBar;
    PictureBox* NextGameBanner;
    PictureBox* BoardOptionBar;
    PictureBox* ShortCutToolbar;
    PictureBox* GameBackBanner;

    // ---- Top bar ------------------------------------------------------------------
    Image* ChooseLanguageButton;
    PictureBox* Picture1;
    Image* CallCountIMG;
    PictureBox* AutoVuvudiTimeBanner;
    Image* countdownnumber;
    Image* GameListEditButton;

    // ---- Side bar of the normal layout --------------------------------------------
    Image* CurrentNumberIMG;
    Image* LastNumberIMG;
    Image* WildNumCURRENTImg;
    Image* WildNumLASTIMG;
    Image* BigShortCutSymbol;
    Image* CallANumberButton;
    Image* RepeatNumberButton;
    Image* ResetGame;
    Image* ResetEverythingButton;
    Image* TurnAutoVuvudiONButton;
    Image* TurnAutoVuvudiOFFButton;
    Image* MuteStatusButton;
    Image* MuteStatusButtonOFF;
    Image* LanguageSymbol;
    Image* NextGameGoButton;

    // ---- Side bar of the big-number layout ----------------------------------------
    PictureBox* PatternExampleBigNumber;
    Image* GameTitleBannerBIGNumber;
    Label* CustomGamePatternLBLBIGNUMBER;
    PictureBox* NextGameBannerBIGNumber;
    Label* NextGameLBLBIG;
    PictureBox* V6SpeedBarHorizontal;
    Image* SpeedDownButtonHORIZONTAL;
    Image* SpeedUpButtonHORIZONTAL;
    Image* AutoCallHorizontalSpeed;
    std::array<Image*, 19> HorizontalSpeedSetting{};
    Image* SpeedSelectedSliderHorizontal;
    Image* CallNumberButtonSmall;
    Image* RepeatNumberButtonBIG;
    Image* ResetGameBIG;
    Image* ResetEverythingButtonBIG;
    Image* TurnAutoVuvudiONButtonBIGNUMBER;
    Image* TurnAutoVuvudiOFFButtonBIGNUMBER;
    Image* MuteStatusButtonBIGNUMBER;
    Image* MuteStatusButtonOFFBIGNUMBER;
    Image* LanguageSymbolBIGNUMBER;
    Image* NextGameGoButtonBIG;
    Image* ShowOptionsBarButtonBigNumber;

    // ---- Big ball pictures --------------------------------------------------------
    Image* CurrentNumberIMGBIG;
    Image* LastNumberIMGBIG;
    Image* BigShortCutSymbolIMG;
    Image* WildNumCURRENTImg2;
    Image* WildNumLASTIMG2;

    // ---- Speed bar and small pattern of the normal layout -------------------------
    Image* SpeedUpButton;
    Image* SpeedDownButton;
    std::array<Image*, 19> AutoCallCountInterval{};
    std::array<Image*, 19> speedsetting{};
    Image* SpeedSelectedSlider;
    Image* GameTittleBanner2;
    Label* CustomGamePatternLBL;
    PictureBox* PatternExample;
    Label* NextGameLBL;

    // ---- Pattern previews ---------------------------------------------------------
    std::array<Image*, 25> RedSquare{};   // in PatternExample, by CellIndex
    std::array<Image*, 25> RedSquare2{};  // in PatternExampleBigNumber
    Image* NoB;
    Image* NoI;
    Image* NoN;
    Image* NoG;
    Image* NoO;
    Image* NoB2;
    Image* NoI2;
    Image* NoN2;
    Image* NoG2;
    Image* NoO2;
    // Column overlay of a letter (0..4) in the normal (set 0) or big-number (set 1) preview.
    Image* letterOverlay(int preview, int column) const;

    // ---- Letter toggles: a called image over an excluded image, three sets ---------
    // Set 1 on the window, set 2 in the normal side bar, set 3 in the big ball banner.
    Image* donotcallBbutton;
    Image* donotcallibutton;
    Image* donotcallnbutton;
    Image* donotcallgbutton;
    Image* donotcallobutton;
    Image* YesCallBButton;
    Image* YesCallIButton;
    Image* YesCallNButton;
    Image* YesCallGButton;
    Image* YesCallOButton;
    Image* donotcallBbutton2;
    Image* donotcallibutton2;
    Image* donotcallnbutton2;
    Image* donotcallgbutton2;
    Image* donotcallobutton2;
    Image* YesCallBButton2;
    Image* YesCalliButton2;
    Image* YesCallnButton2;
    Image* YesCallgButton2;
    Image* YesCalloButton2;
    Image* donotcallBbutton3;
    Image* donotcallibutton3;
    Image* donotcallnbutton3;
    Image* donotcallgbutton3;
    Image* donotcallobutton3;
    Image* YesCallBButton3;
    Image* YesCalliButton3;
    Image* YesCallnButton3;
    Image* YesCallgButton3;
    Image* YesCalloButton3;
    // set 1..3, column 0..4 (B..O)
    Image* calledImage(int set, int column) const;
    Image* excludedImage(int set, int column) const;
    // Shows the called (true) or the excluded image of one toggle.
    void setLetterToggle(int set, int column, bool called);

    // ---- Window-level images of the lower area ------------------------------------
    Image* ShowOptionsBarButton;
    Image* BigPatternButton;
    Image* BigExitButton;

    // ---- Number board -------------------------------------------------------------
    std::array<Image*, 75> boardnum{};

    // ---- Options bar --------------------------------------------------------------
    Image* ShowNumCall;
    Image* ShowNumUnCall;
    Image* ChooseGamePatternButton;
    Image* ShowBigNumberButton;
    Image* ShowNormalNumberButton;
    Image* CustomizeScreenButton;
    Image* CallODDOnlyButton;
    Image* CallEvenOnlyButton;
    Image* RestoreAllNumbersButton;
    Image* WildNumberButton;
    Image* CheckCardNumberButton;
    Image* HelpButton;
    Image* HideButton;
    Image* ExitButton;

    // ---- Shortcut toolbar ---------------------------------------------------------
    Image* EditShortcutsButton;
    Image* CallANumberIMG;
    Image* RepeatNumberIMG;
    Image* OpenPatternIMG;
    Image* ResetGameIMG;
    Image* CheckCardIMG;
    Image* ShowOptionsIMG;
    Image* AutoCallONIMG;
    Image* AutocallOFFIMG;
    // The KeyIcon image of a command (ShortcutKeys::Command).
    Image* keyIconImage(int command) const;

    // ---- Game list panel ----------------------------------------------------------
    ListBox* YourGameList;
    Label* CurrentGameNameLBL;
    Label* NextGameNameLBL;
    TextBox* GameListNameTXT;
    Image* WildNumberON;
    Image* WildNumberOFF;
    Image* ResetBoardON;
    Image* ResetBoardOFF;
    Image* MoveUpButton;
    Image* MoveDownButton;
    Image* HideGameListButton;
    Image* NewGameListButton;
    Image* AddGamesToListButton;
    Image* GameListBannerTitle;
    PictureBox* CurrentGameisBox;
    PictureBox* NextGameWillBeBox;
    Image* Image2;
    Image* SaveGameListButton;
    Image* LoadListButton;

    // ---- Start-up and layouts -----------------------------------------------------
    void Form_Load() override;
    // A card tracker left open by an earlier board takes up this board's game.
    void leadOpenCardTracker();
    void Form_QueryUnload() override;
    void PositionTheZAVARLetters();
    void HideBigNumbers();
    void ShowBigNumberButton_Click();
    void ShowNormalNumberButton_Click();
    void ShowTheOptionsBarSetup();
    void ShowOptionsBarButton_Click();
    void ShowOptionsBarButtonBigNumber_Click();
    void HideButton_Click();

    // ---- The call -----------------------------------------------------------------
    void CallANumberButton_Click();
    void CallNumberButtonSmall_Click();
    void CallANumberNOW();
    void GetGraphicCurrentNumber();
    void GetGraphicLASTNumber();
    void CallEnglishLanguage();
    void CallFrenchLanguage();
    void CallSpanishLanguage();
    void ResetTheVuvudi();

    // ---- Number board and its views -----------------------------------------------
    void HideTheCalledNumberFromTheBoard2();
    void SearchForCalledNumbers();
    void SearchForUnCalledNumbers();
    void ShowNumCall_Click();
    void ShowNumUnCall_Click();
    void boardnum_Click(int index);
    // Lights exactly the tiles of the balls in the list of the view in force. Runs by
    // itself whenever the draw state's lists change.
    void RefreshNumberBoard();
    // One tile (0..74), lit or dark.
    void setTile(int index, bool lit);
    // Shows the number board unless the caller has hidden it in the screen settings.
    void showNumberBoard();

    // ---- Settings, screen elements, colour scheme ----------------------------------
    void LoadCustomSettings();
    void ApplyCustomSettings();
    // The "ON" (true) or "OFF" action of screen element 0..3.
    void ShowScreenElement(int element, bool on);
    void CheckNumberMode();
    void LoadColorStatus();
    void SaveCustomSettings();
    void SaveNumberMode();
    void SaveColorStatus();
    void MakeItGREY();
    void MakeItCOLOR();
    void CustomizeScreenButton_Click();
    void EditShortcutsButton_Click();

    // ---- Shortcut keys --------------------------------------------------------------
    void LoadCallNumberShortcut();
    void LoadRepeatNumberShortcut();
    void LoadPatternChooseShortcut();
    void LoadResetGameShortcut();
    void LoadCheckCardShortcut();
    void LoadOptionsShortcut();
    void LoadAutoCallONShortcut();
    void LoadAutoCallOFFShortcut();
    void SaveCallNumberShortcut();
    void SaveRepeatNumberShortcut();
    void SavePatternChooseShortcut();
    void SaveResetGameShortcut();
    void SaveCheckCardShortcut();
    void SaveOptionsShortcut();
    void SaveAutoCallONShortcut();
    void SaveAutoCallOFFShortcut();
    void SaveAllOfTheKeyboardShortcuts() override;
    void LoadKeyboardShortCutIMGS();
    ShortcutKeys& keys() override { return shortcuts; }
    // The key pictures of one command from its key: its icon and, for the call
    // command, the symbol and tile over the start pictures.
    void showKeyPictures(int command) override;
    void showAllKeyPictures() override { LoadKeyboardShortCutIMGS(); }
    // Runs the command of the pressed key; true when a command took it.
    bool Form_KeyDown(int keyCode);
    // True while a text box of the board holds the focus: what is typed there is
    // text, never a command.
    bool textBoxHasFocus() const;

    // ---- Language -------------------------------------------------------------------
    void ChooseLanguageButton_Click();
    void LanguageSymbol_Click();

    // ---- Mute, repeat, exit -----------------------------------------------------------
    void MuteStatusButton_Click();
    void MuteStatusButtonBIGNUMBER_Click();
    void MuteStatusButtonOFF_Click();
    void MuteStatusButtonOFFBIGNUMBER_Click();
    bool muted() const;
    void RepeatNumberButton_Click();
    void RepeatNumberButtonBIG_Click();
    void ExitButton_Click();
    void BigExitButton_Click();

    // ---- Resets -----------------------------------------------------------------------
    void ResetGame_Click();
    void ResetGameBIG_Click();
    void ResetEverythingButton_Click();
    void ResetEverythingButtonBIG_Click();
    void RestoreAllNumbersButton_Click();
    void ShowTheStartingKeyboardShortcut();

    // ---- Automatic caller ---------------------------------------------------------------
    void AutoCall_Timer();
    void TurnAutoVuvudiONButton_Click();
    void TurnAutoVuvudiOFFButton_Click();
    void TurnAutoVuvudiONButtonBIGNUMBER_Click();
    void TurnAutoVuvudiOFFButtonBIGNUMBER_Click();
    void SpeedUpButton_Click();
    void SpeedUpButtonHORIZONTAL_Click();
    void SpeedDownButton_Click();
    void SpeedDownButtonHORIZONTAL_Click();
    void AdjustAutoVuvudiSpeedSliderFASTER();
    void AdjustAutoVuvudiSpeedSliderSLOWER();
    void CheckSpeedSlider();
    // The countdown picture of CountdownTimelbl and the speed picture of `seconds`:
    // from the program folder, drawn when the file is missing.
    void showCountdownPicture();
    void showSpeedPicture(const std::string& seconds);
    // Whether a call can still draw a ball: the limit not reached, the pool not empty.
    bool gameCanDraw() const;

    // ---- Patterns and game list -------------------------------------------------------
    void ChooseGamePatternButton_Click();
    void BigPatternButton_Click();
    void ShowtheBIGPattern();
    void LoadGameListSTART();
    void GameListEditButton_Click();
    void HideGameListButton_Click();
    void NewGameListButton_Click();
    void AddGamesToListButton_Click();
    void CheckToSeeTopGameandSecondGame();
    void NextGameGoButton_Click();
    void NextGameGoButtonBIG_Click();
    void MoveUpButton_Click();
    void MoveDownButton_Click();
    void YourGameList_Click();
    void WildNumberOFF_Click();
    void WildNumberON_Click();
    void ResetBoardOFF_Click();
    void ResetBoardON_Click();
    void SaveGameListButton_Click();
    void LoadListButton_Click();
    // Shows `gameList` on the panel, the side bars' banners and the next-game buttons.
    void showGameList();
    // Carries out what a game list operation asks of the board and the chooser, then
    // shows the list.
    void applyGameListEffect(const GameListEffect& effect);

    // ---- Letters, odd/even, wild numbers, card check --------------------------------------
    // Every display of the letter shows it out of play; its balls leave the pool and
    // its 15 the limit, unless the draw state already holds it out.
    void excludeLetter(int column);
    // Every display shows the letter called; its balls not yet called are drawable
    // again and the limit rises by 15 if the letter was counted out.
    void callLetterAgain(int column);
    // A custom pattern's letters: those of `out` out of play, every other letter back.
    void followLetters(ColumnSet out);
    // Every display of a letter as restrictions:: left it: the toggles, the editor's
    // column, the number board's row and the previews' overlays.
    void showLetterOut(int column);
    void showLetterInPlay(int column);
    // Each letter of `out` shown out of play, each of `back` shown in play again.
    void showLetters(ColumnSet out, ColumnSet back);
    // The custom pattern editor's grid column of a letter follows its exclusion (grey)
    // and its give-back (not in the pattern), while the editor is open.
    void showLetterInEditor(int column, bool inPlay);
    void CallEvenOnlyButton_Click();
    void CallODDOnlyButton_Click();
    void WildNumberButton_Click();
    // The wild step: the pool's balls ending in the current ball's digit are called.
    void WildNumberZavarNumbers();
    // Lists the wild balls called and shows them large.
    void GetWildNumber();
    void CopyWildNumbersToBigWindows();
    // The wild-number windows belong to the game on this board and close with it.
    void closeWildWindows();
    // Arms the wild-number game: the next call fixes the wild digit.
    void WildNumberZavarGame();
    // Arms it only when the marker text of the game list entry carries the wild mark.
    void CheckForAddOns();
    // Bring the tiles of a letter's called balls in line with the view: dark in the
    // "Uncalled" view, lit in the "Called" view.
    void checkForCalled(int column);
    void CheckCardNumberButton_Click();
    void HelpButton_Click();

    // ---- Picture paths ------------------------------------------------------------------
    // The program folder followed by a fixed relative path.
    std::filesystem::path programFile(const std::string& relative) const;
    static std::string callCountPicture(const std::string& count);
    static std::string currentBallPicture(const std::string& ball);
    static std::string bigCurrentBallPicture(const std::string& ball);
    static std::string previousBallPicture(const std::string& ball);
    static std::string bigPreviousBallPicture(const std::string& ball);
    static std::string countdownPicture(const std::string& seconds);
    static std::string speedPicture(const std::string& seconds);
    static std::string languageSymbolPicture(const QString& code);
    // The spoken ball in a language ("EN", "FR", "SP"); empty for another code.
    static std::string spokenBall(const QString& code, const std::string& ball);
    // The file the window's own background comes from ("artwork:..." when drawn).
    const QString& backgroundPicturePath() const { return backgroundPath_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildTopBar();
    void buildSidebar();
    void buildBigSidebar();
    void buildBigBallBanner();
    void buildSpeedBarAndPattern();
    void buildLetterToggles();
    void buildNumberBoard();
    void buildOptionBar();
    void buildShortcutToolbar();
    void buildGameListPanel();
    void stackPanels();
    void connectControls();
    void speak();
    // After a parity restriction: every letter in play shows what its view's list
    // holds; the tiles of a letter out of play stay as they were `before`.
    void relightForParity(const std::array<bool, 75>& before);
    void loadShortcut(int command);
    void loadBackground(const std::string& relative);
    // The pictures of a key: from the program folder, drawn when the file is missing.
    void showKeyIcon(Image* image, const std::string& key);
    void showKeyTile(Image* image, const std::string& key);

    std::array<std::array<Image*, 5>, 3> called_{};
    std::array<std::array<Image*, 5>, 3> excluded_{};
    QPixmap background_;
    QString backgroundPath_ = QStringLiteral("artwork:BoardBackground");
    bool exiting_ = false;
};

}  // namespace vuvudi
