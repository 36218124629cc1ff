// Builds the board's controls at their places. Every place is in twips within its
// container; the layouts and settings move and show them afterwards.
#include <QFont>
#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/BoardArt.h"
#include "artwork/PictureSets.h"
#include "artwork/WildArt.h"
#include "platform/widgets/ControlBuilders.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

namespace {

using Painter = QImage (*)(QSize);

using artwork::palette::kCallGreen;
using artwork::palette::kAmber;
using artwork::palette::kTeal;
using artwork::palette::kPurple;

// Places of the board's pattern previews (twips): letter row and cell size.
constexpr double kLetterRow = 420;
// Used as both the column step and the row step of a preview, so the grid is square. Five columns
// make 2100 twips, the preview's width.
constexpr double kCell = 420;

}  // namespace

// Creation order matters because Qt draws later siblings over earlier ones, so the letter toggles
// and three buttons made first lie under every panel. stackPanels runs last because it fills the
// two preview panels made by buildSpeedBarAndPattern and buildBigSidebar, then sets the panels'
// final order.
void Zavar75V3::buildControls() {
    // Window-level images of the lower area come first: they lie beneath every panel.
    buildLetterToggles();
    // The three buttons stack at left 11160, 3240 wide and 630 high, with tops at 6360, 7030 and
    // 7720.
    ShowOptionsBarButton = makeButton(this, 11160, 6360, 3240, 630, "Show Options", kTeal);
    BigPatternButton = makeButton(this, 11160, 7030, 3240, 630, "Big Pattern", kPurple);
    BigExitButton = makeButton(this, 11160, 7720, 3240, 630, "Exit Program", artwork::palette::kRed);

    buildNumberBoard();
    buildTopBar();
    buildSidebar();
    buildSpeedBarAndPattern();
    // Same left and width as the buttons; it ends at 6220, just above Show Options at 6360.
    NextGameBanner = makePanel(this, 11160, 5320, 3240, 900);
    NextGameBanner->setArtwork(QPixmap::fromImage(artwork::nextGameBanner(NextGameBanner->size())),
                               "NextGame");
    // Reads "None" until showGameList writes the next game.
    NextGameLBL = makeLabel(NextGameBanner, 120, 360, 3000, 480, "None", 14);
    NextGameLBL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buildOptionBar();
    buildBigBallBanner();
    buildGameListPanel();
    buildShortcutToolbar();
    buildBigSidebar();
    stackPanels();
}

// Builds row 0 of excluded_ and called_ on the window itself, one pair per letter, 600 twips apart
// from 5400 to 7800. It then gives each pair its named member as well.
void Zavar75V3::buildLetterToggles() {
    static const double tops1[5] = {5400, 6000, 6600, 7200, 7800};
    for (int c = 0; c < 5; ++c) {
        // Both pictures of a letter share one rect. The called picture is made second, so it lies
        // on top, and visibility decides which one shows.
        excluded_[0][c] = makeImage(this, 3720, tops1[c], 2250, 525, QStringLiteral("LetterExcluded"),
                                    [c](QSize s) { return artwork::letterToggle(c, s, false); });
        called_[0][c] = makeImage(this, 3720, tops1[c], 2250, 525, QStringLiteral("LetterCalled"),
                                  [c](QSize s) { return artwork::letterToggle(c, s, true); });
    }
    // Aliases only: these names point at the same Image objects held in called_ and excluded_.
    donotcallBbutton = called_[0][0];
    donotcallibutton = called_[0][1];
    donotcallnbutton = called_[0][2];
    donotcallgbutton = called_[0][3];
    donotcallobutton = called_[0][4];
    YesCallBButton = excluded_[0][0];
    YesCallIButton = excluded_[0][1];
    YesCallNButton = excluded_[0][2];
    YesCallGButton = excluded_[0][3];
    YesCallOButton = excluded_[0][4];
}

