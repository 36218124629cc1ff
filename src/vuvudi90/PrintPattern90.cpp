#include "vuvudi90/PrintPattern90.h"

#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/Board90Art.h"
#include "artwork/WindowArt.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Services.h"
#include "vuvudi90/CardSheets90.h"

namespace vuvudi {

namespace {
namespace pal = artwork::palette;
constexpr double kSheetLeft = 3120, kSheetTop = 840, kSheetWidth = 11445, kSheetHeight = 6960;
}  // namespace

PrintPattern90::PrintPattern90(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();
    GenerateCardButton = makeButton(this, 240, 4920, 2565, 810, "Generate Zavar Cards", pal::kGreen);
    PrintOutCardButton = makeButton(this, 240, 6120, 2565, 810, "Print Out Zavar Cards", pal::kRoyal);
    ExitButton = makeImage(
        this, 960, 7320, 1035, 885, "ExitCross", [](QSize s) { return artwork::exitCross(s); },
        Qt::PointingHandCursor);
    const auto& sheets = CardSheets90::all();
    for (int k = 0; k < CardSheets90::kSheets; ++k)
        Zavar90Card[k] =
            makeImage(this, kSheetLeft, kSheetTop, kSheetWidth, kSheetHeight, QString("Sheet%1").arg(k),
                      [&](QSize s) { return artwork::cardSheet90(sheets[k], s); });
    connect(GenerateCardButton, &Image::clicked, this, &PrintPattern90::GenerateCardButton_Click);
    connect(PrintOutCardButton, &Image::clicked, this, &PrintPattern90::PrintOutCardButton_Click);
    connect(ExitButton, &Image::clicked, this, &PrintPattern90::ExitButton_Click);
}

void PrintPattern90::Form_Load() {
    setSizeTwips(14910, 8385);
    deck.load(services_.random);
    for (Image* sheet : Zavar90Card) {
        sheet->hide();
        moveTwips(sheet, kSheetLeft, kSheetTop);
    }
    loadBackground();
    centreOnScreen();
}

// A missing or unreadable background leaves the plain window colour.
void PrintPattern90::loadBackground() {
    background_ = QPixmap();
    backgroundPath_.clear();
    const auto file = services_.folder.path(kBackground);
    if (!file.empty() && background_.load(QString::fromStdString(file.string())))
        backgroundPath_ = QString::fromStdString(file.string());
    update();
}

void PrintPattern90::PickACard() {
    deck.PickACard(services_.random);
    CheckCardNumber();
}

void PrintPattern90::CheckCardNumber() {
    const int shownSheet = deck.sheetShown();
    for (int k = 0; k < CardSheets90::kSheets; ++k) Zavar90Card[k]->setVisible(k == shownSheet);
}

// The page is the window's own picture in its print layout: the sheet dealt last at
// the top left on the plain background, no buttons, at its size on screen. Whatever
// happens the window returns to its normal layout; a missing printer and a printer that
// refuses the page are told apart.
void PrintPattern90::PrintOutCardButton_Click() {
    background_ = QPixmap();
    backgroundPath_.clear();
    GenerateCardButton->hide();
    PrintOutCardButton->hide();
    ExitButton->hide();
    for (Image* sheet : Zavar90Card) moveTwips(sheet, 0, 0);
    const QPoint place = pos();
    setSizeTwips(kSheetWidth + 300, kSheetHeight + 30);
    move(place);
    const QImage page = grab().toImage();
    const Printer::Outcome outcome = services_.printer.printPicture(page, QPoint(0, 0));
    for (Image* sheet : Zavar90Card) moveTwips(sheet, kSheetLeft, kSheetTop);
    setSizeTwips(14910, 8385);
    move(place);
    GenerateCardButton->show();
    PrintOutCardButton->show();
    ExitButton->show();
    loadBackground();
    if (outcome == Printer::Outcome::NoPrinter) services_.messages.show(kNoPrinter, kMessageTitle);
    if (outcome == Printer::Outcome::Failed) services_.messages.show(kPrintFailed, kMessageTitle);
}

void PrintPattern90::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    // At its own size, as a window's picture is: its sheet place then lies under the sheet.
    if (!background_.isNull()) p.drawPixmap(0, 0, background_);
}

}  // namespace vuvudi
