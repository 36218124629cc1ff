/*
 * The card generator window. The constructor builds a game list, title banners, action buttons and
 * six preview card frames, whose labels are filed into shared per-column arrays by
 * previewLabelIndex. Form_Load sizes the window, makes sure the card folder exists, loads the
 * card-number register, fills the list and starts and records a first page of six. A page is
 * started by GenerateCardButton_Click through generator_: a refusal marks the previews as unstored
 * and warns, while an accepted page fills the previews and card numbers. Command2_Click then
 * writes the page's files. The register is saved on Exit and on a frame close. Deleting all cards
 * goes through the warning forms, which call back into DeleteAllGeneratedCards.
 */
#include "cards/PrintPatternV5.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStringList>
#include <vector>

#include "artwork/Artwork.h"
#include "artwork/CardArt.h"
#include "artwork/WindowArt.h"
#include "cards/DeleteGenCardWarning.h"
#include "cards/MaxNumExceedWarn.h"
#include "cards/PreviewCardLayout.h"
#include "custom/CustomGame.h"
#include "patterns/PatternCatalogue.h"
#include "platform/TextFiles.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "printing/ZavarPrintOptions.h"

namespace vuvudi {

namespace {

// A frame's top-left corner in twips.
struct Place {
    int left, top;
};

// Where the frames stand for each number of cards per page; the six-card places
// are also the design places.
const std::array<std::vector<Place>, 6> kFramePlaces = {{
    {{7320, 3240}},
    {{4920, 2760}, {9360, 2760}},
    {{3840, 1800}, {7320, 1800}, {10800, 1800}},
    {{5040, 1800}, {9120, 1800}, {5040, 5160}, {9120, 5160}},
    {{3960, 1080}, {7320, 1080}, {10680, 1080}, {5400, 4440}, {9240, 4440}},
    {{3960, 1080}, {7320, 1080}, {10680, 1080}, {3960, 4440}, {7320, 4440}, {10680, 4440}},
}};

// Twip offsets inside a frame. Header letters start at kColumnLeft, cells 120 further right at
// kCellLeft, and the five number rows are 480 apart.
constexpr int kColumnLeft[5] = {120, 720, 1320, 1920, 2520};
constexpr int kCellLeft[5] = {240, 840, 1440, 2040, 2640};
constexpr int kRowTop[5] = {840, 1320, 1800, 2280, 2760};

}  // namespace

// Used to show the register's path in messages.
QString PrintPatternV5::nativePath(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

// generator_ shares the services' folder and random source.
PrintPatternV5::PrintPatternV5(Services& services)
    : Form(services, kFormName), generator_(services.folder, services.random) {
    setWindowTitle("Card Generator  - Card Printer - 75 Number Version");
    setFixedSingleBorder();

    GameList = new ListBox(this);
    placeTwips(GameList, 120, 1080, 3015, 2340);
    GameList->setFont(vbFont("Arial", 12, true));
    // Long names wrap onto a second line: shown whole, and no scroll bar hides the last entry.
    GameList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GameList->setTextElideMode(Qt::ElideNone);
    GameList->setWordWrap(true);
    GameList->setResizeMode(QListView::Adjust);

    // All title banners share one place and start hidden. Art is assigned by each catalogue row's
    // banner index, so a later row with the same index replaces an earlier one's art.
    for (Image*& title : PatternLabel) {
        title = new Image(this);
        placeTwips(title, 200, 120, 2865, 780);
        title->hide();
    }
    for (const BuiltInPattern& row : PatternCatalogue::all()) {
        Image* title = PatternLabel[row.banner];
        const std::string_view words = row.bannerWords;
        title->setArtwork(QPixmap::fromImage(artwork::gameTitleBanner(
                              QString::fromUtf8(words.data(), words.size()), title->size())),
                          "GameTitle" + QString::number(row.banner));
    }
    // The custom name banner and its label occupy the same place as the pattern titles.
    CustomLBLBack = new Image(this);
    placeTwips(CustomLBLBack, 200, 120, 2865, 780);
    CustomLBLBack->setArtwork(QPixmap::fromImage(artwork::customNameBanner(CustomLBLBack->size())),
                              "CustomNameBack");
    NameGameLabel = new Label(this, "Game Name");
    placeTwips(NameGameLabel, 200, 120, 2895, 735);
    NameGameLabel->setFont(vbFont("Arial", 14.25, true));
    NameGameLabel->setForeColor(Qt::black);
    NameGameLabel->setAlignment(Qt::AlignCenter);
    NameGameLabel->setWordWrap(true);

    // Buttons are placed by left, top, width and height in twips, one every 960 twips down the
    // left side.
    CustomPatternButton = makeButton(this, 360, 3720, 2565, 810, "Make A Custom Pattern",
                                     artwork::palette::kRoyal, "CustomPattern");
    GenerateCardButton2 = makeButton(this, 360, 4680, 2565, 810, "Generate Zavar Cards",
                                     artwork::palette::kGreen, "GenerateCards");
    PrintOutCardButton = makeButton(this, 360, 5640, 2565, 810, "Print Out Zavar Cards",
                                    artwork::palette::kRoyal, "PrintCards");
    DeleteGenCardsButton = makeButton(this, 360, 6600, 2565, 810, "DELETE ALL Generated Cards",
                                      artwork::palette::kRed, "DeleteCards");
    ExitButton = new Image(this);
    placeTwips(ExitButton, 1080, 7560, 1035, 885);
    ExitButton->setArtwork(QPixmap::fromImage(artwork::exitCross(ExitButton->size())), "ExitCross");
    ExitButton->setCursor(Qt::PointingHandCursor);

    buildPreviewCards();

    connect(GameList, &ListBox::clickedItem, this, &PrintPatternV5::GameList_Click);
    // The game already selected may not be the one on show (the chooser hands games over).
    connect(GameList, &ListBox::selectedItemClicked, this, &PrintPatternV5::GameList_Click);
    connect(CustomPatternButton, &Image::clicked, this, &PrintPatternV5::CustomPatternButton_Click);
    connect(GenerateCardButton2, &Image::clicked, this, &PrintPatternV5::GenerateCardButton2_Click);
    connect(PrintOutCardButton, &Image::clicked, this, &PrintPatternV5::PrintOutCardButton_Click);
    connect(DeleteGenCardsButton, &Image::clicked, this, &PrintPatternV5::DeleteGenCardsButton_Click);
    connect(ExitButton, &Image::clicked, this, &PrintPatternV5::ExitButton_Click);
}

// The frames stand at the six-card places. Each label goes into its column's array at
// previewLabelIndex. For example, card 2's B header goes to C1NumLBLB[11]. Card 3's N cell in row
// 4 goes to C1NumLBLN[13]: the odd card's N header is 10*(3-1)/2 = 10, and the step for row 4 is
// 3.
void PrintPatternV5::buildPreviewCards() {
    for (int k = 1; k <= 6; ++k) {
        auto* frame = new CardFrame(this, QString("Card %1").arg(k));
        const Place place = kFramePlaces[5][k - 1];
        placeTwips(frame, place.left, place.top, 3255, 3255);
        CardFr[k - 1] = frame;
        for (int column = 0; column < 5; ++column) {
            auto* header = new Label(frame, QString(QChar("BINGO"[column])));
            placeTwips(header, kColumnLeft[column], 360, 495, column == 0 ? 375 : 495);
            header->setFont(vbFont("Times New Roman", 15.75, true));
            header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            header->setForeColor(Qt::black);
            // For column 2 this picks C1NumLBLO, but the N branches below never use it.
            auto& array = column == 0   ? C1NumLBLB
                          : column == 1 ? C1NumLBLI
                          : column == 3 ? C1NumLBLG
                                        : C1NumLBLO;
            if (column == 2)
                C1NumLBLN[previewLabelIndex(k, column, 0)] = header;
            else
                array[previewLabelIndex(k, column, 0)] = header;
            for (int row = 1; row <= 5; ++row) {
                const bool centre = column == 2 && row == 3;
                // The centre cell gets the free text and goes to CardFree, since previewLabelIndex
                // gives -1 there.
                auto* cell = new Label(frame, centre ? kFreeText : "?");
                placeTwips(cell, kCellLeft[column], kRowTop[row - 1], 375, 375);
                cell->setFont(vbFont("Times New Roman", centre ? 9.75 : 18, true));
                cell->setAlignment(Qt::AlignCenter);
                cell->setBackColor(Qt::white);
                cell->setForeColor(Qt::black);
                if (centre)
                    CardFree[k - 1] = cell;
                else if (column == 2)
                    C1NumLBLN[previewLabelIndex(k, column, row)] = cell;
                else
                    array[previewLabelIndex(k, column, row)] = cell;
            }
        }
    }
    // Every card-number text starts as "Label1". A started page overwrites its stored numbers, and
    // markUnstoredCards clears the rest.
    RdnLBL.fill(QStringLiteral("Label1"));
}

// card must be 1..6. The centre cell comes from CardFree, because it has no place in the N array.
Label* PrintPatternV5::previewCell(int card, int column, int row) const {
    if (column == 2 && row == 3) return CardFree[card - 1];
    const int index = previewLabelIndex(card, column, row);
    switch (column) {
        case 0:
            return C1NumLBLB[index];
        case 1:
            return C1NumLBLI[index];
        case 2:
            return C1NumLBLN[index];
        case 3:
            return C1NumLBLG[index];
        default:
            return C1NumLBLO[index];
    }
}

void PrintPatternV5::Form_Load() {
    setSizeTwips(14760, 9060);
    // The folder is created after the message, so a first run continues with an empty folder.
    if (!generator_.folderExists()) {
        services_.messages.show("invalid will create now", kTitle);
        generator_.createFolder();
    }
    // The stored-file count is refreshed before the first page is started, so its limit test sees
    // the folder as it is now.
    generator_.refreshFileCount();
    LoadGeneratedCardNumbers();

    CardsPerPage = 6;
    ShowRightNumberOFCards();

    // Every title is hidden and moved back, then only the first pattern's title is shown.
    for (Image* title : PatternLabel) {
        title->hide();
        moveTwips(title, 200, 120);
    }
    PatternLabel[0]->show();
    CustomLBLBack->hide();
    NameGameLabel->hide();
    moveTwips(CustomLBLBack, 200, 120);
    moveTwips(NameGameLabel, 200, 120);

    {
        // Blocking signals keeps clearing and refilling the list from firing GameList_Click.
        const QSignalBlocker block(GameList);
        GameList->clear();
        for (const BuiltInPattern& row : PatternCatalogue::all())
            GameList->addItemText(QString::fromUtf8(row.gameName.data(), row.gameName.size()));
        // The saved custom patterns, one a line; a missing list adds none.
        const auto saved = WholeFileReader::read(services_.folder.path("\\CustomGames\\GameList.txt"),
                                                 WholeFileReader::LastPiece::Drop);
        if (saved)
            for (const std::string& name : *saved) GameList->addItemText(QString::fromStdString(name));
        GameList->setCurrentRow(-1);
    }

    // The first page is started before the list index is set. Its files are written only when the
    // page was not refused.
    const bool paged = GenerateCardButton_Click();
    GameList->setListIndex(0);
    if (paged) Command2_Click();
    centreOnScreen();
}

// Closing by the frame: the register is written as by every close.
void PrintPatternV5::Form_QueryUnload() {
    SaveGeneratedCardNumbers();
}

// Changing the count lays the frames out again and starts and records a new page.
void PrintPatternV5::chooseCardsPerPage(int count) {
    CardsPerPage = count;
    ShowRightNumberOFCards();
    Command1_Click();
}

// CardsPerPage must be 1..6. With 4, the 2-by-2 places are used and frames 5 and 6 are hidden.
void PrintPatternV5::ShowRightNumberOFCards() {
    const auto& places = kFramePlaces[CardsPerPage - 1];
    for (int i = 0; i < 6; ++i) {
        if (i < static_cast<int>(places.size())) {
            moveTwips(CardFr[i], places[i].left, places[i].top);
            CardFr[i]->show();
        } else {
            CardFr[i]->hide();
        }
    }
}

// The custom pattern editor belongs to a later part of the program; until it is
// there the button leaves the generator as it is.
// Opens the custom pattern editor in place of the card generator.
void PrintPatternV5::CustomPatternButton_Click() {
    forms().get<CustomGame>().Show();
    Unload();
}

// Only the warning opens here; its Yes button does the deleting.
void PrintPatternV5::DeleteGenCardsButton_Click() {
    forms().get<DeleteGenCardWarning>().Show();
}

void PrintPatternV5::PrintOutCardButton_Click() {
    forms().get<ZavarPrintOptions>().Show();
}

void PrintPatternV5::ExitButton_Click() {
    // Exit writes the register itself, just as a frame close does through Form_QueryUnload.
    SaveGeneratedCardNumbers();
    Unload();
}

// The count of stored files is kept by every page, so the new-page command tests the
// same limit as every other way to a page.
void PrintPatternV5::GenerateCardButton2_Click() {
    Command1_Click();
}

// The page is written only when it was started.
void PrintPatternV5::Command1_Click() {
    if (GenerateCardButton_Click()) Command2_Click();
}

// Returns true only for a started page. LimitReached shows the warning whose OK deletes all
// generated cards.
bool PrintPatternV5::GenerateCardButton_Click() {
    switch (generator_.startPage(CardsPerPage)) {
        case CardGenerator::PageRefusal::LimitReached:
            markUnstoredCards();
            forms().get<MaxNumExceedWarn>().Show();
            return false;
        case CardGenerator::PageRefusal::RegisterFull: {
            markUnstoredCards();
            const CardNumberRegistry& issued = generator_.registry();
            // For example, with room for 3 and 6 cards a page, the message says room for 3 more,
            // fewer than the 6. A negative room is shown as 0.
            services_.messages.show(
                QString(generator_.pagePrinted() ? "The cards on show have been printed.\r\n" : "") +
                QString("The register of card numbers holds %1 numbers and has room for %2 more, fewer "
                        "than the %3 this page needs, so no new card can be numbered.\r\n"
                        "Delete all generated cards to start a new register.")
                    .arg(issued.size())
                    .arg(std::max(0, issued.room()))
                    .arg(CardsPerPage),
                kTitle);
            return false;
        }
        case CardGenerator::PageRefusal::None:
            break;
    }
    // The previews are filled first, then each stored card's number is copied into RdnLBL, then
    // the numbers beyond the stored count are cleared before the frame captions are written.
    showPage();
    CheckGameName();
    const auto& numbers = generator_.pageNumbers();
    for (size_t i = 0; i < numbers.size(); ++i) RdnLBL[i] = QString::fromStdString(numbers[i]);
    markUnstoredCards();
    CheckNumberOFCards();
    return true;
}

// A card of the preview without a stored card of the page on show has no number, and
// its frame says so: a refused page, or a card that could not be stored, never looks
// like a card that can be printed.
void PrintPatternV5::markUnstoredCards() {
    const int stored = static_cast<int>(generator_.pageNumbers().size());
    for (int i = stored; i < kPreviewCards; ++i) {
        RdnLBL[i].clear();
        if (i < CardsPerPage) CardFr[i]->setCaption(QString("Card %1 - Not stored").arg(i + 1));
    }
}

// All six previews are filled whatever CardsPerPage is, so cards() must hold six cards. The centre
// is skipped to keep its free label.
void PrintPatternV5::showPage() {
    const auto& cards = generator_.cards();
    for (int k = 1; k <= 6; ++k)
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row)
                if (!(column == 2 && row == 3))
                    previewCell(k, column, row)
                        ->setCaption(QString::fromStdString(cards[k - 1][cellIndex(column, row - 1)]));
}

void PrintPatternV5::CheckNumberOFCards() {
    // Only the frames on show are captioned.
    for (int i = 0; i < CardsPerPage; ++i)
        CardFr[i]->setCaption(QString("Card %1 - Num: ").arg(i + 1) + RdnLBL[i]);
}

void PrintPatternV5::Command2_Click() {
    RecordCardsAsNewTextfile();
}

// Two problems can each raise a message: a failed card file and an unsaved register. For example,
// with written 2, the message says card 3 and those after it were not stored.
void PrintPatternV5::RecordCardsAsNewTextfile() {
    const CardGenerator::Recording recording = generator_.recordPage();
    if (recording.failure) {
        // The page stops here: the cards left without a file lose their numbers.
        markUnstoredCards();
        services_.messages.show(
            QString("Error Number: %1\r\nError Description: %2\r\nCard %3 and the cards after it "
                    "were not stored and have no number.")
                .arg(recording.failure->number)
                .arg(QString::fromStdString(recording.failure->description))
                .arg(recording.written + 1),
            kTitle);
    }
    if (!recording.registerSaved)
        services_.messages.show("The register of card numbers could not be saved:\r\n" +
                                    nativePath(generator_.registerFile()) +
                                    "\r\nThe stored cards keep their numbers: a number whose card "
                                    "file exists is never issued again.",
                                kTitle);
}

void PrintPatternV5::LoadGeneratedCardNumbers() {
    // Only an unreadable register is reported; any other load result stays silent.
    if (generator_.LoadGeneratedCardNumbers() == CardNumberRegistry::LoadResult::Unreadable)
        services_.messages.show("The register of card numbers could not be read:\r\n" +
                                    nativePath(generator_.registerFile()) +
                                    "\r\nNew cards still never take the number of a stored card.",
                                kTitle);
}

void PrintPatternV5::SaveGeneratedCardNumbers() {
    if (!generator_.SaveGeneratedCardNumbers())
        services_.messages.show(
            "The register of card numbers could not be saved:\r\n" + nativePath(generator_.registerFile()),
            kTitle);
}

void PrintPatternV5::DeleteAllGeneratedCards() {
    // A report appears only when a file could not be deleted or the register was not saved. A new
    // page is then started, and it can be refused again.
    const CardGenerator::Deletion deletion = generator_.DeleteAllGeneratedCards();
    if (deletion.failed > 0 || !deletion.registerSaved)
        services_.messages.show(deletionReport(deletion), kTitle);
    GenerateCardButton2_Click();
}

// Joins the report lines with CRLF. For example, failed 3 gives "3 generated card files could not
// be deleted.", followed by the first failure's number and description when one is known.
QString PrintPatternV5::deletionReport(const CardGenerator::Deletion& deletion) const {
    QStringList lines;
    if (deletion.failed > 0) {
        lines << (deletion.failed == 1
                      ? QString("1 generated card file could not be deleted.")
                      : QString("%1 generated card files could not be deleted.").arg(deletion.failed));
        if (deletion.firstFailure)
            lines << QString("Error Number: %1").arg(deletion.firstFailure->number)
                  << "Error Description: " + QString::fromStdString(deletion.firstFailure->description);
        lines << "Their card numbers stay in the register, so they are not issued again.";
    }
    if (!deletion.registerSaved)
        lines << "The register of card numbers could not be saved:" << nativePath(generator_.registerFile());
    return lines.join("\r\n");
}

void PrintPatternV5::paintEvent(QPaintEvent*) {
    // The background is rebuilt only when the window's size differs from the cached image.
    if (background_.size() != size()) background_ = artwork::cardGeneratorBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
