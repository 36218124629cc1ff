/*
 * Builds a window of labels and frames that lays out up to six large cards at the twip places
 * PrintPageLayout gives. At load it fills their captions, hides the cards the print options do not
 * ask for, and takes one PagePicture of what is shown. Print sends that picture, not the live
 * labels, to the printer, so Form_Load must run before Command1_Click. The cells live in five
 * column arrays reached through cellArrayIndex, so cell() is the one way to find a card's cell.
 * drawPage reads back whatever captions and colours the labels hold when it runs.
 */
#include "printing/PrintOutCardsV5.h"

#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <vector>

#include "cards/PrintPatternV5.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "printing/PrintPageLayout.h"
#include "printing/ZavarPrintOptions.h"

namespace vuvudi {

namespace {

using Layout = PrintPageLayout;

void place(QWidget* w, const TwipsRect& r) {
    Form::placeTwips(w, r.left, r.top, r.width, r.height);
}

QRectF rectOf(const TwipsRect& r) {
    return QRectF(r.left, r.top, r.width, r.height);
}

// These match the label fonts set in the constructor, so the page draws its words at the sizes the
// window shows.
const PagePicture::Font kNumberFont{"Arial", Layout::kNumberPoints, true};
const PagePicture::Font kCentreFont{"Arial", Layout::kCentrePoints, true};
const PagePicture::Font kHeaderFont{"Times New Roman", Layout::kHeaderPoints, true};
const PagePicture::Font kCaptionFont{"Arial", Layout::kCaptionPoints, true};

// The ruled grid square around a cell's middle, inside its lines: a blocked square
// never spills over a line into the next row.
QRectF gridSquareAround(int card, const QRectF& cell) {
    // Every left and right edge of the card's nine rule rectangles goes into xs, and every top and
    // bottom edge into ys.
    std::vector<double> xs, ys;
    for (const TwipsRect& r : Layout::rules(card)) {
        xs.insert(xs.end(), {double(r.left), double(r.left + r.width)});
        ys.insert(ys.end(), {double(r.top), double(r.top + r.height)});
    }
    // For each axis, around picks the nearest edge at or before the cell's middle and the nearest
    // at or after it. For example, on card 1 the cell B row 1 has its middle at 787.5, 1267.5; the
    // nearest edges are 240 and 1320 across, and 915 and 2520 down.
    const auto around = [](std::vector<double>& edges, double middle) {
        double low = -1e9, high = 1e9;
        for (double e : edges) {
            if (e <= middle) low = std::max(low, e);
            if (e >= middle) high = std::min(high, e);
        }
        // Both edges move 15 twips inward, the width of an outline pen, so the example square
        // becomes 255..1305 by 930..2505. The ±1e9 starting values stand only when no edge lies on
        // that side.
        return std::pair{low + 15, high - 15};
    };
    const auto [left, right] = around(xs, cell.center().x());
    const auto [top, bottom] = around(ys, cell.center().y());
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace

PrintOutCardsV5::PrintOutCardsV5(Services& services) : Form(services, kFormName) {
    setWindowTitle("Print Out Zavar Cards V5");
    setFixedSingleBorder();
    setAutoFillBackground(true);
    QPalette workspace = palette();
    // This is the grey workspace around the white page.
    workspace.setColor(QPalette::Window, QColor(0xab, 0xab, 0xab));
    setPalette(workspace);

    Picture1 = new PictureBox(this);
    placeTwips(Picture1, 840, 360, 13575, 22315);
    Picture1->setBackColor(Qt::white);
    Command1 = new QPushButton("Print", this);
    placeTwips(Command1, 480, 480, 1335, 615);
    Command1->setFocusPolicy(Qt::NoFocus);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The arrays are in column order B, I, N, G, O, matching "BINGO"[column] and the column
    // numbers 0..4 used by cell().
    std::array<std::array<Label*, 30>*, 5> columns = {&BNumberLg, &INumberLg, &NNumberLg, &GNumberLg,
                                                      &ONumberLg};
    for (int k = 1; k <= Layout::kCards; ++k) {
        for (QFrame*& rule : Rules[k - 1]) {
            rule = new QFrame(Picture1);
            rule->setFrameShape(QFrame::Box);
        }
        // Index 0 is the card's frame and indices 1..8 are its grid rectangles, in the order
        // rules() returns them.
        for (int i = 0; i < 9; ++i) place(Rules[k - 1][i], Layout::rules(k)[i]);
        auto* caption = new Label(Picture1, "C Number -");
        place(caption, Layout::caption(k));
        caption->setFont(vbFont("Arial", Layout::kCaptionPoints, true));
        caption->setBackColor(Qt::white);
        CardFr[k - 1] = caption;
        for (int column = 0; column < 5; ++column) {
            auto* letter = new Label(Picture1, QString(QChar("BINGO"[column])));
            place(letter, Layout::header(k, column));
            letter->setFont(vbFont("Times New Roman", Layout::kHeaderPoints, true));
            letter->setAlignment(Qt::AlignCenter);
            HeaderLetters[k - 1][column] = letter;
            for (int row = 1; row <= 5; ++row) {
                // The centre square (N, row 3) starts as "Free" in the smaller centre font; every
                // other cell starts as "?".
                const bool centre = column == 2 && row == 3;
                auto* label = new Label(Picture1, centre ? "Free" : "?");
                place(label, Layout::cell(k, column, row));
                label->setFont(vbFont("Arial", centre ? Layout::kCentrePoints : Layout::kNumberPoints, true));
                label->setAlignment(Qt::AlignCenter);
                label->setForeColor(Qt::black);
                (*columns[column])[Layout::cellArrayIndex(k, row)] = label;
            }
        }
    }
}

// The card and row become an index through cellArrayIndex. For example, card 1 row 1 is index 0
// and card 2 row 1 is index 9. Card, column and row are not range-checked.
Label* PrintOutCardsV5::cell(int card, int column, int row) const {
    const std::array<const std::array<Label*, 30>*, 5> columns = {&BNumberLg, &INumberLg, &NNumberLg,
                                                                  &GNumberLg, &ONumberLg};
    return (*columns[column])[Layout::cellArrayIndex(card, row)];
}

// The caption, header letters, nine rules and 25 cells change together, so cardShown, which reads
// only the caption, speaks for the whole card.
void PrintOutCardsV5::setCardShown(int card, bool shown) {
    CardFr[card - 1]->setVisible(shown);
    for (Label* letter : HeaderLetters[card - 1]) letter->setVisible(shown);
    for (QFrame* rule : Rules[card - 1]) rule->setVisible(shown);
    for (int column = 0; column < 5; ++column)
        for (int row = 1; row <= 5; ++row) cell(card, column, row)->setVisible(shown);
}

void PrintOutCardsV5::ShowALLCards() {
    // Only cards 2..6 are touched; neither this method nor HideCard ever changes card 1.
    for (int k = 6; k >= 2; --k) setCardShown(k, true);
}

void PrintOutCardsV5::HideCard(int card) {
    // Any other card number, including 1, is ignored.
    if (card >= 2 && card <= 6) setCardShown(card, false);
}

// The page is laid out from the design of the window at every load, so no blocked
// square of an earlier page is ever carried over.
void PrintOutCardsV5::Form_Load() {
    // This runs over all six cards, the hidden ones too.
    for (int k = 1; k <= Layout::kCards; ++k)
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row) cell(k, column, row)->setBackColor(Qt::white);
    ShowALLCards();
    // The count comes from the print options window's ticked tile. For example, 4 hides cards 5
    // and 6.
    const int cardsPerPage = forms().get<ZavarPrintOptions>().cardsPerPage();
    for (int k = cardsPerPage + 1; k <= Layout::kCards; ++k) HideCard(k);

    PrintPatternV5& generator = forms().get<PrintPatternV5>();
    // This is called once before the page is taken and again after it, so Picture2 reflects the
    // state left by the first call.
    generator.TransferTheCardsSmallToBIG();
    for (int k = 1; k <= Layout::kCards; ++k)
        CardFr[k - 1]->setCaption("C Number - " + generator.RdnLBL[k - 1]);

    // drawPage takes every rectangle from PrintPageLayout rather than from widget geometry, so the
    // small window does not clip the picture.
    setSizeTwips(3500, 3500);
    placeTwips(Picture1, 0, 0, Layout::kPageWidth, Layout::kPageHeight);
    // Waiting events run once here, as the page is taken; a print run keeps the
    // commands that could change the page from acting meanwhile.
    QCoreApplication::processEvents();
    // Command1_Click prints this picture. Changes to the labels after this point reach paper only
    // at the next load.
    Picture2 = drawPage();
    // The picture is taken while Picture1 is still shown; Picture1 is hidden only afterwards.
    Picture1->hide();
    generator.TransferTheCardsSmallToBIG();
    centreOnScreen();
}

PagePicture PrintOutCardsV5::drawPage() const {
    PagePicture page;
    const QColor ink(Qt::black);
    for (int k = 1; k <= Layout::kCards; ++k) {
        // A hidden card adds nothing to the picture.
        if (!cardShown(k)) continue;
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row) {
                const Label* label = cell(k, column, row);
                const QRectF place = rectOf(Layout::cell(k, column, row));
                // Every cell is filled, white cells included, before its words, so the number
                // draws over its own shade.
                page.addFill(place.intersected(gridSquareAround(k, place)), label->backColor());
                page.addWords(place, label->caption(), column == 2 && row == 3 ? kCentreFont : kNumberFont,
                              label->foreColor(), Qt::AlignCenter);
            }
        // Outlines come after all the fills, so the ruled lines stay on top of any shading.
        for (const TwipsRect& rule : Layout::rules(k)) page.addOutline(rectOf(rule), ink);
        for (int column = 0; column < 5; ++column)
            page.addWords(rectOf(Layout::header(k, column)), HeaderLetters[k - 1][column]->caption(),
                          kHeaderFont, ink, Qt::AlignCenter);
        // The caption's white ground is as wide as its words.
        const TwipsRect at = Layout::caption(k);
        const QString words = CardFr[k - 1]->caption();
        // Metrics of the twip-sized font give the advance directly in twips, and the extra 30
        // twips keep the last letter on white.
        const double width =
            QFontMetricsF(PagePicture::twipsFont(kCaptionFont)).horizontalAdvance(words) + 30;
        const QRectF place(at.left, at.top, width, at.height);
        // The caption band crosses the frame's top line; on card 1 it spans 120..405 and the line
        // sits at 300. Because this fill comes after the outlines, it blanks that stretch of line
        // behind the words.
        page.addFill(place, Qt::white);
        page.addWords(place, words, kCaptionFont, ink, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return page;
}

bool PrintOutCardsV5::Command1_Click() {
    // The page size is given in twips, and the callback replays Picture2 on the printer's painter.
    const Printer::Outcome outcome =
        services_.printer.printPage(QSize(Layout::kPageWidth, Layout::kPageHeight),
                                    [this](QPainter& painter) { Picture2.paint(painter); });
    // The services are taken before Unload, so the messages below do not go through the unloaded
    // window.
    Services& services = services_;
    // The window unloads whatever the outcome.
    Unload();
    switch (outcome) {
        case Printer::Outcome::Printed:
            return true;
        case Printer::Outcome::NoPrinter:
            services.messages.show(
                "No printer is set up as the default printer, so the page was not printed and printing "
                "stops here.\r\nThe cards made so far are kept.",
                kTitle);
            return false;
        case Printer::Outcome::Failed:
            // Failed falls through to the message after the switch.
            break;
    }
    services.messages.show(
        "The printer did not take the page, so printing stops here.\r\nCheck the printer and start printing "
        "again; the cards made so far are kept.",
        kTitle);
    return false;
}

}  // namespace vuvudi