// Five rows of fifteen tiles, with tile k at row k / 15 and column k % 15. For example, tile 17
// lands in row 1, column 2, at 240 + 1440 = 1680 across and 120 + 720 = 840 down, and shows 18.
void Zavar75V3::buildNumberBoard() {
    NumberBoardBack = makePanel(this, 3420, 1080, 11275, 3840);
    // The background gets the tile size, the first tile's origin and the 720-twip step in pixels,
    // so its painted slots lie under the tiles.
    NumberBoardBack->setArtwork(QPixmap::fromImage(artwork::numberBoardBackground(
                                    NumberBoardBack->size(), QSize(px(660), px(615)),
                                    QPoint(px(240), px(120)), QPoint(px(720), px(720)))),
                                "NumberBoard");
    for (int k = 0; k < 75; ++k) {
        const int row = k / 15, col = k % 15;
        // Tiles of 660 by 615 on a 720 step leave gaps of 60 and 105 twips. The last column ends
        // at 240 + 10080 + 660 = 10980 and the last row at 120 + 2880 + 615 = 3615, both inside
        // 11275 by 3840.
        boardnum[k] = makeImage(NumberBoardBack, 240 + 720 * col, 120 + 720 * row, 660, 615,
                                QStringLiteral("Tile%1").arg(k + 1),
                                [k](QSize s) { return artwork::numberTile(k + 1, s); });
        boardnum[k]->setCursor(Qt::PointingHandCursor);
    }
}

void Zavar75V3::buildTopBar() {
    // Spans 0 to 1095 in height, so it overlaps the board, which starts at 1080, by 15 twips.
    TopBar = makePanel(this, 3420, 0, 11275, 1095);
    TopBar->setArtwork(QPixmap::fromImage(artwork::topBarBackground(TopBar->size())), "TopBar");
    ChooseLanguageButton = makeImage(TopBar, 120, 30, 3060, 1035, "Language", artwork::languageButton);
    ChooseLanguageButton->setCursor(Qt::PointingHandCursor);
    Picture1 = makePanel(TopBar, 3300, 30, 2220, 1035);
    Picture1->setArtwork(QPixmap::fromImage(artwork::callCountFrame(Picture1->size())), "CallCount");
    // The call count starts as "0", drawn 900 twips in from the frame's left.
    CallCountIMG = makeImage(Picture1, 900, 60, 1230, 915, "Count0",
                             [](QSize s) { return artwork::banner("0", s, artwork::palette::kCream); });
    AutoVuvudiTimeBanner = makePanel(TopBar, 5640, 0, 3060, 1035);
    AutoVuvudiTimeBanner->setArtwork(
        QPixmap::fromImage(artwork::autoCallBanner(AutoVuvudiTimeBanner->size())), "AutoCallBanner");
    // The countdown starts with the picture for 10, as does the horizontal bar's speed picture.
    countdownnumber = makeImage(AutoVuvudiTimeBanner, 2320, 480, 705, 555, "Countdown",
                                [](QSize s) { return artwork::intervalPicture(10, s); });
    GameListEditButton = makeButton(TopBar, 8820, 30, 2340, 1035, "Game List", kPurple);
}

