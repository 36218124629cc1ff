/*
 * Runs the print options window in three steps: cards per page, number of pages and shade. Each
 * click writes straight into the card generator window (PrintPatternV5) or calls its handlers, and
 * load reads its PrintCopiesTXT, GreyChoose and CardsPerPage back. The cards-per-page choice lives
 * in toggle pairs and is read back by cardsPerPage, which PrintOutCardsV5 also reads. Start
 * Printing checks the limit, earlier printing and the default printer. It then loops print,
 * generate and store once per page while holding the RunGate.
 */
#include "printing/ZavarPrintOptions.h"

#include <QPainter>
#include <cmath>

#include "artwork/Artwork.h"
#include "cards/MaxNumExceedWarn.h"
#include "cards/PrintPatternV5.h"
#include "platform/Val.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "printing/PrintOptionsArt.h"
#include "printing/PrintShading.h"

namespace vuvudi {

namespace {

// These are the left edges, in twips inside Choice1Banner, of the six cards-per-page tiles.
constexpr int kTileLeft[6] = {720, 2400, 3960, 5520, 7200, 8880};

// Every swatch sits at top 1320 in the Step 3 panel and shows the given colour.
Label* swatch(QWidget* parent, double left, double width, std::uint32_t colour) {
    auto* label = new Label(parent);
    Form::placeTwips(label, left, 1320, width, 375);
    label->setBackColor(vbColor(colour));
    label->setFrameShape(QFrame::Box);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

ZavarPrintOptions::ZavarPrintOptions(Services& services) : Form(services, kFormName) {
    setWindowTitle("Choose Your Zavar Card Options");
    setFixedSingleBorder(true);

    Image1 = makeImage(this, 2040, 120, 7935, 915, "ZavarPrintOptions",
                       [](QSize s) { return artwork::banner("Zavar Print Options", s); });

    Choice1Banner = makePanel(this, 480, 1200, 10910, 1860);
    Choice1Banner->setArtwork(QPixmap::fromImage(artwork::printStepPanel(
                                  Choice1Banner->size(), {"Step 1: How many bingo cards per page?"}, 44)),
                              "Choice1Banner");
    for (int k = 1; k <= 6; ++k) {
        TogglePair& pair = CardChoice[k - 1];
        // Each count has an unticked and a ticked image at the same place. Only the unticked image
        // is connected to a click.
        pair.off = makeImage(
            Choice1Banner, kTileLeft[k - 1], 720, 1155, 1035, QString("CardsPerPage%1").arg(k),
            [k](QSize s) { return artwork::numberTile(k, s, false); }, Qt::PointingHandCursor);
        pair.on = makeImage(Choice1Banner, kTileLeft[k - 1], 720, 1155, 1035,
                            QString("CardsPerPage%1Ticked").arg(k),
                            [k](QSize s) { return artwork::numberTile(k, s, true); });
        connect(pair.off, &Image::clicked, this, [this, k] { chooseCardsPerPage(k); });
    }

    Choice2Banner = makePanel(this, 480, 3120, 10910, 1860);
    Choice2Banner->setArtwork(QPixmap::fromImage(artwork::printStepPanel(
                                  Choice2Banner->size(), {"Step 2: How many pages of cards to print?"}, 36)),
                              "Choice2Banner");
    for (int n = 1; n <= 20; ++n) {
        // The 20 page tiles form two rows of ten, 720 twips apart. For example, n = 13 sits at
        // left 1560, top 1200.
        const double left = 120 + 720 * ((n - 1) % 10);
        const double top = n <= 10 ? 600 : 1200;
        Card[n - 1] = makeImage(
            Choice2Banner, left, top, 705, 555, QString("PageTile%1").arg(n),
            [n](QSize s) { return artwork::numberTile(n, s, false); }, Qt::PointingHandCursor);
        connect(Card[n - 1], &Image::clicked, this, [this, n] { Card_Click(n); });
    }
    Picture1 = makePanel(Choice2Banner, 7440, 720, 3290, 1060);
    Picture1->setArtwork(QPixmap::fromImage(artwork::printStepPanel(Picture1->size(), {"Current #"}, 30)),
                         "CurrentNumber");
    PageNumberIMGPick = new Image(Picture1);
    placeTwips(PageNumberIMGPick, 1320, 480, 705, 555);
    PageNumberIMGPick->setStretch(true);

    Choice3Banner = makePanel(this, 480, 5040, 10910, 1860);
    Choice3Banner->setArtwork(
        QPixmap::fromImage(artwork::printStepPanel(
            Choice3Banner->size(),
            {"Step 3: Choose a shade for blocked squares.", "Darker is easier to see, but uses more ink."},
            72,
            {{QRectF(px(120), px(1290), px(2400), px(435)), "Choices:"},
             {QRectF(px(5520), px(1290), px(4200), px(435)), "Current color:"}})),
        "Choice3Banner");
    GreyDark = swatch(Choice3Banner, 2640, 615, kShadeDark);
    GreyMedium = swatch(Choice3Banner, 3600, 615, kShadeMedium);
    GreyLight = swatch(Choice3Banner, 4560, 615, kShadeLight);
    // GreyChoose only shows the current shade; it is not connected to any click.
    GreyChoose = swatch(Choice3Banner, 9840, 735, kShadeDark);
    GreyChoose->setCursor(Qt::ArrowCursor);

    STARTPrintingButton =
        makeButton(this, 480, 6960, 5160, 870, "Start Printing", artwork::palette::kGreen, "StartPrinting");
    GoBackButton = makeButton(this, 8160, 6960, 3240, 870, "Go Back <", artwork::palette::kRed, "GoBack");

    connect(GreyDark, &Label::clicked, this, &ZavarPrintOptions::GreyDark_Click);
    connect(GreyMedium, &Label::clicked, this, &ZavarPrintOptions::GreyMedium_Click);
    connect(GreyLight, &Label::clicked, this, &ZavarPrintOptions::GreyLight_Click);
    connect(STARTPrintingButton, &Image::clicked, this, &ZavarPrintOptions::STARTPrintingButton_Click);
    connect(GoBackButton, &Image::clicked, this, &ZavarPrintOptions::GoBackButton_Click);
}

void ZavarPrintOptions::Form_Load() {
    setSizeTwips(11865, 7890);
    PrintPatternV5& generator = forms().get<PrintPatternV5>();
    // A missing countdown picture leaves the drawn tile of the same number.
    const int pages =
        std::clamp(static_cast<int>(std::lround(Val(generator.PrintCopiesTXT.toStdString()))), 1, 20);
    // The pages value is PrintCopiesTXT rounded and clamped to 1..20. For example, "7.6" gives 8,
    // "0" gives 1 and "35" gives 20. The drawn tile is set first, and loadPicture below uses the
    // text exactly as it stands.
    PageNumberIMGPick->setArtwork(
        QPixmap::fromImage(artwork::numberTile(pages, PageNumberIMGPick->size(), false)),
        QString("PageTile%1").arg(pages));
    PageNumberIMGPick->loadPicture(
        services_.folder.path("\\AutoVuvudiNumbers75\\" + generator.PrintCopiesTXT.toStdString() + ".bmp"));
    // The swatch shows the shade the generator holds.
    GreyChoose->setBackColor(vbColor(generator.GreyChoose));
    // This ticks the generator's count. A count outside 1..6 ticks no tile, and cardsPerPage then
    // reads 6.
    showCardsPerPage(generator.CardsPerPage);
    centreOnScreen();
}

int ZavarPrintOptions::cardsPerPage() const {
    // The highest ticked count wins, and 6 is returned when none is ticked.
    for (int k = 6; k >= 1; --k)
        if (CardChoice[k - 1].isOn()) return k;
    return 6;
}

void ZavarPrintOptions::showCardsPerPage(int count) {
    for (int k = 1; k <= 6; ++k) CardChoice[k - 1].set(k == count);
}

void ZavarPrintOptions::Card_Click(int pages) {
    // Page counts outside 1..20 are ignored.
    if (pages < 1 || pages > 20) return;
    forms().get<PrintPatternV5>().PrintCopiesTXT = QString::number(pages);
    // The Current # image takes the clicked tile's own picture.
    PageNumberIMGPick->setArtwork(Card[pages - 1]->pixmap(), QString("PageTile%1").arg(pages));
}

void ZavarPrintOptions::chooseCardsPerPage(int count) {
    PrintPatternV5& generator = forms().get<PrintPatternV5>();
    switch (count) {
        case 1:
            generator.OneCard_Click();
            break;
        case 2:
            generator.TwoCard_Click();
            break;
        case 3:
            generator.ThreeCard_Click();
            break;
        case 4:
            generator.FourCard_Click();
            break;
        case 5:
            generator.FiveCard_Click();
            break;
        // Any count other than 1..5 calls SixCard_Click, but showCardsPerPage still ticks only the
        // count given.
        default:
            generator.SixCard_Click();
            break;
    }
    showCardsPerPage(count);
}

void ZavarPrintOptions::GreyDark_Click() {
    chooseShade(kShadeDark);
}
void ZavarPrintOptions::GreyMedium_Click() {
    chooseShade(kShadeMedium);
}
void ZavarPrintOptions::GreyLight_Click() {
    chooseShade(kShadeLight);
}

void ZavarPrintOptions::chooseShade(std::uint32_t shade) {
    GreyChoose->setBackColor(vbColor(shade));
    PrintPatternV5& generator = forms().get<PrintPatternV5>();
    generator.GreyChoose = shade;
    // After the shade is stored, the generator's GameList_Click is called.
    generator.GameList_Click();
}

// Each pass prints the page on show, then the generator makes the next one. The run
// ends early when a page does not reach the printer or no new page can be made and
// stored; a page left on show after it was printed is never printed again, by a later
// pass or a later run, so no card number is ever printed twice and every printed card
// is stored;
// a request to end the program ends it after the pass under way. While it runs, no
// window takes a command (see RunGate).
void ZavarPrintOptions::STARTPrintingButton_Click() {
    // The file count is refreshed first, so the limit check sees the files as they are now.
    PrintPatternV5& generator = forms().get<PrintPatternV5>();
    generator.generator().refreshFileCount();
    if (generator.generator().limitReached()) {
        forms().get<MaxNumExceedWarn>().Show();
        return;
    }
    // When cardsPerPage() finds the page already printed, nothing is printed.
    if (generator.printedAlready(cardsPerPage())) return;
    // The printer is checked before any pass, so a run without one leaves the generator untouched.
    if (!services_.printer.hasDefaultPrinter()) {
        services_.messages.show(
            "No printer is set up as the default printer, so nothing was printed.\r\n"
            "Set up a printer as the default printer and start printing again.",
            kTitle);
        return;
    }
    // The pass count is the rounded PrintCopiesTXT and is not clamped here. For example, "3" gives
    // three passes, and 0 or less gives none.
    const int passes = static_cast<int>(std::lround(Val(generator.PrintCopiesTXT.toStdString())));
    RunGate& gate = forms().gate();
    // The run holds the gate for the whole loop and lets it go when this function returns, early
    // returns included.
    const RunGate::Run run(gate);
    // A quit request is checked only between passes.
    for (int pass = 1; pass <= passes && !gate.quitRequested(); ++pass) {
        if (!generator.PRINTCARDSNOW()) break;
        if (!generator.GenerateCardButton_Click()) break;
        generator.Command2_Click();
        // A card that could not be stored was told of already; the next page would be refused.
        if (static_cast<int>(generator.generator().pageNumbers().size()) < generator.CardsPerPage) break;
    }
    // The count is refreshed again however the loop ended.
    generator.generator().refreshFileCount();
}

void ZavarPrintOptions::GoBackButton_Click() {
    Unload();
}

void ZavarPrintOptions::paintEvent(QPaintEvent*) {
    // The background is redrawn only when the window's size changes.
    if (background_.size() != size()) background_ = artwork::printOptionsBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
