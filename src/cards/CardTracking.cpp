/*
 * Builds the card tracker window and moves the state of `card` onto its controls. The controls are
 * made once in buildControls and placed in twips on a TrackerFrame; each operation that changes
 * `card` then calls showCard, which rewrites the cells, overlays, banners and caption from it. The
 * two checks read the 75-number board through readBoard and the typed card through
 * readTrackerCard, hand both to checkCard or olderCheck, show the card and report any message.
 * Other windows reach `card` through the preparation and pattern operations, which read the
 * board's preview cells or called list as they need.
 */
#include "cards/CardTracking.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "artwork/TrackerArt.h"
#include "artwork/WindowArt.h"
#include "cards/OverlayLine.h"
#include "cards/TrackerFrame.h"
#include "patterns/PatternCatalogue.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A cell colour; the high bit names a colour of the system's scheme.
QColor cellColour(std::uint32_t value, const QPalette& scheme) {
    // Any other value goes to vbColor unchanged.
    if (value == cellcolour::kButtonText) return scheme.color(QPalette::ButtonText);
    return vbColor(value);
}

struct OverlayPlace {
    QPointF from, to;
};

// Where each overlay runs on the frame, in twips, by overlay index.
const std::array<OverlayPlace, overlay::kCount>& overlayPlaces() {
    // Built once, on the first call. Indices 0 to 4 are the verticals, 1320 twips apart; 5 to 9
    // are the horizontals; 10 runs top-left to bottom-right and 11 runs bottom-left to top-right.
    static const std::array<OverlayPlace, overlay::kCount> places = {{
        {{840, 1080}, {840, 6600}},
        {{2160, 1080}, {2160, 6600}},
        {{3480, 1080}, {3480, 6600}},
        {{4800, 1080}, {4800, 6600}},
        {{6120, 1080}, {6120, 6600}},
        {{0, 1680}, {6840, 1680}},
        {{0, 2760}, {6840, 2760}},
        {{0, 3840}, {6840, 3840}},
        {{0, 4920}, {6840, 4920}},
        {{120, 6000}, {6960, 6000}},
        {{120, 1080}, {6720, 6600}},
        {{120, 6600}, {6720, 1080}},
    }};
    return places;
}

}  // namespace

CardTracking::CardTracking(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();
    // The controls must exist before showCard, which writes into every one of them.
    buildControls();
    showCard();
}

void CardTracking::buildControls() {
    setSizeTwips(12600, 8445);
    CardDemo = new TrackerFrame(this, qs(std::string(TrackerCard::kDesignFrameCaption)));
    placeTwips(CardDemo, 4080, 240, 6855, 6735);

    const std::array<double, 5> headerLeft = {280, 1600, 2920, 4240, 5620};
    for (int c = 0; c < 5; ++c) {
        auto* header = new Label(CardDemo, QString(kLetters[c]));
        // The last header is narrower, 855 twips against 975.
        placeTwips(header, headerLeft[c], 360, c == 4 ? 855 : 975, 735);
        header->setFont(vbFont("Times New Roman", 36, true));
        header->setAlignment(Qt::AlignCenter);
        headers[c] = header;
    }
    for (int i = 0; i < kCells; ++i) {
        auto* cell = new Label(CardDemo);
        // Cells sit on a 1320 by 1080 twip grid; for example, column 2, row 3 has its left at 240
        // + 2640 = 2880 and its top at 1200 + 3240 = 4440.
        placeTwips(cell, 240 + 1320 * cellColumn(i), 1200 + 1080 * cellRow(i), 1095, 975);
        const bool centre = i == kFreeCell;
        // The free centre takes a smaller, left-aligned font and the name Card1Free; the other
        // cells of a column share one name made from its letter.
        cell->setFont(vbFont("Times New Roman", centre ? 26.25 : 48, true));
        cell->setAlignment(centre ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        cell->setObjectName(centre ? QStringLiteral("Card1Free")
                                   : QStringLiteral("C1NumLBL%1").arg(kLetters[cellColumn(i)]));
        cells[i] = cell;
    }
    for (int k = 0; k < overlay::kCount; ++k) {
        const OverlayPlace& place = overlayPlaces()[k];
        lines[k] = new OverlayLine(CardDemo, place.from, place.to, vbColor(0x00FFFF), 6);
        lines[k]->setObjectName(qs(overlay::name(k)));
    }

    CardNumberTXT = new TextBox(this);
    placeTwips(CardNumberTXT, 120, 5760, 2295, 525);
    CardNumberTXT->setFont(vbFont("Times New Roman", 21.75, true));
    CardNumberTXT->setAlignment(Qt::AlignCenter);
    // The filter lets eventFilter drop spaces before they reach the box.
    CardNumberTXT->installEventFilter(this);
    connect(CardNumberTXT, &QLineEdit::textChanged, this, &CardTracking::CardNumberTXT_Change);
    // Enter in the box checks the card, as the Check Card button does.
    connect(CardNumberTXT, &QLineEdit::returnPressed, this, &CardTracking::CheckCardButton_Click);

    CheckCardButton =
        makeImage(this, 120, 6360, 2310, 960, "CheckCard", artwork::checkCardButton, Qt::PointingHandCursor);
    connect(CheckCardButton, &Image::clicked, this, &CardTracking::CheckCardButton_Click);
    ExitButton = makeImage(this, 720, 7440, 1035, 885, "Exit", artwork::exitCross, Qt::PointingHandCursor);
    connect(ExitButton, &Image::clicked, this, &CardTracking::ExitButton_Click);
    Winner = makeImage(this, 3360, 7080, 8145, 1290, "Winner", artwork::winnerBanner);
    NotAGoodZavar = makeImage(this, 3360, 7080, 8145, 1290, "NotAGoodZavar", artwork::notAGoodZavarBanner);

    Command1 = new QPushButton("Check Card Number", this);
    placeTwips(Command1, 5520, 9120, 975, 855);
    Command1->setFocusPolicy(Qt::StrongFocus);
    // Filtered so that Enter on the button runs the older check.
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &CardTracking::Command1_Click);

    // The number box first, then the older check; nothing else takes the focus.
    CardNumberTXT->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(CardNumberTXT, Command1);
}

