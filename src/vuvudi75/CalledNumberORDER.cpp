/*
 * Shows, for viewing only, the balls the board has called, in call order. Form_Load copies the
 * board's called list into List2 and writes it into the labels. SeeHowManyNumbersAreCalled then
 * shows only as many of the 75 grid labels as there are calls. The paint handler draws a ringed
 * place behind every label.
 */
#include "vuvudi75/CalledNumberORDER.h"

#include <QPainter>

#include "artwork/BoardArt.h"
#include "artwork/WindowArt.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

CalledNumberORDER::CalledNumberORDER(Services& services) : Form(services, kFormName) {
    setWindowTitle("Zelpo Zavar Vuvudi  - All Called Numbers In Order");
    setFixedSingleBorder();
    // Label k sits in column k % 15 and row k / 15, 840 twips apart across and 1200 down; label 16
    // lands in column 1, row 1, at left 1200 and top 2280.
    for (int k = 0; k < 75; ++k) {
        auto* place = new Label(this, "1");
        placeTwips(place, 360 + 840 * (k % 15), 1080 + 1200 * (k / 15), 735, 735);
        place->setFont(vbFont("Arial", 18, true));
        place->setForeColor(Qt::white);
        place->setAlignment(Qt::AlignCenter);
        CallNum[k] = place;
    }
    GoBackButton = new Image(this);
    placeTwips(GoBackButton, 5640, 6600, 1920, 1125);
    GoBackButton->setStretch(true);
    GoBackButton->setArtwork(QPixmap::fromImage(artwork::goBackButton(GoBackButton->size())), "GoBack");
    GoBackButton->setCursor(Qt::PointingHandCursor);
    connect(GoBackButton, &Image::clicked, this, &CalledNumberORDER::GoBackButton_Click);
}

void CalledNumberORDER::Form_Load() {
    setSizeTwips(13110, 7770);
    for (Label* place : CallNum) place->hide();
    // Cleared first because copyListBox only appends, so a second load would otherwise hold the
    // list twice.
    List2.clear();
    copyListBox(forms().get<Zavar75V3>().draw.CalledList(), List2);
    SeeHowManyNumbersAreCalled();
    // At most 75 captions are written, one per place; labels past the list keep their old caption
    // but stay hidden.
    for (int i = 0; i < List2.size() && i < 75; ++i) CallNum[i]->setCaption(List2[i]);
    centreOnScreen();
}

void CalledNumberORDER::copyListBox(const std::vector<std::string>& source, QStringList& destination) {
    for (const std::string& ball : source) destination.append(QString::fromStdString(ball));
}

void CalledNumberORDER::SeeHowManyNumbersAreCalled() {
    for (Label* place : CallNum) place->hide();
    TotalCallsLBL = QString::number(List2.size());
    // Capped at 75 so a longer list never indexes past the array of places.
    const int shown = std::min<int>(List2.size(), 75);
    for (int k = 0; k < shown; ++k) CallNum[k]->show();
}

void CalledNumberORDER::GoBackButton_Click() {
    Unload();
}

void CalledNumberORDER::paintEvent(QPaintEvent*) {
    // The background is rebuilt only when the window size changes, and the rings are drawn from
    // each label's geometry, so they follow the labels' placement.
    if (background_.size() != size()) {
        background_ = artwork::calledOrderBackground(size());
        // a white-ringed place behind each of the 75 labels
        QPainter p(&background_);
        p.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 75; ++k) {
            const QRect r = CallNum[k]->geometry();
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(QColor(0x44, 0x44, 0x4c));
            // Inset by one pixel so the 2-pixel pen stays inside the label's rectangle.
            p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 8, 8);
        }
    }
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
