/*
 * Builds the about window: a centred line of words, a version picture and an exit picture, all
 * placed in twips. At load it reads the web address file from the program folder. When an address
 * is found there, it is added to the words and a click opens it through the services' shell.
 * Otherwise the pointing cursor is taken away and a click does nothing. The background is drawn
 * from the artwork and redrawn only when the window's size changes.
 */
#include "app/About.h"

#include <QPainter>

#include "artwork/WindowArt.h"
#include "platform/TextFiles.h"
#include "platform/WebAddress.h"
#include "platform/widgets/Services.h"

namespace vuvudi {

about::about(Services& services) : Form(services, kFormName) {
    setWindowTitle("About Zelpo Zavar Vuvudi");
    setFixedSingleBorder();

    Label3 = new Label(this, kWords);
    placeTwips(Label3, 0, 1680, 13530, 480);
    Label3->setFont(vbFont("Arial", 15.75, true));
    Label3->setForeColor(Qt::white);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setCursor(Qt::PointingHandCursor);

    Image1 = new Image(this);
    placeTwips(Image1, 120, 5880, 1755, 855);
    // The badge is drawn at the control's current size, so it has to come after placeTwips; drawn
    // earlier, it would get the size the control had before it was placed.
    Image1->setArtwork(QPixmap::fromImage(artwork::versionBadge(Image1->size())), "Version");

    ExitButton = new Image(this);
    placeTwips(ExitButton, 12240, 5760, 1050, 1005);
    ExitButton->setArtwork(QPixmap::fromImage(artwork::exitCross(ExitButton->size())), "ExitCross");
    ExitButton->setCursor(Qt::PointingHandCursor);

    connect(Label3, &Label::clicked, this, &about::Label3_Click);
    connect(ExitButton, &Image::clicked, this, &about::ExitButton_Click);
}

void about::Form_Load() {
    setSizeTwips(13530, 7365);
    // A file that can't be read leaves webAddress empty. webAddressFromSettings gives either an
    // empty string or an address taken from the file's first line.
    if (const auto content = readWholeFile(services_.folder.path(kWebAddressFile)))
        webAddress = webAddressFromSettings(*content);
    if (!webAddress.empty())
        Label3->setCaption(QString(kWords) + " " + QString::fromStdString(webAddress));
    else
        Label3->unsetCursor();  // nothing to open
    centreOnScreen();
}

// Without an address set the words open nothing; the shell opens only http and https.
void about::Label3_Click() {
    if (!webAddress.empty()) services_.shell.open(webAddress);
}

void about::ExitButton_Click() { Unload(); }

void about::paintEvent(QPaintEvent*) {
    // Caches the background and redraws it only when the window's size differs from the cached
    // picture's, so repaints at the same size cost only the copy.
    if (background_.size() != size()) background_ = artwork::aboutBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
