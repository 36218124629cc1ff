/*
 * Builds the screen-options window for Zavar75V3: two colour-mode bars in one spot, and for each
 * screen element a bar in a shown panel and another in a hidden panel. A click writes the board's
 * settings text, calls the board's matching method and swaps which picture is visible. Form_Load
 * and showSettings set the pictures from the board's settings, and the exit button saves the
 * colour status before unloading.
 */
#include "preferences/CustomizeScreen.h"

#include <QPainter>

#include "artwork/PreferencesArt.h"
#include "artwork/WindowArt.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

CustomizeScreen::CustomizeScreen(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder(/*minimiseButton=*/true);
    setSizeTwips(14835, 8565);
    Image1 = makeImage(this, 1320, 120, 9900, 1080, "CustomizeTitle",
                       [](QSize s) { return artwork::preferencesTitle("Customize Your Zavar Screen", s); });
    // ColorModeON and ColorModeOFF share one rectangle, and the code keeps one of them visible. ON
    // means colour is in use, and a click on it turns the board grey; OFF does the reverse.
    ColorModeON = makeImage(
        this, 1080, 1440, 10365, 1230, "ColorMode", [](QSize s) { return artwork::colourModeBar(true, s); },
        Qt::PointingHandCursor);
    ColorModeOFF = makeImage(
        this, 1080, 1440, 10365, 1230, "GreyMode", [](QSize s) { return artwork::colourModeBar(false, s); },
        Qt::PointingHandCursor);
    ShowOptionsBack = makePanel(this, 120, 2880, 6150, 5230);
    ShowOptionsBack->setArtwork(QPixmap::fromImage(artwork::itemPanel(true, ShowOptionsBack->size())),
                                "ShownItems");
    ShowOptionsBackHIDE = makePanel(this, 6360, 2880, 6150, 5230);
    ShowOptionsBackHIDE->setArtwork(
        QPixmap::fromImage(artwork::itemPanel(false, ShowOptionsBackHIDE->size())), "HiddenItems");
    CustomSidebar = makePanel(this, 12530, 0, 2320, 8570);
    CustomSidebar->setArtwork(QPixmap::fromImage(artwork::customizeSidebar(CustomSidebar->size())),
                              "Sidebar");
    ExitButton = makeImage(CustomSidebar, 600, 7320, 1050, 1005, "ExitCross", artwork::exitCross,
                           Qt::PointingHandCursor);
    // Both bars of element e sit at the same place in their panels, 960 twips apart from 1200, so
    // element 3's are at 4080. A click in the shown panel hides the element, and one in the hidden
    // panel shows it.
    for (int e = 0; e < BoardSettings::kScreenElements; ++e) {
        auto item = [e](PictureBox* panel) {
            return makeImage(
                panel, 240, 1200 + 960 * e, 5760, 795, QStringLiteral("ScreenItem%1").arg(e),
                [e](QSize s) { return artwork::screenItemBar(e, s); }, Qt::PointingHandCursor);
        };
        shown_[e] = item(ShowOptionsBack);
        hidden_[e] = item(ShowOptionsBackHIDE);
        connect(shown_[e], &Image::clicked, this, [this, e] { setElement(e, false); });
        connect(hidden_[e], &Image::clicked, this, [this, e] { setElement(e, true); });
    }
    // The named members alias the array entries, so the element numbers 0 to 3 here must match
    // those used by the header's _Click methods.
    TopToolbarShow = shown_[0];
    TopToolbarHIDE = hidden_[0];
    AddZavarLettersSHOW = shown_[1];
    AddZavarLettersHIDE = hidden_[1];
    SmallPatternSHOW = shown_[2];
    SmallPatternHIDE = hidden_[2];
    NumberBoardSHOW = shown_[3];
    NumberBoardHIDE = hidden_[3];
    connect(ColorModeON, &Image::clicked, this, &CustomizeScreen::ColorModeON_Click);
    connect(ColorModeOFF, &Image::clicked, this, &CustomizeScreen::ColorModeOFF_Click);
    connect(ExitButton, &Image::clicked, this, &CustomizeScreen::ExitButton_Click);
}

void CustomizeScreen::Form_Load() {
    const std::string& scheme = forms().get<Zavar75V3>().settings.ColorModeTXT;
    // A scheme text that is neither GREY nor COLOR leaves both pictures as they were built.
    if (scheme == "GREY") {
        ColorModeON->hide();
        ColorModeOFF->show();
    }
    if (scheme == "COLOR") {
        ColorModeON->show();
        ColorModeOFF->hide();
    }
    centreOnScreen();
}

// Labels other than ON and OFF leave that element's bars untouched.
void CustomizeScreen::showSettings(const std::array<std::string, BoardSettings::kScreenElements>& labels) {
    for (int e = 0; e < BoardSettings::kScreenElements; ++e)
        if (labels[e] == "ON") {
            shown_[e]->show();
            hidden_[e]->hide();
        }
    for (int e = 0; e < BoardSettings::kScreenElements; ++e)
        if (labels[e] == "OFF") {
            shown_[e]->hide();
            hidden_[e]->show();
        }
}

void CustomizeScreen::setElement(int element, bool on) {
    Zavar75V3& board = forms().get<Zavar75V3>();
    // The label is written before ShowScreenElement runs. element must lie in
    // 0..kScreenElements-1, and nothing here checks it.
    board.settings.ControlLabel[element] = on ? "ON" : "OFF";
    shown_[element]->setVisible(on);
    hidden_[element]->setVisible(!on);
    board.ShowScreenElement(element, on);
}

void CustomizeScreen::ColorModeON_Click() {
    ColorModeON->hide();
    ColorModeOFF->show();
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.settings.ColorModeTXT = "GREY";
    board.MakeItGREY();
}

void CustomizeScreen::ColorModeOFF_Click() {
    ColorModeON->show();
    ColorModeOFF->hide();
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.settings.ColorModeTXT = "COLOR";
    board.MakeItCOLOR();
}

void CustomizeScreen::ExitButton_Click() {
    // The save goes through the board, since this window keeps no copy of any setting.
    forms().get<Zavar75V3>().SaveColorStatus();
    Unload();
}

void CustomizeScreen::paintEvent(QPaintEvent*) {
    // Rendered on first paint and again only when the window's size changes.
    if (background_.size() != size()) background_ = artwork::customizeBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
