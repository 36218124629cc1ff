/*
 * An introduction window for the wild-number game. Its OK arms the game on the board when the
 * board is open and then unloads the window. Keys go to the board first, and the background is
 * cached for each size.
 */
#include "restrictions/WildNumberZavarInfo.h"

#include <QKeyEvent>
#include <QPainter>

#include "artwork/WildArt.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

WildNumberZavarInfo::WildNumberZavarInfo(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();
    OKButton = makeImage(this, 4200, 6120, 2325, 900, "OK", artwork::okButton, Qt::PointingHandCursor);
    connect(OKButton, &Image::clicked, this, &WildNumberZavarInfo::OKButton_Click);
}

void WildNumberZavarInfo::Form_Load() {
    setSizeTwips(10515, 7185);
    centreOnScreen();
}

void WildNumberZavarInfo::OKButton_Click() {
    // With no board open, OK only closes the window and arms nothing.
    if (auto* board = forms().find<Zavar75V3>()) board->WildNumberZavarGame();
    Unload();
}

void WildNumberZavarInfo::keyPressEvent(QKeyEvent* event) {
    if (auto* board = forms().find<Zavar75V3>(); board && board->Form_KeyDown(event->key())) return;
    Form::keyPressEvent(event);
}

void WildNumberZavarInfo::paintEvent(QPaintEvent*) {
    // Rebuilt only when the window size has changed.
    if (background_.size() != size()) background_ = artwork::wildIntroductionBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