void Zavar75V3::buildSidebar() {
    // At 3460 wide, its right edge overlaps the board, which starts at 3420, by 40 twips.
    NumberSidebar = makePanel(this, 0, 0, 3460, 8570);
    NumberSidebar->setArtwork(QPixmap::fromImage(artwork::sidebarBackground(NumberSidebar->size())),
                              "Sidebar");
    // Every picture under the call key keeps the key's place free of words.
    using namespace artwork::sizes;
    // The false argument picks the key's place on the normal ball; buildBigBallBanner passes true.
    // The ball is painted with that rect left clear, and the key cap is placed on it.
    const QRectF keyPlace = keyOverCurrentNumber(false);
    CurrentNumberIMG = makeImage(NumberSidebar, 120, 120, 2460, 2220, "CurrentReady", [keyPlace](QSize s) {
        return artwork::readyBall(s, "Current Number", keyPlace);
    });
    // A child of the ball picture, so it moves and hides with it.
    BigShortCutSymbol = makeImage(CurrentNumberIMG, kKeyOverCurrentLeft, kKeyOverCurrentTop, kKeyIcon.width,
                                  kKeyIcon.height, "KeyC", [](QSize s) { return artwork::keyCap("C", s); });
    // Over the lower part of the current ball: at 600, 1680 on the side bar.
    WildNumCURRENTImg = makeImage(CurrentNumberIMG, 480, 1560, 1290, 585, "Wild", artwork::wildBadge);
    LastNumberIMG = makeImage(NumberSidebar, 120, 2400, 2460, 1620, "PreviousReady",
                              [](QSize s) { return artwork::readyBall(s, "Previous Number"); });
    // Sits in the previous ball's top-left corner, 660 twips square.
    WildNumLASTIMG = makeImage(LastNumberIMG, 0, 0, 660, 660, "Wild", artwork::wildMark);
    LanguageSymbol = makeImage(NumberSidebar, 2640, 300, 735, 615, "EN",
                               [](QSize s) { return artwork::languageSymbol("EN", s); });
    LanguageSymbol->setCursor(Qt::PointingHandCursor);
    // Row 1 of the toggle arrays, 720 twips apart on the side bar, stacked the same way as row 0.
    static const double tops2[5] = {1200, 1920, 2640, 3360, 4080};
    for (int c = 0; c < 5; ++c) {
        excluded_[1][c] = makeImage(NumberSidebar, 2640, tops2[c], 690, 615, "LetterExcluded",
                                    [c](QSize s) { return artwork::letterToggle(c, s, false); });
        called_[1][c] = makeImage(NumberSidebar, 2640, tops2[c], 690, 615, "LetterCalled",
                                  [c](QSize s) { return artwork::letterToggle(c, s, true); });
    }
    donotcallBbutton2 = called_[1][0];
    donotcallibutton2 = called_[1][1];
    donotcallnbutton2 = called_[1][2];
    donotcallgbutton2 = called_[1][3];
    donotcallobutton2 = called_[1][4];
    YesCallBButton2 = excluded_[1][0];
    YesCalliButton2 = excluded_[1][1];
    YesCallnButton2 = excluded_[1][2];
    YesCallgButton2 = excluded_[1][3];
    YesCalloButton2 = excluded_[1][4];

    CallANumberButton = makeButton(NumberSidebar, 120, 4140, 2460, 1140, "Call A Number", kCallGreen);
    MuteStatusButtonOFF = makeImage(NumberSidebar, 2640, 5040, 735, 615, "Muted",
                                    [](QSize s) { return artwork::speakerButton(s, true); });
    // Made after the muted picture, so the sound-on picture lies on top when both are visible.
    MuteStatusButton = makeImage(NumberSidebar, 2640, 5030, 735, 615, "SoundOn",
                                 [](QSize s) { return artwork::speakerButton(s, false); });
    RepeatNumberButton =
        makeButton(NumberSidebar, 120, 5370, 2460, 900, "Repeat Number", artwork::palette::kRoyal);
    ResetGame = makeButton(NumberSidebar, 120, 6360, 1605, 1005, "Reset Game", kAmber);
    TurnAutoVuvudiOFFButton =
        makeButton(NumberSidebar, 1800, 6360, 1485, 1005, "Turn Auto-caller OFF", artwork::palette::kRed);
    // Shares the OFF button's rect and, being made later, lies above it; visibility decides which
    // one shows.
    TurnAutoVuvudiONButton =
        makeButton(NumberSidebar, 1800, 6360, 1485, 1005, "Turn Auto-caller ON", kCallGreen);
    ResetEverythingButton =
        makeButton(NumberSidebar, 120, 7440, 1605, 1005, "Reset Everything!", artwork::palette::kRed);
    NextGameGoButton = makeButton(NumberSidebar, 1800, 7440, 1485, 1005, "Start Next Game", kPurple);
}

