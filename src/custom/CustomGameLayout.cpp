// Builds the editor's controls at their places (twips).
#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/CustomArt.h"
#include "custom/CustomGame.h"
#include "platform/widgets/ControlBuilders.h"

namespace vuvudi {

namespace {

using artwork::palette::kAmber;
using artwork::palette::kCallGreen;
using artwork::palette::kPurple;
using artwork::palette::kRed;
using artwork::palette::kRoyal;
using artwork::palette::kTeal;

// Letter names in column order, index 0 to 4; they name the column pictures and the Remove and
// Call buttons and build those buttons' captions.
constexpr const char* kLetterNames[5] = {"B", "I", "N", "G", "O"};

// A label from makeLabel realigned to the top left, so wrapped help text starts at its box's
// corner whatever alignment makeLabel gave it.
Label* helpText(QWidget* parent, double left, double top, double width, double height, const QString& text,
                double points) {
    Label* label = makeLabel(parent, left, top, width, height, text, points);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// Help text and banner first, then the grid, the letter rows, the four command buttons and the
// saved-pattern controls; every place and size is in twips.
void CustomGame::buildControls() {
    Label1 = helpText(this, 120, 120, 1335, 375, "How To:", 14.25);
    Label2 = helpText(this, 120, 600, 3375, 1935,
                      "Here you can make your own pattern. To add a block to your pattern, click on it, and "
                      "it will turn red. You can also unselect it by clicking on it again. To remove a "
                      "column, see the options below. ",
                      11.25);
    Label3 = helpText(
        this, 120, 2640, 3375, 1215,
        "You can also click RANDOMIZE to make a random pattern. When you are done, click DONE! ", 11.25);
    patternbanner = makeImage(this, 1320, 120, 2130, 420, "CustomGameBanner",
                              [](QSize s) { return artwork::banner("Custom Game", s); });
    buildGrid();
    buildLetterRows();
    // Only the buttons are made here; what Reset Pattern, Randomize!, Cancel and Done do is in
    // their Click handlers.
    Image8 = makeButton(this, 4800, 5520, 3045, 480, "Reset Pattern", kTeal, "ResetPattern");
    Image7 = makeButton(this, 4800, 6120, 3045, 480, "Randomize!", kPurple, "Randomize");
    Image9 = makeButton(this, 5160, 6720, 2310, 465, "Cancel", kRed, "Cancel");
    closebutton = makeButton(this, 7680, 6720, 2310, 465, "Done", kCallGreen, "Done");
    buildSavedPatterns();
}

void CustomGame::buildGrid() {
    // One row per column letter: left, top, width and height in twips, each letter with its own
    // size.
    const double letterPlaces[5][4] = {{3960, 360, 540, 780},
                                       {5040, 360, 525, 735},
                                       {6000, 360, 720, 795},
                                       {7200, 360, 660, 780},
                                       {8160, 360, 735, 750}};
    for (int c = 0; c < 5; ++c) {
        const auto& at = letterPlaces[c];
        columnLetters[c] = makeImage(this, at[0], at[1], at[2], at[3], QString("Letter") + kLetterNames[c],
                                     [c](QSize s) { return artwork::customColumnLetter(s, c); });
    }
    // Bottom to top at one place: blue, red, grey.
    for (int i = 0; i < 25; ++i) {
        // Cells run down each column: i / 5 is the column, i % 5 the row; cell 7 is column 1, row
        // 2, at left 3720 + 1080 = 4800 and top 1200 + 2 × 840 = 2880.
        const double left = 3720 + 1080 * (i / 5), top = 1200 + 840 * (i % 5);
        // Only the blue and red art mark the free centre cell; the grey art is drawn the same for
        // every cell.
        const bool centre = i == kFreeCell;
        // The three pictures share one rectangle; a later sibling widget lies above an earlier
        // one, so grey covers red and red covers blue.
        blue[i] = makeImage(
            this, left, top, 1035, 855, "BlueCell",
            [centre](QSize s) { return artwork::customCell(s, 0, centre); }, Qt::PointingHandCursor);
        SelectedBlock[i] = makeImage(
            this, left, top, 1035, 855, "RedCell",
            [centre](QSize s) { return artwork::customCell(s, 1, centre); }, Qt::PointingHandCursor);
        // The grey picture has no click handler, so a click on a showing grey cell reaches neither
        // the blue nor the red handler.
        greyout[i] = makeImage(this, left, top, 1035, 855, "GreyCell",
                               [](QSize s) { return artwork::customCell(s, 2, false); });
        // Each handler gets the cell's index from the lambda's copy of i.
        connect(blue[i], &Image::clicked, this, [this, i] { blue_Click(i); });
        connect(SelectedBlock[i], &Image::clicked, this, [this, i] { SelectedBlock_Click(i); });
    }
}

void CustomGame::buildLetterRows() {
    // Built in a loop and then copied into the named members that the rest of the form uses.
    std::array<Image*, 5> removes{}, calls{}, ons{}, offs{};
    for (int c = 0; c < 5; ++c) {
        // Gives the quoted plural, for column 0 "B's" with its quotes.
        const QString letter = QString("\"%1's\"").arg(kLetterNames[c]);
        const double top = 4200 + 600 * c;
        // Every Remove and Call picture gets this same reference caption besides its own.
        const QString widest = QStringLiteral("Remove \"O's\"");
        // Remove and Call buttons share one rectangle, the later Call button lying above; which
        // shows is decided elsewhere.
        removes[c] = makeImage(
            this, 120, top, 2250, 525, QString("Remove") + kLetterNames[c],
            [&](QSize s) { return artwork::letterButton("Remove " + letter, widest, s, kRoyal); },
            Qt::PointingHandCursor);
        calls[c] = makeImage(
            this, 120, top, 2250, 525, QString("Call") + kLetterNames[c],
            [&](QSize s) { return artwork::letterButton("Call " + letter, widest, s, kAmber); },
            Qt::PointingHandCursor);
        // The on and off lights also share one place, 120 twips below the button's top.
        ons[c] = makeImage(this, 2520, top + 120, 120, 240, "LightOn",
                           [](QSize s) { return artwork::letterLight(s, true); });
        offs[c] = makeImage(this, 2520, top + 120, 120, 240, "LightOff",
                            [](QSize s) { return artwork::letterLight(s, false); });
        // Both handlers get the column index, 0 for B through 4 for O.
        connect(removes[c], &Image::clicked, this, [this, c] { removeLetter(c); });
        connect(calls[c], &Image::clicked, this, [this, c] { callLetter(c); });
    }
    donotcallBbutton = removes[0];
    donotcallibutton = removes[1];
    donotcallnbutton = removes[2];
    donotcallgbutton = removes[3];
    donotcallobutton = removes[4];
    YesCallBButton = calls[0];
    YesCallIButton = calls[1];
    YesCallNButton = calls[2];
    YesCallGButton = calls[3];
    YesCallOButton = calls[4];
    dontcallbON = ons[0];
    dontcallION = ons[1];
    dontcallNON = ons[2];
    dontcallGON = ons[3];
    dontcallOON = ons[4];
    dontcallbOFF = offs[0];
    dontcalliOFF = offs[1];
    dontcallnOFF = offs[2];
    dontcallgOFF = offs[3];
    dontcalloOFF = offs[4];
}

void CustomGame::buildSavedPatterns() {
    CustomGameList = new ListBox(this);
    // The saved-pattern list and the name box sit in a column to the right of the grid.
    placeTwips(CustomGameList, 10230, 1920, 3015, 2340);
    CustomGameList->setFont(vbFont("Arial", 12, true));
    CustomGameNameTXT = new TextBox(this);
    placeTwips(CustomGameNameTXT, 10230, 5120, 3015, 405);
    CustomGameNameTXT->setFont(vbFont("Arial", 12, true));
    CustomGameNameTXT->setAlignment(Qt::AlignCenter);
    CustomGameNameTXT->setText("Enter Name Here");
    // Names longer than 100 characters cannot be typed into the box.
    CustomGameNameTXT->setMaxLength(100);
    SAVEPATTERNBUTTON = makeButton(this, 10270, 6000, 2940, 975, "Save Pattern", kCallGreen, "SavePattern");
    DeletePatternButton = makeButton(this, 10270, 7080, 2940, 975, "Delete Pattern", kRed, "DeletePattern");
    // Tab moves from the list to the name box.
    setTabOrder(CustomGameList, CustomGameNameTXT);
}

// Rebuilds the five named members as an array; at throws std::out_of_range for a column outside 0
// to 4, and so do the three accessors below.
Image* CustomGame::removeButton(int column) const {
    return std::array<Image*, 5>{donotcallBbutton, donotcallibutton, donotcallnbutton, donotcallgbutton,
                                 donotcallobutton}
        .at(column);
}

Image* CustomGame::callButton(int column) const {
    return std::array<Image*, 5>{YesCallBButton, YesCallIButton, YesCallNButton, YesCallGButton,
                                 YesCallOButton}
        .at(column);
}

Image* CustomGame::onLight(int column) const {
    return std::array<Image*, 5>{dontcallbON, dontcallION, dontcallNON, dontcallGON, dontcallOON}.at(column);
}

Image* CustomGame::offLight(int column) const {
    return std::array<Image*, 5>{dontcallbOFF, dontcalliOFF, dontcallnOFF, dontcallgOFF, dontcalloOFF}.at(
        column);
}

void CustomGame::paintEvent(QPaintEvent*) {
    // The background is rebuilt only when the form's size has changed; otherwise the cached image
    // is drawn again.
    if (background_.size() != size())
        background_ = artwork::customEditorBackground(size(), px(1500) / 1500.0);
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
