// Builds the chooser's controls at their places (twips, within their container).
#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/BoardArt.h"
#include "artwork/PatternArt.h"
#include "artwork/WindowArt.h"
#include "patterns/ChooseGame.h"
#include "patterns/PatternCatalogue.h"
#include "platform/widgets/ControlBuilders.h"

namespace vuvudi {

namespace {

using artwork::palette::kCallGreen;
using artwork::palette::kAmber;
using artwork::palette::kTeal;
using artwork::palette::kPurple;

// The preview's letter row and cell, as on the board's previews.
constexpr double kLetterRow = 420;
constexpr double kCell = 420;

// Paints heading art at the panel's pixel size, with both text heights converted from twips; an
// empty heading, as on the right side bar, gives the artwork the name "Panel".
PictureBox* makeHeadedPanel(QWidget* parent, double left, double top, double width, double height,
                            const QString& heading, double headingTwips, const QString& subheading = {},
                            double subheadingTwips = 0) {
    PictureBox* box = makePanel(parent, left, top, width, height);
    box->setArtwork(QPixmap::fromImage(artwork::headedPanel(box->size(), heading, Form::px(headingTwips),
                                                            subheading, Form::px(subheadingTwips))),
                    heading.isEmpty() ? QStringLiteral("Panel") : heading);
    return box;
}

// Copies the set's indices in the order cells() yields them, the list form the example card
// artwork takes.
QList<int> toList(const CellSet& cells) {
    QList<int> out;
    for (int c : cells.cells()) out.append(c);
    return out;
}

}  // namespace

// Places each control in twips inside its parent, so parents are made first; buildPreview runs
// only after Picture1 exists, as the preview sits in it. The columns tile the width: 2840 plus a
// 40 gap puts the centre at 2880, and 2880 + 9360 puts the right bar at 12240, ending at 15120.
void ChooseGame::buildControls() {
    // Left side bar: the window's copy of the game list.
    GameListSidebar = makeHeadedPanel(this, 0, 0, 2840, 7740, "Zavar Play List", 900,
                                      "Click on one in the list to remove.", 1000);
    YourGameList = new ListBox(GameListSidebar);
    // The list spans 2520 to 5190, clear of the buttons, which end at 6420 and 7560 inside the
    // bar's 7740.
    placeTwips(YourGameList, 120, 2520, 2535, 2670);
    YourGameList->setFont(vbFont("Arial", 18, true));
    YourGameList->setWordWrap(true);
    YourGameList->setAlternatingRowColors(true);
    ClearGameButton =
        makeButton(GameListSidebar, 120, 5400, 2535, 1020, "Clear Game List", artwork::palette::kRed);
    GameListEditorButton = makeButton(GameListSidebar, 120, 6540, 2535, 1020, "Game List Editor", kPurple);

    // Centre: the game chosen, its preview and description, and every game.
    Picture1 = makeHeadedPanel(this, 2880, 0, 9360, 6480, "Click On The Buttons To Navigate", 540);
    GamePatternIMG = makeHeadedPanel(Picture1, 180, 660, 4560, 1500, "Game Pattern Chosen", 420);
    GameTittleBanner2 = makeImage(GamePatternIMG, 180, 500, 4200, 860, "NoPatternDesign",
                                  [](QSize s) { return artwork::patternTitle("No Pattern", s); });
    CustomGamePatternLBL = new Label(GameTittleBanner2, "Custom Game Name");
    // Fills the lower half of the 860-twip banner.
    placeTwips(CustomGamePatternLBL, 0, 430, 4200, 430);
    CustomGamePatternLBL->setFont(vbFont("Arial", 12, true));
    CustomGamePatternLBL->setForeColor(vbColor(0x0000FFFF));
    CustomGamePatternLBL->setAlignment(Qt::AlignCenter);
    buildPreview();
    AllGamesList = new ListBox(Picture1);
    // Starts right of the chosen-pattern panel, which ends at 180 + 4560 = 4740, and ends at 4720,
    // just above Picture2 at 4840.
    placeTwips(AllGamesList, 4920, 660, 4260, 4060);
    AllGamesList->setFont(vbFont("Arial", 14.25, true));
    AllGamesList->setWordWrap(true);
    AllGamesList->setAlternatingRowColors(true);
    Picture2 = makeHeadedPanel(Picture1, 180, 4840, 9000, 1520, "Game Info", 400);
    GameInfoLBL = new Label(Picture2, "GameInfo");
    placeTwips(GameInfoLBL, 120, 420, 8760, 1020);
    GameInfoLBL->setFont(vbFont("Arial", 18, true));
    GameInfoLBL->setForeColor(Qt::white);
    GameInfoLBL->setAlignment(Qt::AlignCenter);
    GameInfoLBL->setWordWrap(true);
    PlayGameButton = makeButton(this, 3120, 6600, 3435, 1125, "Play Game", kCallGreen);
    AddGameButton = makeButton(this, 8640, 6600, 3435, 1125, "Add Game To List", artwork::palette::kRoyal);

    // Right side bar.
    RightSidebarMenu = makeHeadedPanel(this, 12240, 0, 2880, 7740, "", 0);
    PrintZavarCardButton = makeButton(RightSidebarMenu, 240, 120, 2400, 1920, "Print Zavar Cards", kTeal);
    CreateCustomPatternButton =
        makeButton(RightSidebarMenu, 240, 2280, 2400, 1920, "Create Custom Pattern", kAmber);
    GoBackButton = makeImage(RightSidebarMenu, 480, 6360, 1920, 1125, "GoBack", artwork::goBackButton);
    GoBackButton->setCursor(Qt::PointingHandCursor);
}

void ChooseGame::buildPreview() {
    // 2520 high, so the fifth row of cells shows whole.
    PatternExample = new PictureBox(Picture1);
    // 2100 is 5 columns of 420; 2520 is the 420 letter row plus five rows of 420.
    placeTwips(PatternExample, 1410, 2280, 2100, 2520);
    PatternExample->setArtwork(QPixmap::fromImage(artwork::patternPreviewBackground(
                                   PatternExample->size(), px(kLetterRow), px(kCell))),
                               "PatternPreview");
    // Cell i goes in column i / 5 and row i % 5, so indices run down each column: cell 7 sits at
    // left 420, top 420 + 840 = 1260. Cells are 405 high, leaving 15 twips between rows.
    for (int i = 0; i < 25; ++i)
        Red[i] = makeImage(PatternExample, kCell * (i / 5), kLetterRow + kCell * (i % 5), 420, 405, "Cell",
                           artwork::patternCell);
    std::array<Image*, 5> overlays{};
    // Each overlay covers a whole column, letter row and cells; the first is 15 twips wider.
    for (int c = 0; c < 5; ++c)
        overlays[c] = makeImage(PatternExample, 420.0 * c, 0, c == 0 ? 435 : 420, 2520, "NotCalled",
                                [c](QSize s) { return artwork::letterOverlay(c, s, px(kLetterRow)); });
    NoB = overlays[0];
    NoI = overlays[1];
    NoN = overlays[2];
    NoG = overlays[3];
    NoO = overlays[4];

    // The example cards wait beyond the preview's right edge until a game shows one.
    auto card = [this](const QString& name, double left, const QList<int>& cells, const QList<int>& also,
                       const QList<QList<int>>& lines) {
        return makeImage(PatternExample, left, 0, 2100, 2520, name,
                         [&](QSize s) { return artwork::exampleCard(s, cells, also, lines); });
    };
    auto forms = [](std::string_view gameName) {
        // byName's result is used without a check, so all four names below must be in the
        // catalogue.
        const BuiltInPattern& row = *PatternCatalogue::byName(gameName);
        return std::pair{toList(row.boardCells), toList(row.chooserCells)};
    };
    const auto [bigI, bigIAll] = forms("Big I Game");
    const auto [bigT, bigTAll] = forms("Big T Game");
    const auto [bigZ, bigZAll] = forms("Big Z Game");
    const auto [kite, kiteAll] = forms("Flying Kite Game");
    // Cards start at 2280, past the 2100-wide preview, each 380 twips right of the one before.
    ZavarCardBigI = card("ZavarCardBigI", 2280, bigI, bigIAll, {});
    ZavarCardBigT = card("ZavarCardBigT", 2660, bigT, bigTAll, {});
    ZavarCardBigZ = card("ZavarCardBigZ", 3040, bigZ, bigZAll, {});
    ZavarCardFullCard = card("ZavarCardFullCard", 3420, toList(CellSet::all()), {}, {});
    ZavarCardKite = card("ZavarCardKite", 3800, kite, kiteAll, {});
    // Any line wins: the middle row, with a column and a diagonal as further examples.
    ZavarCardOneLine = card("ZavarCardOneLine", 4180, {2, 7, 12, 17, 22}, {}, {{5, 9}, {0, 24}});
    // The middle row plus the other diagonal 4, 8, 12, 16, 20 (column c, row 4 − c), sharing cell
    // 12.
    ZavarCardsTwoLines = card("ZavarCardsTwoLines", 4560, {2, 4, 7, 8, 12, 16, 17, 20, 22}, {}, {});
    // A letter not called stays grey over an example card too.
    for (Image* o : overlays) o->raise();
}

void ChooseGame::paintEvent(QPaintEvent*) {
    // Rebuilt only when the window's size changes; other repaints reuse the cached image.
    if (background_.size() != size()) background_ = artwork::chooserBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
