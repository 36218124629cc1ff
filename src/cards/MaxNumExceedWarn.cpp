#include "cards/MaxNumExceedWarn.h"

#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/CardArt.h"
#include "cards/PrintPatternV5.h"
#include "platform/widgets/Forms.h"

namespace vuvudi {

MaxNumExceedWarn::MaxNumExceedWarn(Services& services) : Form(services, kFormName) {
    setWindowTitle("Max Number Of Cards Almost Exceeded");
    setFixedSingleBorder();
    OKButton = new Image(this);
    placeTwips(OKButton, 3360, 3720, 2325, 900);
    OKButton->setArtwork(
        QPixmap::fromImage(artwork::button("OK", OKButton->size(), artwork::palette::kGreen)), "OK");
    OKButton->setCursor(Qt::PointingHandCursor);
    connect(OKButton, &Image::clicked, this, &MaxNumExceedWarn::OKButton_Click);
}

void MaxNumExceedWarn::Form_Load() {
    setSizeTwips(9105, 4650);
    centreOnScreen();
}

// Closed first, so that a page refused again after the delete shows the warning anew.
// With the card generator closed nothing is deleted.
void MaxNumExceedWarn::OKButton_Click() {
    Forms& all = forms();
    Unload();
    if (auto* generator = all.find<PrintPatternV5>()) generator->DeleteAllGeneratedCards();
}

void MaxNumExceedWarn::paintEvent(QPaintEvent*) {
    if (background_.size() != size()) background_ = artwork::cardLimitWarningBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
