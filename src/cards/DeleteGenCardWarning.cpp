/*
 * A confirmation window for deleting every generated card. Yes closes the window and, if a card
 * generator (PrintPatternV5) is open, asks it to delete all its generated cards. No only closes
 * the window. The background art is cached and drawn again only when the window's size changes.
 */
#include "cards/DeleteGenCardWarning.h"

#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/CardArt.h"
#include "cards/PrintPatternV5.h"
#include "platform/widgets/Forms.h"

namespace vuvudi {

DeleteGenCardWarning::DeleteGenCardWarning(Services& services) : Form(services, kFormName) {
    setWindowTitle("Deleting Generated Cards - Do You Wish To Continue");
    setFixedSingleBorder();
    YesButton = new Image(this);
    // Both buttons sit at top 6480 and are 900 high, so they end at 7380, inside the 7455-twip
    // inner height set by Form_Load. Yes spans 2400 to 4725 and No spans 7200 to 9525.
    placeTwips(YesButton, 2400, 6480, 2325, 900);
    YesButton->setArtwork(
        QPixmap::fromImage(artwork::button("Yes", YesButton->size(), artwork::palette::kGreen)), "Yes");
    YesButton->setCursor(Qt::PointingHandCursor);
    NoButton = new Image(this);
    placeTwips(NoButton, 7200, 6480, 2325, 900);
    NoButton->setArtwork(QPixmap::fromImage(artwork::button("No", NoButton->size(), artwork::palette::kRed)),
                         "No");
    NoButton->setCursor(Qt::PointingHandCursor);
    connect(YesButton, &Image::clicked, this, &DeleteGenCardWarning::YesButton_Click);
    connect(NoButton, &Image::clicked, this, &DeleteGenCardWarning::NoButton_Click);
}

// The inner area of a window 12015 by 7890 twips outside.
void DeleteGenCardWarning::Form_Load() {
    setSizeTwips(11925, 7455);
    centreOnScreen();
}

// Works on the card generator that is open; with the generator closed nothing is
// deleted (opening it again offers the delete anew).
void DeleteGenCardWarning::YesButton_Click() {
    // The forms registry is taken before Unload, so the generator lookup after the close does not
    // go through this form.
    Forms& all = forms();
    Unload();
    if (auto* generator = all.find<PrintPatternV5>()) generator->DeleteAllGeneratedCards();
}

void DeleteGenCardWarning::NoButton_Click() {
    Unload();
}

void DeleteGenCardWarning::paintEvent(QPaintEvent*) {
    // A default QImage has size 0 by 0, so the first paint always builds the art. Later paints at
    // the same size reuse it.
    if (background_.size() != size()) background_ = artwork::deleteCardsWarningBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
