/*
 * A fixed-border notice with one OK button that unloads it. Its size and centring are set on load,
 * and its background image is cached and rebuilt only when the size changes.
 */
#include "custom/CustomSaved.h"

#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/CustomArt.h"
#include "platform/widgets/ControlBuilders.h"

namespace vuvudi {

CustomSaved::CustomSaved(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();
    OkButton = makeButton(this, 2280, 4320, 2325, 900, "OK", artwork::palette::kCallGreen, "OK");
    connect(OkButton, &Image::clicked, this, &CustomSaved::OKButton_Click);
}

void CustomSaved::Form_Load() {
    setSizeTwips(6780, 5520);
    centreOnScreen();
}

void CustomSaved::OKButton_Click() {
    Unload();
}

void CustomSaved::paintEvent(QPaintEvent*) {
    if (background_.size() != size()) background_ = artwork::customSavedBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
