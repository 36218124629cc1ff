// The board's mute pair in both layouts, the repeat command and the board's exit.
#include "app/Welcome.h"
#include "platform/widgets/Forms.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

namespace {

// A mute pair: the sound-on image and the muted image of one layout.
void setMutePair(Image* soundOn, Image* muted, bool mute) {
    soundOn->setVisible(!mute);
    muted->setVisible(mute);
}

}  // namespace

// Each mute command sets both layouts, its own layout's pair first, so the twins
// always agree.
void Zavar75V3::MuteStatusButton_Click() {
    setMutePair(MuteStatusButton, MuteStatusButtonOFF, true);
    setMutePair(MuteStatusButtonBIGNUMBER, MuteStatusButtonOFFBIGNUMBER, true);
}

void Zavar75V3::MuteStatusButtonBIGNUMBER_Click() {
    setMutePair(MuteStatusButtonBIGNUMBER, MuteStatusButtonOFFBIGNUMBER, true);
    setMutePair(MuteStatusButton, MuteStatusButtonOFF, true);
}

void Zavar75V3::MuteStatusButtonOFF_Click() {
    setMutePair(MuteStatusButton, MuteStatusButtonOFF, false);
    setMutePair(MuteStatusButtonBIGNUMBER, MuteStatusButtonOFFBIGNUMBER, false);
}

void Zavar75V3::MuteStatusButtonOFFBIGNUMBER_Click() {
    setMutePair(MuteStatusButtonBIGNUMBER, MuteStatusButtonOFFBIGNUMBER, false);
    setMutePair(MuteStatusButton, MuteStatusButtonOFF, false);
}

// Speaks the current ball again in the chosen language; nothing else changes.
void Zavar75V3::RepeatNumberButton_Click() {
    speak();
}
void Zavar75V3::RepeatNumberButtonBIG_Click() {
    RepeatNumberButton_Click();
}

// The board's one saving point. The timer stops first, so no call comes during or
// after the exit; a file that cannot be written leaves the others to be written and
// the board still closes.
void Zavar75V3::ExitButton_Click() {
    if (exiting_) return;
    exiting_ = true;
    AutoCall->setEnabled(false);
    SaveCustomSettings();
    SaveAllOfTheKeyboardShortcuts();
    SaveNumberMode();
    SaveColorStatus();
    closeWildWindows();
    Unload();
    forms().get<Welcome>().Show();
}

void Zavar75V3::BigExitButton_Click() {
    ExitButton_Click();
}

// Closing by the window frame is the board's exit. Forms closed by the program
// (the start window's exit) unload without coming here.
void Zavar75V3::Form_QueryUnload() {
    ExitButton_Click();
}

}  // namespace vuvudi
