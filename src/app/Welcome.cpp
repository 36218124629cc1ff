#include "app/Welcome.h"

#include <QKeyEvent>
#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/WelcomePictures.h"
#include "artwork/WindowArt.h"
#include "cards/CardTracking.h"
#include "cards/PrintPatternV5.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/PrintPattern90.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

Welcome::Welcome(Services& services) : Form(services, kFormName) {
    setWindowTitle("Welcome To Zelpo Zavar Vuvudi");
    setFixedSingleBorder();
    setFocusPolicy(Qt::StrongFocus);

    // Pictures made by the program folder writer, or drawn here when they cannot be used.
    const auto picture = [this](const QString& name) {
        return [this, name](QSize size) { return startPicture(name, size); };
    };

    GameOptions = new PictureBox(this);
    placeTwips(GameOptions, 240, 1440, 10900, 5380);
    GameOptions->setArtwork(QPixmap::fromImage(startPicture("Panel", GameOptions->size())), "WelcomePanel");

    GameHeader = new Image(GameOptions);
    placeTwips(GameHeader, 360, 120, 10215, 1080);
    setStartPicture(GameHeader, "ChooseYourGame");

    Choose75NumberZavar = new Image(GameOptions);
    placeTwips(Choose75NumberZavar, 360, 1320, 10215, 2640);
    setStartPicture(Choose75NumberZavar, "Choose75");
    Choose75NumberZavar->setCursor(Qt::PointingHandCursor);

    // Its picture is read when it is first shown.
    Choose90NumberZavarButton = new Image(GameOptions);
    placeTwips(Choose90NumberZavarButton, 360, 1320, 10215, 2640);
    Choose90NumberZavarButton->setCursor(Qt::PointingHandCursor);

    StartZavarButton =
        makeImage(GameOptions, 360, 4080, 2760, 1080, "Start", picture("Start"), Qt::PointingHandCursor);
    SwitchGameButton = makeImage(GameOptions, 3360, 4080, 4920, 1080, "ChooseAnother",
                                 picture("ChooseAnother"), Qt::PointingHandCursor);
    PrintZavarPatternButton = makeImage(GameOptions, 8520, 4080, 2055, 1080, "PrintPattern",
                                        picture("PrintPattern"), Qt::PointingHandCursor);
    Exit = makeImage(this, 3120, 8160, 5040, 900, "Exit", picture("Exit"), Qt::PointingHandCursor);

    connect(SwitchGameButton, &Image::clicked, this, &Welcome::SwitchGameButton_Click);
    connect(StartZavarButton, &Image::clicked, this, &Welcome::StartZavarButton_Click);
    connect(Choose75NumberZavar, &Image::clicked, this, &Welcome::Choose75NumberZavar_Click);
    connect(Choose90NumberZavarButton, &Image::clicked, this,
            &Welcome::Choose90NumberZavarButton_Click);
    connect(PrintZavarPatternButton, &Image::clicked, this, &Welcome::PrintZavarPatternButton_Click);
    connect(Exit, &Image::clicked, this, &Welcome::Exit_Click);
}

const QStringList& Welcome::exitOrder() {
    static const QStringList order = {"about",         "Zavar75V3",      "Zavar90",
                                      "CalledNumberORDER", "CardTracking", "ChooseGame",
                                      "ChooseGame90",  "CustomGame",     "CustomSaved",
                                      "HelpStuff",     "PrintPattern90", "ShortCuts2",
                                      "ShowPatternLarge", "Welcome"};
    return order;
}

void Welcome::Form_Load() {
    setSizeTwips(11550, 9750);
    moveTwips(Choose75NumberZavar, 360, 1320);
    moveTwips(Choose90NumberZavarButton, 360, 1320);
    ZavarGameList << "75Zavar" << "90Zavar";
    SwitchGameButton_Click();
    centreOnScreen();
    // Ending the program during a run waits for the run to end.
    forms().gate().setQuitCommand(this, Exit, [this] { Exit_Click(); });
    // Ready before the window is shown, so it appears whole.
    background_ = startPicture("Background", size());
}

QImage Welcome::startPicture(const QString& name, QSize size) {
    return artwork::welcomePicture(services_.folder, name, size, devicePixelRatioF(), &pictureMemory_);
}

void Welcome::setStartPicture(Image* image, const QString& name) {
    image->setArtwork(QPixmap::fromImage(startPicture(name, image->size())), name);
}

void Welcome::SwitchGameButton_Click() { ChoosebingoGame(); }

void Welcome::ChoosebingoGame() {
    if (!ZavarGameList.isEmpty()) BingGameLBL = ZavarGameList.takeFirst();
    if (ZavarGameList.isEmpty()) ZavarGameList << "75Zavar" << "90Zavar";
    if (BingGameLBL == "75Zavar") {
        Choose75NumberZavar->show();
        Choose90NumberZavarButton->hide();
    } else if (BingGameLBL == "90Zavar") {
        if (Choose90NumberZavarButton->pixmap().isNull()) setStartPicture(Choose90NumberZavarButton, "Choose90");
        Choose90NumberZavarButton->show();
        Choose75NumberZavar->hide();
    }
}

void Welcome::StartZavarButton_Click() {
    if (shown(Choose75NumberZavar)) Choose75NumberZavar_Click();
    if (shown(Choose90NumberZavarButton)) Choose90NumberZavarButton_Click();
}

void Welcome::Choose75NumberZavar_Click() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.Show();
    // The card tracker exists, hidden, from the first game on.
    forms().get<CardTracking>().hide();
    board.draw.MaxCallNumLBL = "75";
    hide();
}

void Welcome::Choose90NumberZavarButton_Click() {
    forms().get<Zavar90>().Show();
    hide();
}

void Welcome::PrintZavarPatternButton_Click() {
    if (BingGameLBL == "75Zavar" || shown(Choose75NumberZavar)) forms().get<PrintPatternV5>().Show();
    if (BingGameLBL == "90Zavar" || shown(Choose90NumberZavarButton)) forms().get<PrintPattern90>().Show();
}

void Welcome::Exit_Click() {
    if (exiting_) return;
    exiting_ = true;
    for (const QString& name : exitOrder()) forms().unload(name);
    UnloadAllForms(formName());
    forms().unload(this);
}

void Welcome::UnloadAllForms(const QString& keepName) {
    for (Form* form : forms().openForms())
        if (form->formName() != keepName) forms().unload(form);
}

// The close box ends the program as the exit command does: hidden windows must never
// keep it running with nothing on screen.
void Welcome::Form_QueryUnload() { Exit_Click(); }

// Enter and Space start the chosen game, as the Start button does.
void Welcome::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: StartZavarButton_Click(); return;
    default: Form::keyPressEvent(event);
    }
}

// The first time, the window is put on the screen before its controls are shown, and
// they are shown before anything is painted, so it still appears whole. The first
// control shown wakes the accessibility layer, which looks for the desktop's session
// bus and may wait on it for as long as the rest of the start-up takes; woken by the
// window itself once it is on the screen, it no longer holds the window back.
void Welcome::setVisible(bool visible) {
    if (!visible || everShown_) {
        Form::setVisible(visible);
        return;
    }
    everShown_ = true;
    QWidgetList controls;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(this)) {
            controls << control;
            control->hide();
        }
    Form::setVisible(true);
    for (QWidget* control : controls) control->show();
}

void Welcome::paintEvent(QPaintEvent*) {
    if (background_.size() != size()) background_ = artwork::welcomeBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
