/*
 * A window of ten large labels in rows of four, four and two, which are hidden when built and
 * shown one at a time through showBall with a caption fitted to kBallPoints. OK unloads the
 * window, and keys go first to the open board.
 */
#include "restrictions/ShowWildNumbers.h"

#include <QKeyEvent>
#include <QPainter>

#include "artwork/WildArt.h"
#include "patterns/FittedCaption.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

namespace {

// The point size shared by the label fonts and the fitted captions.
constexpr double kBallPoints = 65.25;

}  // namespace

ShowWildNumbers::ShowWildNumbers(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();
    // Top-left corners in twips; each label is 2295 by 1335.
    static const double places[10][2] = {{360, 2640},  {3120, 2640}, {6000, 2640}, {8880, 2640},
                                         {360, 4320},  {3120, 4320}, {6000, 4320}, {8880, 4320},
                                         {3120, 5880}, {6000, 5880}};
    for (int i = 0; i < 10; ++i) {
        Label* label = makeLabel(this, places[i][0], places[i][1], 2295, 1335, "", kBallPoints);
        label->setFont(vbFont(QStringLiteral("Times New Roman"), kBallPoints, true));
        label->setWordWrap(false);
        label->hide();
        WildNumbLBL[i] = label;
    }
    OKButton = makeImage(this, 9120, 6600, 2325, 900, "OK", artwork::okButton, Qt::PointingHandCursor);
    connect(OKButton, &Image::clicked, this, &ShowWildNumbers::OKButton_Click);
}

void ShowWildNumbers::Form_Load() {
    setSizeTwips(11610, 7590);
    centreOnScreen();
}

void ShowWildNumbers::OKButton_Click() {
    Unload();
}

void ShowWildNumbers::showBall(int index, const QString& ball) {
    // An index outside the ten labels is ignored, so callers may pass more balls than there are
    // labels.
    if (index < 0 || index >= static_cast<int>(WildNumbLBL.size())) return;
    setFittedCaption(WildNumbLBL[index], ball, kBallPoints);
    WildNumbLBL[index]->show();
}

void ShowWildNumbers::keyPressEvent(QKeyEvent* event) {
    // A key the board handles goes no further.
    if (auto* board = forms().find<Zavar75V3>(); board && board->Form_KeyDown(event->key())) return;
    Form::keyPressEvent(event);
}

void ShowWildNumbers::paintEvent(QPaintEvent*) {
    // The background is rebuilt only when the window size has changed; otherwise the cached image
    // is drawn.
    if (background_.size() != size()) background_ = artwork::wildNumbersBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