// ---- Load, number box, exit -----------------------------------------------------------------

void CardTracking::Form_Load() {
    centreOnScreen();
    // The board is read when the window loads, so the card starts from the called list and the
    // previews of that moment.
    const BoardView board = readBoard();
    card.Form_Load(board.calledList, board.previewCells());
    showCard();
}

bool CardTracking::CardNumberTXT_KeyPress(QChar character) {
    return character != QLatin1Char(' ');
}

void CardTracking::CardNumberTXT_Change() {
    const QString text = CardNumberTXT->text();
    // Typed spaces are filtered, but pasted text can still carry them; they are stripped here.
    if (!text.contains(QLatin1Char(' '))) return;
    QString bare = text;
    bare.remove(QLatin1Char(' '));
    // Signals are blocked so that setting the text does not call this slot again.
    const QSignalBlocker quiet(CardNumberTXT);
    CardNumberTXT->setText(bare);
    CardNumberTXT->setCursorPosition(bare.size());
}

void CardTracking::ExitButton_Click() {
    Unload();
}

bool CardTracking::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only keys that produce text are tested, so arrows and the like pass; returning true
        // discards the key.
        if (watched == CardNumberTXT && !key->text().isEmpty() &&
            !CardNumberTXT_KeyPress(key->text().front()))
            return true;
        if (watched == Command1 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            Command1_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void CardTracking::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Each showing selects the box's text, so a newly typed number replaces the last one.
    CardNumberTXT->setFocus();
    CardNumberTXT->selectAll();
}

void CardTracking::paintEvent(QPaintEvent*) {
    // The background image is rebuilt only when the window's size changes.
    if (background_.size() != size()) background_ = artwork::trackerBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

// ---- The checks -------------------------------------------------------------------------------

void CardTracking::CheckCardButton_Click() {
    // The board is read afresh on each check, so a number called since the last check counts.
    const BoardView board = readBoard();
    const CheckOutcome outcome =
        checkCard(card, board, readTrackerCard(services_.folder, CardNumberTXT->text().toStdString()));
    // The card is shown before any message, so the result is already on the window.
    showCard();
    if (!outcome.loaded) showMessage(outcome.message);
    // The next number typed replaces this one.
    CardNumberTXT->selectAll();
}

void CardTracking::Command1_Click() {
    const BoardView board = readBoard();
    const std::string typed = CardNumberTXT->text().toStdString();
    const OlderCheckOutcome outcome =
        olderCheck(card, windowTitle().toStdString(), typed, board, readTrackerCard(services_.folder, typed));
    showCard();
    if (!outcome.loaded) showMessage(outcome.message);
}

void CardTracking::showMessage(const std::string& text) {
    services_.messages.show(qs(text), kMessageTitle);
}

BoardView CardTracking::readBoard() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    BoardView view;
    view.gameKey = board.GameChosenTXT.toStdString();
    view.calledList = board.draw.CalledList();
    for (int i = 0; i < kCells; ++i) {
        // A cell joins each set when its red square on the board is shown.
        if (shown(board.RedSquare[i])) view.redSquare.insert(i);
        if (shown(board.RedSquare2[i])) view.redSquare2.insert(i);
    }
    return view;
}

