// The controls of the 90-number board, at their places in twips, each with its own
// drawn picture. Families whose members lie at one place are drawn once per value.
#include <QPixmap>

#include "artwork/Artwork.h"
#include "artwork/Board90Art.h"
#include "artwork/BoardArt.h"
#include "artwork/InstalledArt.h"
#include "artwork/WindowArt.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Resizer.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

namespace {

namespace pal = artwork::palette;

// Twips become pixels at a fixed 15 per pixel, so the board's 14685-twip width is 979 pixels.
constexpr double kTwipsPerPixel = 15.0;

// Pixel rectangle for words drawn into the background picture, fractions kept: (2625, 9080, 5300,
// 345) becomes (175, 605.33, 353.33, 23).
QRectF twipsRect(double left, double top, double width, double height) {
    return QRectF(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                  height / kTwipsPerPixel);
}

// Builds one image control at a twips place, stretched and showing the drawn art under the given
// name. Clickable ones get the pointing-hand cursor, which is the only thing that marks a button
// apart from a plain picture.
Image* picture(QWidget* parent, double left, double top, double width, double height, const QString& name,
               const QImage& drawn, bool clickable = false) {
    auto* image = new Image(parent);
    Form::placeTwips(image, left, top, width, height);
    image->setStretch(true);
    image->setArtwork(QPixmap::fromImage(drawn), name);
    if (clickable) image->setCursor(Qt::PointingHandCursor);
    return image;
}

// Each piece of art is drawn at the pixel size its control gets from Form::px, so the picture and
// its box match.
QSize sizeOf(double width, double height) {
    return QSize(Form::px(width), Form::px(height));
}

// Captions are white, centred and word-wrapped in Arial at the given points; fractional sizes such
// as 14.25 pass straight to vbFont.
Label* label(QWidget* parent, double left, double top, double width, double height, const QString& caption,
             double points) {
    auto* l = new Label(parent, caption);
    Form::placeTwips(l, left, top, width, height);
    l->setFont(vbFont("Arial", points, true));
    l->setForeColor(Qt::white);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// After the background, the six builders run in this order and Qt stacks later siblings above
// earlier ones. So within a builder, the member of a pair made last starts in front: the English
// language button, Auto-caller ON and the mute button.
void Zavar90::buildControls() {
    // The background first, so every other control lies in front of it.
    std::vector<artwork::PlacedWords> words = {
        {twipsRect(120, 9080, 2100, 345), "Shortcuts"},
        {twipsRect(2625, 9080, 5300, 345), "Call A Number"},
        {twipsRect(2625, 9480, 5300, 345), "Repeat Number"},
        {twipsRect(2625, 9900, 5300, 345), "Open Game Pattern Menu"},
        {twipsRect(8385, 9080, 3200, 345), "Reset Game"},
        {twipsRect(11985, 9080, 2600, 345), "Auto-Call ON"},
        {twipsRect(11985, 9900, 2600, 345), "Auto-Call OFF"},
    };
    // The whole board is 14685 by 10365 twips (979 by 691 pixels); the shortcut words are painted
    // into it rather than made as labels.
    Image1 = picture(this, 0, 0, 14685, 10365, "Board90Background",
                     artwork::board90Background(sizeOf(14685, 10365), words));
    buildTopStrip();
    buildNumberArea();
    buildSpeedBar();
    buildPattern();
    buildCommandButtons();
    buildShortcutStrip();
}

// Three coloured panels span the top, then the controls over them. The language pair, the 91 call
// counts and the 21 countdown pictures each share one place, and the caller code shows at most one
// of each.
void Zavar90::buildTopStrip() {
    Image14 = picture(
        this, 3240, 0, 3315, 1140, "LanguagePanel",
        artwork::headedPanel90("Call Numbers In", sizeOf(3315, 1140), QColor(0x1f, 0x4f, 0xb8), pal::kNight));
    NumberCalledBack = picture(this, 6500, 0, 2565, 1140, "TotalCallsPanel",
                               artwork::headedPanel90("Total Calls Now", sizeOf(2565, 1140),
                                                      QColor(0x6a, 0x2c, 0x9a), QColor(0x2a, 0x0c, 0x4a)));
    AutoCallTimerBack = picture(this, 9050, 0, 3315, 1140, "NextNumberPanel",
                                artwork::headedPanel90("Next Number In..", sizeOf(3315, 1140),
                                                       QColor(0xd3, 0x2f, 0x2f), QColor(0x6a, 0x10, 0x10)));
    // The caption of Label2 is the language state itself: calling and repeating compare it with
    // "English" and "French", and the language clicks set it.
    Label2 = label(this, 3240, 480, 1200, 375, "English", 14.25);
    // The two language buttons share a place; PickLanguageEN_Click and PickLanguageFR_Click hide
    // one and show the other.
    PickLanguageFR = picture(this, 4440, 480, 2010, 405, "TryFrench",
                             artwork::button("Try French", sizeOf(2010, 405), pal::kRoyal), true);
    PickLanguageEN = picture(this, 4440, 480, 2010, 405, "TryEnglish",
                             artwork::button("Try English", sizeOf(2010, 405), pal::kGreen), true);
    Label5 = label(this, 3720, 840, 2175, 255, "Autocaller Is Off", 11.25);
    // callCounts90 must yield at least 91 images, since index k shows a count of k, from 0 to 90.
    const std::vector<QImage> counts = artwork::callCounts90(sizeOf(1245, 720));
    for (int k = 0; k <= 90; ++k)
        CallCount[k] = picture(this, 7200, 400, 1245, 720, QString("CallCount%1").arg(k), counts[k]);
    // Starts empty; the ON click and the speed adjustment fill it with the interval text.
    countdowninterval = label(this, 9120, 480, 2295, 495, "", 9.75);
    // The 0..20 range here matches showCountdownPicture, which shows only indexes inside it and
    // hides all for -1.
    for (int k = 0; k <= 20; ++k)
        countdownnumber[k] = picture(this, 11400, 480, 810, 495, QString("Countdown%1").arg(k),
                                     artwork::countdown90(k, sizeOf(810, 495)));
    AboutButton = picture(this, 12600, 50, 1920, 570, "About",
                          artwork::button("About", sizeOf(1920, 570), pal::kTeal), true);
    HelpButton = picture(this, 12600, 600, 1920, 570, "Help",
                         artwork::button("Help!", sizeOf(1920, 570), pal::kAmber), true);
}

// The key slot is the icon's place (2520, 1070) taken relative to the big picture's corner (200,
// 240), so 2320 by 830 twips in, 285 by 345 wide. This leaves room in the start picture for
// BigShortCutSymbol.
void Zavar90::buildNumberArea() {
    // The start picture keeps a place free for the call key's icon (2520, 1070).
    const QRectF keySlot(Form::px(2520 - 200), Form::px(1070 - 240), Form::px(285), Form::px(345));
    // Index 0 of each family is the start picture that ResetGame_Click shows; the previous-number
    // family also shows 0 while no number has been called before.
    const std::vector<QImage> current = artwork::bigNumbers90(sizeOf(2865, 2520), false, keySlot);
    const std::vector<QImage> previous = artwork::bigNumbers90(sizeOf(2790, 2460), true);
    // Number n shows as BigNumNEW[n] and BigPREVNum[n], so both families and both art vectors hold
    // 91 members.
    for (int n = 0; n <= 90; ++n) {
        BigNumNEW[n] = picture(this, 200, 240, 2865, 2520, QString("NewNumber%1").arg(n), current[n]);
        BigPREVNum[n] = picture(this, 200, 3120, 2790, 2460, QString("PastNumber%1").arg(n), previous[n]);
    }
    const std::vector<QImage> tiles = artwork::tiles90(sizeOf(645, 705));
    // Tiles run 15 to a row, 720 twips apart, over six rows. Number 37 (k 36) is at column 36 % 15
    // = 6 and row 36 / 15 = 2, so it sits at left 3600 + 4320 = 7920 and top 1080 + 1440 = 2520.
    // The calling code finds number n at BoardNumber[n - 1].
    for (int k = 0; k < 90; ++k)
        BoardNumber[k] = picture(this, 3600 + 720 * (k % 15), 1080 + 720 * (k / 15), 645, 705,
                                 QString("Tile%1").arg(k + 1), tiles[k]);
    // Drawn with the letter C as a start; showKeyPictures loads the call key's icon file into it
    // when that file loads into CallANumberIMG.
    BigShortCutSymbol =
        picture(this, 2520, 1070, 285, 345, "KeyC", artwork::keyIconPicture('C', sizeOf(285, 345)));
}

void Zavar90::buildSpeedBar() {
    V42SpeedBar =
        picture(this, 5640, 5640, 1455, 3165, "SpeedBar90", artwork::verticalSpeedBar(sizeOf(1455, 3165)));
    // Picture i is drawn from the value i + 2 and named after it, so Interval2 is index 0.
    // AdjustAutoVuvudiSpeedSlider hides all of them, then shows the one intervalPictureOf picks.
    for (int i = 0; i < AutoCaller::kMarks; ++i) {
        speedsetting[i] = picture(this, 6540, kSpeedMarkTops[i], 480, 120, QString("SpeedMark%1").arg(i),
                                  artwork::speedMark(sizeOf(480, 120)));
        AutoCallCountInterval[i] = picture(this, 5640, 6720, 825, 750, QString("Interval%1").arg(i + 2),
                                           artwork::intervalPicture(i + 2, sizeOf(825, 750)));
    }
    // Starts at top 7080. AdjustAutoVuvudiSpeedSlider moves it to the y of the mark markOf gives,
    // keeping its x.
    SpeedSelectedSlider =
        picture(this, 6480, 7080, 600, 120, "SpeedKnob", artwork::speedKnob(sizeOf(600, 120)));
    SpeedUpButton =
        picture(this, 6465, 5640, 630, 285, "Faster", artwork::arrowButton(sizeOf(630, 285), 0), true);
    SpeedDownButton =
        picture(this, 6465, 8520, 630, 285, "Slower", artwork::arrowButton(sizeOf(630, 285), 180), true);
}

void Zavar90::buildPattern() {
    // The ticket's rows lie under the red bars, in fractions of the panel.
    const double rowTops[3] = {(6650 - 5640) / 3165.0, (7280 - 5640) / 3165.0, (7900 - 5640) / 3165.0};
    // The ticket's rows and bars are given as fractions of the panel. The rows start at (6650 -
    // 5640) / 3165 ≈ 0.319, 0.518 and 0.714, and each row is 660 / 3165 ≈ 0.209 high. The bars
    // start 165 / 4995 ≈ 0.033 in from the left and are 4635 / 4995 ≈ 0.928 wide.
    PatternBoardBack = picture(this, 7080, 5640, 4995, 3165, "TicketPanel",
                               artwork::ticketPanel90(sizeOf(4995, 3165), rowTops, 660 / 3165.0,
                                                      (7245 - 7080) / 4995.0, 4635 / 4995.0));
    const QSize banner = sizeOf(4995, 1005);
    // The four banners share one place; setPattern shows only the chosen one, and pattern() reads
    // the choice back from which banner is shown.
    NoPatternBanner = picture(this, 7080, 5640, 4995, 1005, "NoGameChosen",
                              artwork::patternBanner90({"No Game Chosen"}, banner, QColor(0x55, 0x55, 0x66)));
    OneLineAnywayPatternBanner = picture(this, 7080, 5640, 4995, 1005, "Any1Line",
                                         artwork::patternBanner90({"Any 1 Line"}, banner, pal::kRoyal));
    TwoLinesAnywayPatternBanner = picture(this, 7080, 5640, 4995, 1005, "Any2Lines",
                                          artwork::patternBanner90({"Any 2 Lines"}, banner, pal::kPurple));
    FullHousePatternBanner =
        picture(this, 7080, 5640, 4995, 1005, "FullHouse",
                artwork::patternBanner90({"Full House", "All Lines"}, banner, pal::kRed));
    // One drawn bar serves all three rows; ShowTheRightREDBAR sets which rows show from redRowsOf
    // the pattern.
    const QImage bar = artwork::redRowBar90(sizeOf(4635, 660));
    RedRow1 = picture(this, 7240, 6650, 4635, 660, "RedRow", bar);
    RedRow2 = picture(this, 7245, 7280, 4635, 660, "RedRow", bar);
    RedRow3 = picture(this, 7245, 7900, 4635, 660, "RedRow", bar);
    ChooseGameButton =
        picture(this, 12480, 5760, 1920, 1470, "ChooseGamePattern",
                artwork::button("Choose Game Pattern", sizeOf(1920, 1470), pal::kPurple), true);
}

// Two pairs share a place and are swapped by their clicks: the auto-caller OFF/ON buttons at
// (1680, 6720) and the mute buttons at (12360, 7920).
void Zavar90::buildCommandButtons() {
    CallANumberButton = picture(this, 360, 5640, 2310, 960, "CallANumber",
                                artwork::button("Call A Number", sizeOf(2310, 960), pal::kCallGreen), true);
    RepeatNumberButton = picture(this, 100, 6720, 1485, 1005, "RepeatNumber",
                                 artwork::button("Repeat Number", sizeOf(1485, 1005), pal::kRoyal), true);
    TurnAutoVuvudiOFFButton =
        picture(this, 1680, 6720, 1485, 1005, "AutoOff",
                artwork::button("Turn Auto-caller OFF", sizeOf(1485, 1005), pal::kRed), true);
    TurnAutoVuvudiONButton =
        picture(this, 1680, 6720, 1485, 1005, "AutoOn",
                artwork::button("Turn Auto-caller ON", sizeOf(1485, 1005), pal::kGreen), true);
    ResetGame = picture(this, 100, 7800, 1485, 1005, "ResetGame",
                        artwork::button("Reset Game", sizeOf(1485, 1005), pal::kAmber), true);
    ResetEverythingButton =
        picture(this, 1680, 7800, 1485, 1005, "ResetEverything",
                artwork::button("Reset\nEvery-\nthing!", sizeOf(1485, 1005), QColor(0xb0, 0x1c, 0x1c)), true);
    // The two view buttons lie apart. Each click hides its own button, shows the other one and
    // relights the tiles for the view chosen.
    ShowNumCall = picture(this, 3480, 5760, 1920, 1470, "ShowNumbersCalled",
                          artwork::button("Show Numbers Called", sizeOf(1920, 1470), pal::kGreen), true);
    ShowNumUnCall =
        picture(this, 3480, 7320, 1920, 1470, "ShowNumbersUncalled",
                artwork::button("Show Numbers Uncalled", sizeOf(1920, 1470), QColor(0x7a, 0xa8, 0x1e)), true);
    turnmuteoff =
        picture(this, 12360, 7920, 1035, 885, "Unmute", artwork::muteButton90(sizeOf(1035, 885), true), true);
    turnmuteon =
        picture(this, 12360, 7920, 1035, 885, "Mute", artwork::muteButton90(sizeOf(1035, 885), false), true);
    ExitButton =
        picture(this, 13560, 7920, 1035, 885, "ExitCross", artwork::exitCross(sizeOf(1035, 885)), true);
    EditShortcutsButton = picture(this, 120, 9550, 2100, 735, "EditShortcuts",
                                  artwork::button("Edit Shortcuts", sizeOf(2100, 735), pal::kTeal), true);
}

// Each entry names the member to fill, its twips place and the letter drawn until a key icon file
// replaces it. keyIconImage maps the commands onto these same members.
void Zavar90::buildShortcutStrip() {
    const struct {
        Image** image;
        double left, top;
        char letter;
    } icons[] = {{&CallANumberIMG, 2280, 9080, 'C'}, {&RepeatNumberIMG, 2280, 9480, 'G'},
                 {&OpenPatternIMG, 2280, 9900, 'R'}, {&ResetGameIMG, 8040, 9080, 'A'},
                 {&CheckCardIMG, 8040, 9480, 'O'},   {&ShowOptionsIMG, 8040, 9900, 'M'},
                 {&AutoCallONIMG, 11640, 9080, 'S'}, {&AutocallOFFIMG, 11640, 9900, 'V'}};
    // All eight icons are 285 by 345 twips and are named Key plus their letter, such as KeyC.
    for (const auto& icon : icons)
        *icon.image = picture(this, icon.left, icon.top, 285, 345, QString("Key%1").arg(icon.letter),
                              artwork::keyIconPicture(QChar(icon.letter), sizeOf(285, 345)));
    // The call key's icon over the start picture lies in front of it.
    BigShortCutSymbol->raise();
}

}  // namespace vuvudi
