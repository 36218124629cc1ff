// The automatic caller: a call every N seconds (2 to 20) with a countdown, started
// and stopped by a pair of buttons in each layout, its speed set on a vertical bar
// (normal layout) or a horizontal bar (big-number layout).
#include "artwork/InstalledArt.h"
#include "platform/Val.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

namespace {

// Knob places for the intervals 2 .. 20 (twips): Top on the vertical bar, Left on the
// horizontal bar.
constexpr int kVerticalKnob[AutoCaller::kMarks] = {310,  450,  590,  720,  860,  990,  1130, 1260, 1400, 1530,
                                                   1670, 1800, 1940, 2070, 2200, 2340, 2480, 2610, 2750};
constexpr int kHorizontalKnob[AutoCaller::kMarks] = {2730, 2600, 2460, 2320, 2190, 2060, 1920,
                                                     1780, 1650, 1520, 1380, 1240, 1110, 980,
                                                     840,  700,  570,  430,  300};

}  // namespace

bool Zavar75V3::gameCanDraw() const {
    return draw.callCount() < draw.callLimit() && !draw.UncalledList().empty();
}

void Zavar75V3::showCountdownPicture() {
    const std::string& left = autoCaller.CountdownTimelbl;
    if (countdownnumber->loadPicture(programFile(countdownPicture(left)))) return;
    const QImage drawn = artwork::countdownPicture(ValInt(left), countdownnumber->size());
    countdownnumber->setArtwork(QPixmap::fromImage(drawn), "Countdown" + QString::fromStdString(left));
}

void Zavar75V3::showSpeedPicture(const std::string& seconds) {
    if (AutoCallHorizontalSpeed->loadPicture(programFile(speedPicture(seconds)))) return;
    const QImage drawn = artwork::speedPicture(ValInt(seconds), AutoCallHorizontalSpeed->size());
    AutoCallHorizontalSpeed->setArtwork(QPixmap::fromImage(drawn), "Speed" + QString::fromStdString(seconds));
}

// One tick. Once the game can draw no more (its limit reached, whatever the limit, or
// its pool empty) the caller stops and shows it, rather than ticking on with calls
// that draw nothing.
void Zavar75V3::AutoCall_Timer() {
    const AutoCaller::Tick tick = autoCaller.tick(gameCanDraw());
    if (tick.action == AutoCaller::Action::SwitchOff) {
        TurnAutoVuvudiOFFButton_Click();
        return;
    }
    // the call shows 0, which stands until the next tick
    showCountdownPicture();
    if (tick.action != AutoCaller::Action::Call) return;
    // Off around the call, so ticks never pile up behind it.
    AutoCall->setEnabled(false);
    CallANumberButton_Click();
    autoCaller.restartCountdown();
    if (gameCanDraw())
        AutoCall->setEnabled(true);
    else
        TurnAutoVuvudiOFFButton_Click();
}

// A game that can draw no more does not start the caller: it would only show a
// countdown to calls that never come.
void Zavar75V3::TurnAutoVuvudiONButton_Click() {
    if (!gameCanDraw()) {
        TurnAutoVuvudiOFFButton_Click();
        return;
    }
    AutoVuvudiTimeBanner->show();
    AutoCall->setInterval(1000);
    AutoCall->setEnabled(true);
    TurnAutoVuvudiONButton->hide();
    TurnAutoVuvudiONButtonBIGNUMBER->hide();
    TurnAutoVuvudiOFFButton->show();
    TurnAutoVuvudiOFFButtonBIGNUMBER->show();
}

void Zavar75V3::TurnAutoVuvudiOFFButton_Click() {
    AutoVuvudiTimeBanner->hide();
    AutoCall->setEnabled(false);
    TurnAutoVuvudiONButton->show();
    TurnAutoVuvudiONButtonBIGNUMBER->show();
    TurnAutoVuvudiOFFButton->hide();
    TurnAutoVuvudiOFFButtonBIGNUMBER->hide();
}

void Zavar75V3::TurnAutoVuvudiONButtonBIGNUMBER_Click() {
    TurnAutoVuvudiONButton_Click();
}
void Zavar75V3::TurnAutoVuvudiOFFButtonBIGNUMBER_Click() {
    TurnAutoVuvudiOFFButton_Click();
}

// One speed command: `layout` restates the layout of its bar, `step` is -1 (faster)
// or +1 (slower).
static void changeSpeed(Zavar75V3& b, const char* layout, int step) {
    b.settings.NumberModeTXT = layout;
    if (!(step < 0 ? b.autoCaller.faster() : b.autoCaller.slower())) return;
    b.AutoCall->setEnabled(false);
    if (step < 0)
        b.AdjustAutoVuvudiSpeedSliderFASTER();
    else
        b.AdjustAutoVuvudiSpeedSliderSLOWER();
    b.showCountdownPicture();
    b.showSpeedPicture(b.autoCaller.CountdownTimelbl);
}

void Zavar75V3::SpeedUpButton_Click() {
    changeSpeed(*this, "Normal", -1);
}
void Zavar75V3::SpeedUpButtonHORIZONTAL_Click() {
    changeSpeed(*this, "Big", -1);
}
void Zavar75V3::SpeedDownButton_Click() {
    changeSpeed(*this, "Normal", +1);
}
void Zavar75V3::SpeedDownButtonHORIZONTAL_Click() {
    changeSpeed(*this, "Big", +1);
}

// Shows the new interval, restarts the countdown at it and moves the knob of the
// layout in force one step toward the fast (-1) or the slow (+1) end.
static void adjustSlider(Zavar75V3& b, int step) {
    b.AutoCall->setEnabled(false);
    for (Image* picture : b.AutoCallCountInterval) picture->hide();
    b.autoCaller.restartCountdown();
    if (b.settings.NumberModeTXT == "Big")
        Form::moveTwips(b.SpeedSelectedSliderHorizontal,
                        Form::twipsLeft(b.SpeedSelectedSliderHorizontal) - 130 * step,
                        Form::twipsTop(b.SpeedSelectedSliderHorizontal));
    else if (b.settings.NumberModeTXT == "Normal")
        Form::moveTwips(b.SpeedSelectedSlider, Form::twipsLeft(b.SpeedSelectedSlider),
                        Form::twipsTop(b.SpeedSelectedSlider) + 140 * step);
    const int n = b.autoCaller.interval();
    if (n >= AutoCaller::kFastest && n <= AutoCaller::kSlowest)
        b.AutoCallCountInterval[AutoCaller::intervalPictureOf(n)]->show();
    if (!Form::shown(b.TurnAutoVuvudiONButton)) b.AutoCall->setEnabled(true);
}

void Zavar75V3::AdjustAutoVuvudiSpeedSliderFASTER() {
    adjustSlider(*this, -1);
}
void Zavar75V3::AdjustAutoVuvudiSpeedSliderSLOWER() {
    adjustSlider(*this, +1);
}

void Zavar75V3::CheckSpeedSlider() {
    const int n = autoCaller.interval();
    if (n < AutoCaller::kFastest || n > AutoCaller::kSlowest) return;
    moveTwips(SpeedSelectedSlider, twipsLeft(SpeedSelectedSlider), kVerticalKnob[n - AutoCaller::kFastest]);
    moveTwips(SpeedSelectedSliderHorizontal, kHorizontalKnob[n - AutoCaller::kFastest],
              twipsTop(SpeedSelectedSliderHorizontal));
}

}  // namespace vuvudi