// The vertical speed bar holds two arrows, a track, 19 marks, 19 interval pictures and a knob. The
// pattern title and the preview panel sit to its right.
void Zavar75V3::buildSpeedBarAndPattern() {
    V6SpeedBar = makePanel(this, 6240, 5330, 4710, 3165);
    SpeedUpButton =
        makeImage(V6SpeedBar, 830, 0, 630, 285, "Up", [](QSize s) { return artwork::arrowButton(s, 0); });
    SpeedDownButton = makeImage(V6SpeedBar, 830, 2880, 630, 285, "Down",
                                [](QSize s) { return artwork::arrowButton(s, 180); });
    // Made after the arrows but lowered beneath every sibling, so the arrows, marks and knob draw
    // over it.
    auto* track = makeImage(V6SpeedBar, 0, 0, 1455, 3165, "SpeedBar", artwork::verticalSpeedBar);
    track->lower();
    // Tops fall from 2750 to 310 in steps of 130 to 140, so mark 0 is at the bottom and mark 18 at
    // the top.
    static const double markTops[19] = {2750, 2610, 2480, 2340, 2200, 2070, 1940, 1800, 1670, 1530,
                                        1390, 1260, 1130, 990,  860,  720,  590,  450,  310};
    for (int k = 0; k < 19; ++k) {
        speedsetting[k] = makeImage(V6SpeedBar, 900, markTops[k], 480, 120, "Mark", artwork::speedMark);
        // Interval picture k shows k + 2, so indices 0 to 18 cover 2 to 20. All nineteen share one
        // place at 0, 1080, and visibility picks the one shown.
        AutoCallCountInterval[k] =
            makeImage(V6SpeedBar, 0, 1080, 825, 750, QStringLiteral("Interval%1").arg(k + 2),
                      [k](QSize s) { return artwork::intervalPicture(k + 2, s); });
    }
    // The knob is a separate picture over the marks, starting 1400 twips down.
    SpeedSelectedSlider = makeImage(V6SpeedBar, 840, 1400, 600, 120, "Knob", artwork::speedKnob);

    // The title spans 1450 to 4710, the bar's right edge; its label fills the lower half from 300
    // down.
    GameTittleBanner2 = makeImage(V6SpeedBar, 1450, 0, 3260, 600, "NoPatternDesign",
                                  [](QSize s) { return artwork::patternTitle("No Pattern", s); });
    CustomGamePatternLBL = makeLabel(GameTittleBanner2, 0, 300, 3260, 300, "", 9.75);
    CustomGamePatternLBL->setForeColor(artwork::palette::kGold);
    // 2505 high: the whole fifth row of cells shows.
    PatternExample = makePanel(V6SpeedBar, 2040, 660, 2100, 2505);
}

// One preview: the letters over an empty grid, 25 cells and five column overlays.
static void buildPreview(PictureBox* preview, std::array<Image*, 25>& cells,
                         std::array<Image*, 5>& overlays) {
    // Cells go column by column: cell i is in column i / 5 and row i % 5. Cell 7 sits 420 across
    // and 420 + 840 = 1260 down. Cells are 405 high, so the last row ends at 420 + 1680 + 405 =
    // 2505.
    preview->setArtwork(QPixmap::fromImage(artwork::patternPreviewBackground(
                            preview->size(), Form::px(kLetterRow), Form::px(kCell))),
                        "PatternPreview");
    for (int i = 0; i < 25; ++i)
        cells[i] = makeImage(preview, kCell * (i / 5), kLetterRow + kCell * (i % 5), 420, 405, "Cell",
                             artwork::patternCell);
    // Each overlay covers a whole column, letter row included, at 2520 high. The first is 435
    // wide, 15 twips more than the others.
    for (int c = 0; c < 5; ++c)
        overlays[c] = makeImage(preview, 420.0 * c, 0, c == 0 ? 435 : 420, 2520, "NotCalled",
                                [c](QSize s) { return artwork::letterOverlay(c, s, Form::px(kLetterRow)); });
}

