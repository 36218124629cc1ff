/*
 * Runs the 75-number board window. A call runs CallANumberButton_Click, which starts it with
 * draw.beginCall and draws through DrawState. When a ball is drawn it loads the count, current and
 * previous ball pictures and speaks the ball. DrawState's change listener calls
 * RefreshNumberBoard, so the 75 tiles follow whichever list the view shows. Two layouts, normal
 * and big numbers, are switched by showing, hiding and moving controls, and settings.NumberModeTXT
 * records the one in use. The path helpers build program-relative paths that programFile resolves
 * in the program folder.
 */
#include "vuvudi75/Zavar75V3.h"

#include <QPainter>

#include "artwork/BoardArt.h"
#include "platform/BallLabel.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/CalledNumberORDER.h"

namespace vuvudi {

Zavar75V3::Zavar75V3(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder(/*minimiseButton=*/true);
    setFocusPolicy(Qt::StrongFocus);
    CustomBlock.fill(QStringLiteral("Block"));
    AutoCall = new Timer(this, 1000);
    AutoCall->setEnabled(false);
    buildControls();
    connectControls();
    // Set after buildControls, so the tiles RefreshNumberBoard touches already exist when it first
    // runs.
    draw.setChangeListener([this] { RefreshNumberBoard(); });
}

std::filesystem::path Zavar75V3::programFile(const std::string& relative) const {
    return services_.folder.path(relative);
}

// ---- Picture and sound paths -------------------------------------------------------

std::string Zavar75V3::callCountPicture(const std::string& count) {
    // The counter text is used as stored: "12" gives
    // "\ResourceFiles\TopMenuBar\NumberOfCalls\12.bmp".
    return "\\ResourceFiles\\TopMenuBar\\NumberOfCalls\\" + count + ".bmp";
}
std::string Zavar75V3::currentBallPicture(const std::string& ball) {
    return "\\ResourceFiles\\75Number\\Numbers\\" + ball + ".bmp";
}
std::string Zavar75V3::bigCurrentBallPicture(const std::string& ball) {
    return "\\ResourceFiles\\Big75Numbers\\" + ball + ".bmp";
}
std::string Zavar75V3::previousBallPicture(const std::string& ball) {
    return "\\ResourceFiles\\75Number\\PrevNumbers\\" + ball + ".bmp";
}
std::string Zavar75V3::bigPreviousBallPicture(const std::string& ball) {
    return "\\ResourceFiles\\Big75Numbers\\PreviousBIGNumbers\\" + ball + ".bmp";
}
std::string Zavar75V3::countdownPicture(const std::string& seconds) {
    return "\\AutoVuvudiNumbers75\\" + seconds + ".bmp";
}
std::string Zavar75V3::speedPicture(const std::string& seconds) {
    return "\\ResourceFiles\\AutoCallHorizontalSpeeds\\" + seconds + ".bmp";
}
std::string Zavar75V3::languageSymbolPicture(const QString& code) {
    return "\\ResourceFiles\\LanguageSymbols\\" + code.toStdString() + ".bmp";
}
std::string Zavar75V3::spokenBall(const QString& code, const std::string& ball) {
    // The ball label is the file stem; French and Spanish add their code before ".WAV".
    if (code == "EN") return "\\EnglishNumbers\\" + ball + ".WAV";
    if (code == "FR") return "\\FrenchNumbers\\" + ball + "FR.WAV";
    if (code == "SP") return "\\SpanishNumbers\\" + ball + "SP.WAV";
    // An unknown code gives an empty path.
    return {};
}

// ---- Control families ----------------------------------------------------------------

Image* Zavar75V3::calledImage(int set, int column) const {
    // Sets are numbered from 1, so set 1 is the first family.
    return called_.at(set - 1).at(column);
}
Image* Zavar75V3::excludedImage(int set, int column) const {
    return excluded_.at(set - 1).at(column);
}

void Zavar75V3::setLetterToggle(int set, int column, bool called) {
    // Exactly one picture of the pair is visible: true shows the called picture and hides the
    // excluded one.
    excludedImage(set, column)->setVisible(!called);
    calledImage(set, column)->setVisible(called);
}

Image* Zavar75V3::letterOverlay(int preview, int column) const {
    const std::array<Image*, 5> normal{NoB, NoI, NoN, NoG, NoO};
    const std::array<Image*, 5> big{NoB2, NoI2, NoN2, NoG2, NoO2};
    // Preview 0 picks the normal-layout overlay; any other value picks the big-layout one.
    return preview == 0 ? normal.at(column) : big.at(column);
}

Image* Zavar75V3::keyIconImage(int command) const {
    // Ordered as ShortcutKeys::Command, so a command index picks its own icon.
    const std::array<Image*, 8> icons{CallANumberIMG, RepeatNumberIMG, OpenPatternIMG, ResetGameIMG,
                                      CheckCardIMG,   ShowOptionsIMG,  AutoCallONIMG,  AutocallOFFIMG};
    return icons.at(command);
}

// ---- Start-up ------------------------------------------------------------------------

void Zavar75V3::Form_Load() {
    // The outer 14775 x 10370 less the frame: controls parked at Left 14760 stay unseen,
    // and the shortcut strip ends the window.
    setSizeTwips(14760, 9860);
    // The draw is reset first, so the lists and counter are set before the controls that show them
    // are prepared.
    ResetTheVuvudi();
    PositionTheZAVARLetters();
    HideBigNumbers();
    // Set 3's excluded pictures move to left 120, level with their called pictures, so each pair
    // shares a row.
    for (int c = 0; c < 5; ++c) moveTwips(excludedImage(3, c), 120, twipsTop(calledImage(3, c)));
    NumberSidebarBIGNUMBER->hide();
    CustomGamePatternLBLBIGNUMBER->hide();
    CustomGamePatternLBL->hide();
    // With "None", hasPreviousBall is false, so the first call loads no previous-ball picture.
    draw.LastNumberLBL2 = DrawState::kNoPrevious;
    GameTittleBanner2->loadPicture(programFile("\\GamePatternTitles\\NoPattern.bmp"));
    GameTitleBannerBIGNumber->loadPicture(programFile("\\GamePatternTitles\\NoPattern.bmp"));
    GameChosenTXT = "NoPattern";
    for (int set : {2, 1, 3})
        for (int c = 0; c < 5; ++c) setLetterToggle(set, c, true);
    for (Image* interval : AutoCallCountInterval) interval->hide();
    // Every interval marker is hidden, and then only the ninth is shown.
    AutoCallCountInterval[8]->show();
    autoCaller.restartCountdown();  // a fresh board's interval: 10 seconds
    countdownnumber->loadPicture(programFile(countdownPicture(autoCaller.CountdownTimelbl)));
    ShowNormalNumberButton->hide();
    MuteStatusButtonOFF_Click();
    ShowNumUnCall->hide();
    ShowNumCall->show();
    // RefreshNumberBoard lights tiles only once the view text is "Called" or "Uncalled".
    NumbersUncalledTXT = "Uncalled";
    AutoCall->setEnabled(false);
    for (int c = 0; c < 5; ++c) letterOverlay(0, c)->hide();
    for (int c = 0; c < 5; ++c) letterOverlay(1, c)->hide();
    for (Image* cell : RedSquare) cell->hide();
    for (Image* cell : RedSquare2) cell->hide();
    PositionTheZAVARLetters();
    AutoVuvudiTimeBanner->hide();
    // Settings are read before they are applied; CheckNumberMode then picks the layout.
    LoadCustomSettings();
    ApplyCustomSettings();
    CheckNumberMode();
    moveTwips(BoardOptionBar, twipsLeft(BoardOptionBar), 5000);
    // Hides the option bar that was just moved to top 5000.
    HideButton_Click();
    for (Image* mark : {WildNumCURRENTImg, WildNumLASTIMG, WildNumCURRENTImg2, WildNumLASTIMG2}) mark->hide();
    GameBackBanner->hide();
    LoadGameListSTART();
    LoadCallNumberShortcut();
    LoadRepeatNumberShortcut();
    LoadResetGameShortcut();
    LoadCheckCardShortcut();
    LoadOptionsShortcut();
    LoadPatternChooseShortcut();
    LoadAutoCallONShortcut();
    LoadAutoCallOFFShortcut();
    // Runs after all eight loads, so it works on every key read from the files.
    settleKeysWithFiles(services_.folder);
    // The next-game buttons show only when the game list holds more than one game.
    NextGameGoButton->setVisible(YourGameList->listCount() > 1);
    NextGameGoButtonBIG->setVisible(YourGameList->listCount() > 1);
    LoadColorStatus();

    // Keys pressed on any control of the board reach the board first (text boxes aside).
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    centreOnScreen();
    leadOpenCardTracker();
}

void Zavar75V3::PositionTheZAVARLetters() {
    // The five set-2 letters stack at left 2640, 720 twips apart from top 1200.
    static const double tops[5] = {1200, 1920, 2640, 3360, 4080};
    for (int c = 0; c < 5; ++c) {
        moveTwips(calledImage(2, c), 2640, tops[c]);
        moveTwips(excludedImage(2, c), 2640, tops[c]);
    }
}

void Zavar75V3::HideBigNumbers() {
    BigNumberBannerBack->hide();
    GameTitleBannerBIGNumber->hide();
    PatternExampleBigNumber->hide();
    CurrentNumberIMG->show();
    LastNumberIMG->show();
    ShowOptionsBarButtonBigNumber->hide();
    CallNumberButtonSmall->hide();
    CallANumberButton->show();
    NextGameBannerBIGNumber->hide();
    NumberSidebarBIGNUMBER->hide();
    NumberSidebar->show();
    // The normal layout puts the board back at top 1080 and keeps its left.
    moveTwips(NumberBoardBack, twipsLeft(NumberBoardBack), 1080);
    // Goes through showNumberBoard so a board the settings switch off stays hidden.
    showNumberBoard();
    V6SpeedBar->show();
    NextGameBanner->show();
}

void Zavar75V3::ShowBigNumberButton_Click() {
    moveTwips(NumberBoardBack, 3420, 4750);
    showNumberBoard();
    BigNumberBannerBack->show();
    BoardOptionBar->hide();
    GameTitleBannerBIGNumber->show();
    PatternExampleBigNumber->show();
    V6SpeedBar->hide();
    NextGameBanner->hide();
    ShowOptionsBarButtonBigNumber->show();
    moveTwips(ShowOptionsBarButtonBigNumber, 120, twipsTop(ShowOptionsBarButtonBigNumber));
    CallNumberButtonSmall->show();
    CallANumberButton->hide();
    NextGameBannerBIGNumber->show();
    // The big sidebar takes the normal sidebar's place before the normal one is hidden.
    moveTwips(NumberSidebarBIGNUMBER, twipsLeft(NumberSidebar), twipsTop(NumberSidebar));
    NumberSidebarBIGNUMBER->show();
    NumberSidebar->hide();
    CheckSpeedSlider();
    AutoCallHorizontalSpeed->loadPicture(programFile(speedPicture(autoCaller.AutoTimerInterval)));
    ShowNormalNumberButton->show();
    ShowBigNumberButton->hide();
    // Recorded so the number-mode file can keep the layout in use.
    settings.NumberModeTXT = "Big";
}

void Zavar75V3::ShowNormalNumberButton_Click() {
    HideBigNumbers();
    ShowNormalNumberButton->hide();
    ShowBigNumberButton->show();
    settings.NumberModeTXT = "Normal";
}

void Zavar75V3::ShowTheOptionsBarSetup() {
    moveTwips(BoardOptionBar, 3460, 5000);
    BoardOptionBar->show();
}

void Zavar75V3::ShowOptionsBarButton_Click() {
    ShowTheOptionsBarSetup();
}

void Zavar75V3::ShowOptionsBarButtonBigNumber_Click() {
    ShowOptionsBarButton_Click();
    // The board stays hidden while the option bar is up; HideButton_Click brings it back.
    NumberBoardBack->hide();
}

void Zavar75V3::HideButton_Click() {
    BoardOptionBar->hide();
    // Only in the big layout, where this button is shown, is the board brought back, undoing the
    // hide of ShowOptionsBarButtonBigNumber_Click.
    if (shown(ShowOptionsBarButtonBigNumber)) showNumberBoard();
}

// A layout shows the number board, but one the caller has switched off stays hidden.
void Zavar75V3::showNumberBoard() {
    NumberBoardBack->setVisible(settings.ControlLabel[3] != "OFF");
}

// ---- The call --------------------------------------------------------------------------

void Zavar75V3::CallANumberButton_Click() {
    BigShortCutSymbolIMG->hide();
    BigShortCutSymbol->hide();
    // Runs before the draw, so the preceding call's ball becomes the previous ball even when no
    // ball is drawn.
    draw.beginCall();
    CallANumberNOW();
    // Refreshes for the current view; at most one of the two texts matches.
    if (NumbersUncalledTXT == "Called") SearchForCalledNumbers();
    if (NumbersUncalledTXT == "Uncalled") SearchForUnCalledNumbers();
    if (WildNumberLBL == "ON") {
        WildNumberZavarNumbers();
        GetWildNumber();
        WildNumCURRENTImg->show();
        WildNumCURRENTImg2->show();
        // The wild-number flag is cleared after use, so it applies to one call only.
        WildNumberLBL = "OFF";
    } else {
        WildNumCURRENTImg->hide();
        WildNumCURRENTImg2->hide();
    }
}

void Zavar75V3::CallNumberButtonSmall_Click() {
    CallANumberButton_Click();
}

void Zavar75V3::CallANumberNOW() {
    // A reached limit or an empty pool leaves the pictures, the count and the sound as they were.
    if (draw.CallANumberNOW(services_.random) != DrawState::Outcome::Drawn) return;
    CallCountIMG->loadPicture(programFile(callCountPicture(draw.NumberOFCallsLBL)));
    HideTheCalledNumberFromTheBoard2();
    GetGraphicCurrentNumber();
    GetGraphicLASTNumber();
    speak();
}

void Zavar75V3::GetGraphicCurrentNumber() {
    CurrentNumberIMG->loadPicture(programFile(currentBallPicture(draw.CurrentNumberLBL)));
    CurrentNumberIMGBIG->loadPicture(programFile(bigCurrentBallPicture(draw.CurrentNumberLBL)));
}

void Zavar75V3::GetGraphicLASTNumber() {
    // Skipped until a ball has been called before the current one.
    if (!draw.hasPreviousBall()) return;
    LastNumberIMG->loadPicture(programFile(previousBallPicture(draw.LastNumberLBL2)));
    LastNumberIMGBIG->loadPicture(programFile(bigPreviousBallPicture(draw.LastNumberLBL2)));
}

bool Zavar75V3::muted() const {
    // The mute-off button of either layout being shown counts as muted.
    return shown(MuteStatusButtonOFF) || shown(MuteStatusButtonOFFBIGNUMBER);
}

// Speaks the current ball in the chosen language. Before the first draw there is no
// ball to speak, and a language without recordings stays silent.
void Zavar75V3::speak() {
    if (LanguageTXT == "EN") CallEnglishLanguage();
    if (LanguageTXT == "FR") CallFrenchLanguage();
    if (LanguageTXT == "SP") CallSpanishLanguage();
}

static void playBall(Services& services, const Zavar75V3& board, const QString& code) {
    // ballNumber gives 0 for a text that names no ball, such as "Current Number" before the first
    // draw.
    if (board.muted() || ballNumber(board.draw.CurrentNumberLBL) == 0) return;
    services.sound.play(services.folder.path(Zavar75V3::spokenBall(code, board.draw.CurrentNumberLBL)));
}

void Zavar75V3::CallEnglishLanguage() {
    playBall(services_, *this, "EN");
}
void Zavar75V3::CallFrenchLanguage() {
    playBall(services_, *this, "FR");
}
void Zavar75V3::CallSpanishLanguage() {
    playBall(services_, *this, "SP");
}

void Zavar75V3::ResetTheVuvudi() {
    draw.ResetTheVuvudi(services_.random);
    // Sets 2 and 3 return to their called pictures; set 1 is left as it was.
    for (int set : {2, 3})
        for (int c = 0; c < 5; ++c) {
            calledImage(set, c)->show();
            excludedImage(set, c)->hide();
        }
}

// ---- Number board ----------------------------------------------------------------------

void Zavar75V3::setTile(int index, bool lit) {
    // An index outside 0..74 is ignored.
    if (index >= 0 && index < 75) boardnum[index]->setVisible(lit);
}

void Zavar75V3::RefreshNumberBoard() {
    const bool calledView = NumbersUncalledTXT == "Called";
    // Any other view text leaves the tiles untouched.
    if (!calledView && NumbersUncalledTXT != "Uncalled") return;
    const auto& list = calledView ? draw.CalledList() : draw.UncalledList();
    std::array<bool, 75> lit{};
    for (const std::string& ball : list)
        if (const int n = ballNumber(ball)) lit[n - 1] = true;
    // Every tile is rewritten, so the tiles of balls that left the list go dark.
    for (int k = 0; k < 75; ++k) setTile(k, lit[k]);
}

// The drawn ball's tile goes dark in the "Uncalled" view; the board already follows
// the lists, so this only restates it.
void Zavar75V3::HideTheCalledNumberFromTheBoard2() {
    if (NumbersUncalledTXT != "Uncalled") return;
    if (const int n = ballNumber(draw.CurrentNumberLBL)) setTile(n - 1, false);
}

void Zavar75V3::SearchForCalledNumbers() {
    if (NumbersUncalledTXT == "Called") RefreshNumberBoard();
}

void Zavar75V3::SearchForUnCalledNumbers() {
    if (NumbersUncalledTXT == "Uncalled") RefreshNumberBoard();
}

void Zavar75V3::ShowNumCall_Click() {
    ShowNumCall->hide();
    ShowNumUnCall->show();
    NumbersUncalledTXT = "Called";
    // The view text is set first, so the search that follows refreshes in the new view.
    SearchForCalledNumbers();
}

void Zavar75V3::ShowNumUnCall_Click() {
    ShowNumCall->show();
    ShowNumUnCall->hide();
    NumbersUncalledTXT = "Uncalled";
    SearchForUnCalledNumbers();
}

void Zavar75V3::boardnum_Click(int) {
    // Any tile opens the called-order window; which tile was clicked is not used.
    forms().get<CalledNumberORDER>().Show();
}

// ---- Painting -------------------------------------------------------------------

void Zavar75V3::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Built on the first paint and stretched over the window on every paint after it.
    if (background_.isNull()) background_ = QPixmap::fromImage(artwork::boardBackground(size()));
    p.drawPixmap(rect(), background_);
}

}  // namespace vuvudi