// ---- Preparations ------------------------------------------------------------------------------

void CardTracking::prepareForGame(const QString& gameKey) {
    card.prepareFor(gameKey.toStdString(), readBoard().previewCells());
    showCard();
}

void CardTracking::followGame(const QString& gameKey) {
    // An unknown key leaves the caption and the pattern size alone, but the cells are still
    // prepared.
    if (const BuiltInPattern* row = PatternCatalogue::byKey(gameKey.toStdString())) {
        setWindowTitle(qs(PatternCatalogue::trackerCaption(*row)));
        if (row->hasPatternSize()) card.NumCountTXT = row->patternSize;
    }
    prepareForGame(gameKey);
}

void CardTracking::AllSpacesAvailableOnCard() {
    card.AllSpacesAvailableOnCard();
    showCard();
}

void CardTracking::BlankEverythingOut() {
    card.BlankEverythingOut();
    showCard();
}

void CardTracking::HideExtraCardTracker4CornersPattern() {
    card.HideExtraCardTracker4CornersPattern();
    showCard();
}

void CardTracking::MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker() {
    card.MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(readBoard().previewCells());
    showCard();
}

void CardTracking::CopyCalledNumberList() {
    card.CopyCalledNumberList(readBoard().calledList);
}

void CardTracking::HideLineForZavarWins() {
    card.HideLineForZavarWins();
    showCard();
}

void CardTracking::HideZavarLines() {
    card.HideZavarLines();
    showCard();
}

void CardTracking::openPatternCells(CellSet pattern) {
    card.MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(pattern);
    showCard();
}

// ---- Pattern size, board previews, pattern display --------------------------------------------

void CardTracking::CheckNumOfTotalNumbers() {
    OlderChecks::CheckNumOfTotalNumbers(card, windowTitle().toStdString());
}

void CardTracking::CopyFromCardTrackingPatternTOZavar75V3() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    // Only shows the squares of open cells; squares already shown for other cells stay shown.
    for (int i : OlderChecks::openCells(card).cells()) {
        board.RedSquare[i]->show();
        board.RedSquare2[i]->show();
    }
}

void CardTracking::ResetCard() {
    OlderChecks::ResetCard(card);
    showCard();
}

void CardTracking::MatchUpThePatternCard() {
    OlderChecks::MatchUpThePatternCard(card, readBoard().previewCells());
    showCard();
}

void CardTracking::showPattern(std::string_view operation) {
    // An unknown operation leaves the card unchanged, but it is still shown.
    if (const PatternDisplay* display = OlderChecks::display(operation))
        card.MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(display->cells);
    showCard();
}

// ---- Showing the card ----------------------------------------------------------------------------

void CardTracking::showCard() {
    const QPalette scheme = palette();
    for (int i = 0; i < kCells; ++i) {
        Label* cell = cells[i];
        const QString caption = qs(card.captions[i]);
        // A caption is reset only when it differs, while the colours are set every time, with the
        // scheme supplying the button text colour.
        if (cell->caption() != caption) cell->setCaption(caption);
        cell->setForeColor(cellColour(card.colours[i].fore, scheme));
        cell->setBackColor(cellColour(card.colours[i].back, scheme));
    }
    for (int k = 0; k < overlay::kCount; ++k) lines[k]->setVisible(card.lines[k]);
    Winner->setVisible(card.Winner);
    NotAGoodZavar->setVisible(card.NotAGoodZavar);
    CardDemo->setCaption(qs(card.CardDemoCaption));
}

}  // namespace vuvudi