// Same place as the number board, but 3660 high against the board's 3840.
void Zavar75V3::buildBigBallBanner() {
    BigNumberBannerBack = makePanel(this, 3420, 1080, 11275, 3660);
    BigNumberBannerBack->setArtwork(
        QPixmap::fromImage(artwork::bigBallBannerBackground(BigNumberBannerBack->size())), "BigBallBanner");
    using namespace artwork::sizes;
    // Passing true picks the key's place on the big ball.
    const QRectF keyPlace = keyOverCurrentNumber(true);
    CurrentNumberIMGBIG =
        makeImage(BigNumberBannerBack, 960, 0, 5150, 3660, "CurrentReady",
                  [keyPlace](QSize s) { return artwork::readyBall(s, "Current Number", keyPlace); });
    BigShortCutSymbolIMG =
        makeImage(CurrentNumberIMGBIG, kKeyOverBigLeft, kKeyOverBigTop, kKeyTile.width, kKeyTile.height,
                  "KeyTileC", [](QSize s) { return artwork::keyCap("C", s); });
    // The same badge as the normal layout's, below the ball, clear of the number.
    WildNumCURRENTImg2 = makeImage(CurrentNumberIMGBIG, 120, 2940, 1935, 585, "Wild", artwork::wildBadge);
    // The two balls share the banner's full height, 5150 wide each, with the current ball at 960
    // and the previous one at 6120.
    LastNumberIMGBIG = makeImage(BigNumberBannerBack, 6120, 0, 5150, 3660, "PreviousReady",
                                 [](QSize s) { return artwork::readyBall(s, "Previous Number"); });
    WildNumLASTIMG2 = makeImage(LastNumberIMGBIG, 120, 120, 1200, 1200, "Wild", artwork::wildMark);
    // Row 2 of the toggle arrays, at the banner's left edge and 720 twips apart.
    static const double tops3[5] = {120, 840, 1560, 2280, 3000};
    for (int c = 0; c < 5; ++c) {
        excluded_[2][c] = makeImage(BigNumberBannerBack, 120, tops3[c], 690, 615, "LetterExcluded",
                                    [c](QSize s) { return artwork::letterToggle(c, s, false); });
        called_[2][c] = makeImage(BigNumberBannerBack, 120, tops3[c], 690, 615, "LetterCalled",
                                  [c](QSize s) { return artwork::letterToggle(c, s, true); });
    }
    donotcallBbutton3 = called_[2][0];
    donotcallibutton3 = called_[2][1];
    donotcallnbutton3 = called_[2][2];
    donotcallgbutton3 = called_[2][3];
    donotcallobutton3 = called_[2][4];
    YesCallBButton3 = excluded_[2][0];
    YesCalliButton3 = excluded_[2][1];
    YesCallnButton3 = excluded_[2][2];
    YesCallgButton3 = excluded_[2][3];
    YesCalloButton3 = excluded_[2][4];
}

