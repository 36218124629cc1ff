#include "vuvudi90/Zavar90.h"

#include <QKeyEvent>

#include "app/About.h"
#include "app/HelpStuff.h"
#include "app/Welcome.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi90/ChooseGame90.h"
#include "platform/widgets/Resizer.h"

namespace vuvudi {

Zavar90::Zavar90(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFocusPolicy(Qt::StrongFocus);
    AutoCall = new Timer(this, 1000);
    Resizer1 = new Resizer(this);
    buildControls();
    connectControls();
}

void Zavar90::connectControls() {
    connect(AutoCall, &QTimer::timeout, this, &Zavar90::AutoCall_Timer);
    connect(Resizer1, &Resizer::Resised, this, &Zavar90::Resizer1_Resised);
    const struct {
        Image* image;
        void (Zavar90::*click)();
    } clicks[] = {
        {CallANumberButton, &Zavar90::CallANumberButton_Click},
        {RepeatNumberButton, &Zavar90::RepeatNumberButton_Click},
        {TurnAutoVuvudiONButton, &Zavar90::TurnAutoVuvudiONButton_Click},
        {TurnAutoVuvudiOFFButton, &Zavar90::TurnAutoVuvudiOFFButton_Click},
        {ResetGame, &Zavar90::ResetGame_Click},
        {ResetEverythingButton, &Zavar90::ResetEverythingButton_Click},
        {ShowNumCall, &Zavar90::ShowNumCall_Click},
        {ShowNumUnCall, &Zavar90::ShowNumUnCall_Click},
        {PickLanguageFR, &Zavar90::PickLanguageFR_Click},
        {PickLanguageEN, &Zavar90::PickLanguageEN_Click},
        {turnmuteon, &Zavar90::turnmuteon_Click},
        {turnmuteoff, &Zavar90::turnmuteoff_Click},
        {ExitButton, &Zavar90::ExitButton_Click},
        {ChooseGameButton, &Zavar90::ChooseGameButton_Click},
        {AboutButton, &Zavar90::AboutButton_Click},
        {HelpButton, &Zavar90::HelpButton_Click},
        {EditShortcutsButton, &Zavar90::EditShortcutsButton_Click},
        {SpeedUpButton, &Zavar90::SpeedUpButton_Click},
        {SpeedDownButton, &Zavar90::SpeedDownButton_Click},
    };
    for (const auto& c : clicks) connect(c.image, &Image::clicked, this, c.click);
}

// The load step: the starting state of a game, the layout, and the six keys read from
// their files.
void Zavar90::Form_Load() {
    Resizer1->ParentForm_Load();
    PositionTheBoardNumbers();
    resize(px(14685), px(10365));
    turnmuteoff->hide();
    turnmuteon->show();
    AutoCall->setEnabled(false);
    draw.newGame();
    PositionandHideTheBigNEWNumbers();
    PositionandHideTheBigPREVNumbers();
    moveTwips(ShowNumUnCall, 3480, 5760);
    ShowNumUnCall->hide();
    moveTwips(ShowNumCall, 3480, 5760);
    ShowNumCall->show();
    moveTwips(AboutButton, 12600, 50);
    moveTwips(HelpButton, 12600, 600);
    for (Image* tile : BoardNumber) tile->show();
    for (int i = 0; i <= 20; ++i) {
        countdownnumber[i]->hide();
        moveTwips(countdownnumber[i], 11400, 480);
    }
    countdownnumber[0]->show();
    for (int i = 0; i < AutoCaller::kMarks; ++i) moveTwips(speedsetting[i], 6540, kSpeedMarkTops[i]);
    moveTwips(SpeedUpButton, 6465, 5640);
    moveTwips(SpeedDownButton, 6465, 8520);
    moveTwips(SpeedSelectedSlider, 6480, 7080);
    AdjustAutoVuvudiSpeedSlider();
    PickLanguageFR->show();
    PickLanguageEN->hide();
    for (int i = 0; i <= 90; ++i) {
        CallCount[i]->hide();
        moveTwips(CallCount[i], 7200, 400);
    }
    CallCount[0]->show();
    setPattern(Pattern90::None);
    HelpButton->show();
    AboutButton->show();
    CheckCardIMG->hide();
    ShowOptionsIMG->hide();
    LoadCallNumberShortcut();
    LoadRepeatNumberShortcut();
    LoadResetGameShortcut();
    LoadPatternChooseShortcut();
    LoadAutoCallONShortcut();
    LoadAutoCallOFFShortcut();
    settleKeysWithFiles(services_.folder);
    BigShortCutSymbol->show();
    centreOnScreen();
}

// Six rows of fifteen in number order; then the generator is re-seeded.
void Zavar90::PositionTheBoardNumbers() {
    for (int k = 0; k < 90; ++k) moveTwips(BoardNumber[k], 3600 + 720 * (k % 15), 1200 + 720 * (k / 15));
    RandomItUp();
}

void Zavar90::PositionandHideTheBigNEWNumbers() {
    for (Image* picture : BigNumNEW) {
        picture->hide();
        moveTwips(picture, 200, 240);
    }
    BigNumNEW[0]->show();
}

void Zavar90::PositionandHideTheBigPREVNumbers() {
    for (Image* picture : BigPREVNum) {
        picture->hide();
        moveTwips(picture, 200, 3120);
    }
    BigPREVNum[0]->show();
}

// After the layout follows a new size, the knob goes back onto its mark and the
// countdown starts again at the full interval.
void Zavar90::Resizer1_Resised() {
    AdjustAutoVuvudiSpeedSlider();
}

// The close box and the exit command close the board once: the keys are saved, the
// board is discarded and the start window comes back. A key file that cannot be
// written does not keep the board open.
void Zavar90::ExitButton_Click() {
    if (exiting_) return;
    exiting_ = true;
    AutoCall->setEnabled(false);
    SaveAllOfTheKeyboardShortcuts();
    Unload();
    forms().get<Welcome>().Show();
}

// Only the user's closing reaches here; a closing by the program (the start window's
// exit) unloads the board without saving or showing the start window.
void Zavar90::Form_QueryUnload() {
    ExitButton_Click();
}

void Zavar90::AboutButton_Click() {
    forms().get<about>().Show();
}

void Zavar90::HelpButton_Click() {
    forms().get<HelpStuff>().Show();
}

// The chooser opens showing the board's pattern.
void Zavar90::ChooseGameButton_Click() {
    ChooseGame90& chooser = forms().get<ChooseGame90>();
    chooser.Show();
    const Pattern90 all[] = {Pattern90::OneLine, Pattern90::TwoLines, Pattern90::FullHouse, Pattern90::None};
    for (Pattern90 p : all) chooser.patternBanner(p)->hide();
    for (Pattern90 p : all)
        if (shown(patternBanner(p))) chooser.patternBanner(p)->show();
}

// Qt reports a letter key by its upper-case code whatever the modifiers, so Shift,
// Ctrl and Alt never change the command.
void Zavar90::keyPressEvent(QKeyEvent* event) {
    if (!Form_KeyDown(event->key())) Form::keyPressEvent(event);
}

}  // namespace vuvudi
