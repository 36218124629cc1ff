// The automatic caller: its tick, its switch, the speed bar and the countdown panel.
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

void Zavar90::showCountdownPicture(int seconds) {
    for (Image* picture : countdownnumber)
        if (!picture->isHidden()) picture->hide();
    if (seconds >= 0 && seconds <= 20) countdownnumber[seconds]->show();
}

void Zavar90::AutoCall_Timer() {
    const AutoCaller::Tick tick = autoCaller.tick(!draw.gameOver());
    switch (tick.action) {
        case AutoCaller::Action::SwitchOff:
            TurnAutoVuvudiOFFButton_Click();
            AutoCall->setEnabled(false);
            return;
        case AutoCaller::Action::Countdown:
            // outside 1..20 no picture stands
            showCountdownPicture(tick.left);
            return;
        case AutoCaller::Action::Call:
            break;
    }
    // No tick falls inside the call; the next comes a full second after it.
    AutoCall->setEnabled(false);
    showCountdownPicture(0);
    CallANumberButton_Click();
    autoCaller.restartCountdown();
    if (autoCallerOn()) AutoCall->setEnabled(true);
}

void Zavar90::TurnAutoVuvudiONButton_Click() {
    AutoCall->setInterval(1000);
    AutoCall->setEnabled(true);
    Label5->setCaption("Autocaller Is ON");
    TurnAutoVuvudiONButton->hide();
    TurnAutoVuvudiOFFButton->show();
    AutoCallTimerBack->show();
    countdowninterval->setCaption(QString::fromStdString(AutoCaller::intervalText(autoCaller.interval())));
    countdowninterval->show();
}

void Zavar90::TurnAutoVuvudiOFFButton_Click() {
    AutoCall->setEnabled(false);
    Label5->setCaption("Autocaller Is OFF");
    TurnAutoVuvudiONButton->show();
    TurnAutoVuvudiOFFButton->hide();
    showCountdownPicture(-1);
    countdowninterval->setCaption("Autocaller is OFF");
    countdowninterval->hide();
    AutoCallTimerBack->hide();
}

void Zavar90::SpeedUpButton_Click() {
    if (autoCaller.faster()) AdjustAutoVuvudiSpeedSlider();
}

void Zavar90::SpeedDownButton_Click() {
    if (autoCaller.slower()) AdjustAutoVuvudiSpeedSlider();
}

// Knob, interval picture and sentence follow the interval; the countdown starts
// again at the full interval; the timer runs again only while the caller is on.
void Zavar90::AdjustAutoVuvudiSpeedSlider() {
    AutoCall->setEnabled(false);
    for (Image* mark : speedsetting) mark->show();
    for (Image* picture : AutoCallCountInterval) picture->hide();
    autoCaller.restartCountdown();
    const int seconds = autoCaller.interval();
    if (seconds >= AutoCaller::kFastest && seconds <= AutoCaller::kSlowest) {
        SpeedSelectedSlider->move(SpeedSelectedSlider->x(), speedsetting[AutoCaller::markOf(seconds)]->y());
        AutoCallCountInterval[AutoCaller::intervalPictureOf(seconds)]->show();
    }
    countdowninterval->setCaption(QString::fromStdString(AutoCaller::intervalText(seconds)));
    if (autoCallerOn()) AutoCall->setEnabled(true);
}

}  // namespace vuvudi