// Some buttons share a rect: Show Numbers Uncalled with Called, and Show Normal with BIG Numbers.
// In each pair the later one lies on top, and visibility picks which shows.
void Zavar75V3::buildOptionBar() {
    BoardOptionBar = makePanel(this, 3480, 5040, 11275, 3575);
    BoardOptionBar->setArtwork(QPixmap::fromImage(artwork::optionBarBackground(BoardOptionBar->size())),
                               "OptionBar");
    auto* bar = BoardOptionBar;
    ShowNumUnCall = makeButton(bar, 120, 120, 1920, 1470, "Show Numbers Uncalled", QColor(0x8a, 0xb0, 0x1a));
    ShowNumCall = makeButton(bar, 120, 120, 1920, 1470, "Show Numbers Called", kCallGreen);
    ChooseGamePatternButton = makeButton(bar, 120, 1800, 1920, 1470, "Choose Game Pattern", kPurple);
    ShowNormalNumberButton =
        makeButton(bar, 2160, 120, 1920, 1470, "Show Normal Numbers", artwork::palette::kRoyal);
    ShowBigNumberButton =
        makeButton(bar, 2160, 120, 1920, 1470, "Show BIG Numbers", artwork::palette::kRoyal);
    CustomizeScreenButton = makeButton(bar, 2160, 1800, 1920, 1470, "Customize Screen", kTeal);
    CallODDOnlyButton = makeButton(bar, 5040, 120, 1920, 960, "Call only ODD #s", kAmber);
    CallEvenOnlyButton = makeButton(bar, 5040, 1200, 1920, 960, "Call only EVEN #s", kAmber);
    RestoreAllNumbersButton = makeButton(bar, 5040, 2280, 1920, 1170, "Restore All #s", kCallGreen);
    WildNumberButton = makeButton(bar, 7080, 120, 1920, 1470, "Wild Number", kPurple);
    CheckCardNumberButton = makeButton(bar, 7080, 1800, 1920, 1470, "Check Winning Card", kTeal);
    HelpButton = makeButton(bar, 9240, 120, 1920, 960, "Help!", artwork::palette::kRoyal);
    HideButton = makeButton(bar, 10080, 1200, 1080, 960, "Hide", QColor(0x55, 0x55, 0x60));
    // Paints its own picture: a plain red button, then a white cross in the upper half and the
    // word "Exit" fitted into the box below it.
    ExitButton = makeImage(bar, 10080, 2280, 1080, 1170, "ExitCross", [](QSize s) {
        QImage image = artwork::button("", s, artwork::palette::kRed);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = s.width(), h = s.height();
        // The stroke is a twelfth of the width but never thinner than 3 pixels: a 72-pixel button
        // gets 6, a 30-pixel one gets 3.
        p.setPen(QPen(Qt::white, std::max(3.0, w / 12), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(w * 0.32, h * 0.16), QPointF(w * 0.68, h * 0.5));
        p.drawLine(QPointF(w * 0.68, h * 0.16), QPointF(w * 0.32, h * 0.5));
        const QRectF word(w * 0.15, h * 0.58, w * 0.7, h * 0.32);
        p.setFont(artwork::fittingFont("Exit", word));
        artwork::drawOutlinedText(p, word, "Exit");
        return image;
    });
    // This picture was made without a cursor argument, so the hand cursor is set here.
    ExitButton->setCursor(Qt::PointingHandCursor);
}

// Eight key caps on a grid of three columns and three rows, with Edit Shortcuts to their right.
void Zavar75V3::buildShortcutToolbar() {
    ShortCutToolbar = makePanel(this, 0, 8550, 14775, 1310);
    static const int lefts[3] = {2640, 6240, 9840};
    static const int tops[3] = {150, 555, 960};
    // The same slot places converted to pixels, so the painted slots line up with the icons placed
    // in twips.
    const int pxLefts[3] = {px(lefts[0]), px(lefts[1]), px(lefts[2])};
    const int pxTops[3] = {px(tops[0]), px(tops[1]), px(tops[2])};
    ShortCutToolbar->setArtwork(
        QPixmap::fromImage(artwork::shortcutToolbar(ShortCutToolbar->size(), pxLefts, pxTops, px(285))),
        "ShortcutToolbar");
    // Each icon is 285 wide and 345 high and starts 30 twips above its slot, so it overhangs the
    // 285-twip slot by 30 above and 30 below.
    auto icon = [&](int column, int row) {
        Image* image = makeImage(ShortCutToolbar, lefts[column], tops[row] - 30, 285, 345, "KeyC",
                                 [](QSize s) { return artwork::keyCap("C", s); });
        return image;
    };
    CallANumberIMG = icon(0, 0);
    RepeatNumberIMG = icon(0, 1);
    OpenPatternIMG = icon(0, 2);
    ResetGameIMG = icon(1, 0);
    CheckCardIMG = icon(1, 1);
    ShowOptionsIMG = icon(1, 2);
    AutoCallONIMG = icon(2, 0);
    // The third column's middle slot, (2, 1), gets no icon.
    AutocallOFFIMG = icon(2, 2);
    EditShortcutsButton = makeButton(ShortCutToolbar, 12480, 150, 2160, 1000, "Edit Shortcuts", kTeal);
}

// Built off to the right at 16200; the big layout moves it into view.
void Zavar75V3::buildBigSidebar() {
    NumberSidebarBIGNUMBER = makePanel(this, 16200, 3120, 3460, 8570);
    auto* bar = NumberSidebarBIGNUMBER;
    bar->setArtwork(QPixmap::fromImage(artwork::sidebarBackground(bar->size())), "Sidebar");
    GameTitleBannerBIGNumber = makeImage(bar, 120, 60, 3220, 540, "NoPatternDesign",
                                         [](QSize s) { return artwork::patternTitle("No Pattern", s); });
    CustomGamePatternLBLBIGNUMBER = makeLabel(GameTitleBannerBIGNumber, 0, 270, 3220, 270, "", 9.75);
    CustomGamePatternLBLBIGNUMBER->setForeColor(artwork::palette::kGold);
    PatternExampleBigNumber = makePanel(bar, 120, 650, 2100, 2500);
    LanguageSymbolBIGNUMBER =
        makeImage(bar, 2450, 650, 735, 615, "EN", [](QSize s) { return artwork::languageSymbol("EN", s); });
    MuteStatusButtonOFFBIGNUMBER = makeImage(bar, 2450, 1440, 735, 615, "Muted",
                                             [](QSize s) { return artwork::speakerButton(s, true); });
    MuteStatusButtonBIGNUMBER = makeImage(bar, 2450, 1440, 735, 615, "SoundOn",
                                          [](QSize s) { return artwork::speakerButton(s, false); });

    V6SpeedBarHorizontal = makePanel(bar, 120, 3240, 3165, 930);
    V6SpeedBarHorizontal->setArtwork(
        QPixmap::fromImage(artwork::horizontalSpeedBar(V6SpeedBarHorizontal->size())), "SpeedBarHorizontal");
    SpeedDownButtonHORIZONTAL = makeImage(V6SpeedBarHorizontal, 0, 0, 285, 465, "Left",
                                          [](QSize s) { return artwork::arrowButton(s, 270); });
    SpeedUpButtonHORIZONTAL = makeImage(V6SpeedBarHorizontal, 2880, 0, 285, 465, "Right",
                                        [](QSize s) { return artwork::arrowButton(s, 90); });
    // Lefts rise from 300 to 2730, so mark 0 is at the left; there are 19 marks, as on the
    // vertical bar.
    static const double markLefts[19] = {300,  430,  570,  700,  840,  980,  1110, 1240, 1380, 1520,
                                         1650, 1780, 1920, 2060, 2190, 2320, 2460, 2600, 2730};
    for (int k = 0; k < 19; ++k)
        HorizontalSpeedSetting[k] =
            makeImage(V6SpeedBarHorizontal, markLefts[k], 80, 120, 315, "Mark", artwork::speedMark);
    // The horizontal knob starts at 1650, the left edge of mark 10.
    SpeedSelectedSliderHorizontal =
        makeImage(V6SpeedBarHorizontal, 1650, 0, 120, 600, "Knob", artwork::speedKnob);
    AutoCallHorizontalSpeed = makeImage(V6SpeedBarHorizontal, 1320, 460, 570, 450, "Speed10",
                                        [](QSize s) { return artwork::intervalPicture(10, s); });

    NextGameBannerBIGNumber = makePanel(bar, 120, 4260, 3240, 840);
    NextGameBannerBIGNumber->setArtwork(
        QPixmap::fromImage(artwork::nextGameBanner(NextGameBannerBIGNumber->size())), "NextGame");
    NextGameLBLBIG = makeLabel(NextGameBannerBIGNumber, 120, 330, 3000, 480, "None", 14);
    NextGameLBLBIG->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    CallNumberButtonSmall = makeButton(bar, 120, 5220, 1605, 1080, "Call A Number", kCallGreen);
    RepeatNumberButtonBIG =
        makeButton(bar, 1800, 5220, 1485, 1080, "Repeat Number", artwork::palette::kRoyal);
    ResetGameBIG = makeButton(bar, 120, 6360, 1605, 1005, "Reset Game", kAmber);
    TurnAutoVuvudiOFFButtonBIGNUMBER =
        makeButton(bar, 1800, 6360, 1485, 1005, "Turn Auto-caller OFF", artwork::palette::kRed);
    TurnAutoVuvudiONButtonBIGNUMBER =
        makeButton(bar, 1800, 6360, 1485, 1005, "Turn Auto-caller ON", kCallGreen);
    ShowOptionsBarButtonBigNumber = makeButton(bar, 120, 7440, 1065, 1005, "Options", kTeal);
    ResetEverythingButtonBIG =
        makeButton(bar, 1260, 7440, 1065, 1005, "Reset Every- thing!", artwork::palette::kRed);
    NextGameGoButtonBIG = makeButton(bar, 2400, 7440, 945, 1005, "Start Next Game", kPurple);
}

// Fills the two preview panels, then sets the panels' stacking order.
void Zavar75V3::stackPanels() {
    // One overlay array serves both previews. Each buildPreview call overwrites all five slots, so
    // the names are copied out before the second call.
    std::array<Image*, 5> overlays{};
    buildPreview(PatternExample, RedSquare, overlays);
    NoB = overlays[0];
    NoI = overlays[1];
    NoN = overlays[2];
    NoG = overlays[3];
    NoO = overlays[4];
    buildPreview(PatternExampleBigNumber, RedSquare2, overlays);
    NoB2 = overlays[0];
    NoI2 = overlays[1];
    NoN2 = overlays[2];
    NoG2 = overlays[3];
    NoO2 = overlays[4];

    // Bottom first, so that each raise puts a panel over those before it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             NumberBoardBack, NumberSidebar, TopBar, V6SpeedBar, NextGameBanner, BoardOptionBar,
             BigNumberBannerBack, GameBackBanner, ShortCutToolbar, NumberSidebarBIGNUMBER})
        w->raise();
}

}  // namespace vuvudi
