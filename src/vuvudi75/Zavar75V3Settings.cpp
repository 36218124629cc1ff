// The board's settings files, screen elements and colour scheme, and its language
// command.
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/LanguagePick75.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

// ---- Screen elements ---------------------------------------------------------------------

void Zavar75V3::LoadCustomSettings() {
    settings.LoadCustomSettings(services_.folder);
}

// Only the exact texts "ON" and "OFF" act; any other label leaves its element as it is.
void Zavar75V3::ApplyCustomSettings() {
    for (int k = 0; k < BoardSettings::kScreenElements; ++k) {
        if (settings.ControlLabel[k] == "OFF") ShowScreenElement(k, false);
        if (settings.ControlLabel[k] == "ON") ShowScreenElement(k, true);
    }
}

void Zavar75V3::ShowScreenElement(int element, bool on) {
    switch (element) {
        case 0:
            TopBar->setVisible(on);
            break;
        case 1:
            for (int c = 0; c < 5; ++c) {
                // Both the called and the excluded images of set 1 move across: to 3720 twips when
                // on, 14760 when off. Their tops stay.
                moveTwips(calledImage(1, c), on ? 3720 : 14760, twipsTop(calledImage(1, c)));
                moveTwips(excludedImage(1, c), on ? 3720 : 14760, twipsTop(excludedImage(1, c)));
            }
            break;
        case 2:
            // The width is 4710 when on and 1455 when off; the height is kept.
            V6SpeedBar->resize(px(on ? 4710 : 1455), V6SpeedBar->height());
            break;
        case 3:
            NumberBoardBack->setVisible(on);
            break;
        // Element numbers other than 0 to 3 change nothing.
        default:
            break;
    }
}

// The file is read first. A mode other than "Normal" or "Big" leaves the layout shown.
void Zavar75V3::CheckNumberMode() {
    settings.LoadNumberMode(services_.folder);
    if (settings.NumberModeTXT == "Normal") ShowNormalNumberButton_Click();
    if (settings.NumberModeTXT == "Big") ShowBigNumberButton_Click();
}

// As with the number mode, text other than "GREY" or "COLOR" leaves the present scheme.
void Zavar75V3::LoadColorStatus() {
    settings.LoadColorStatus(services_.folder);
    if (settings.ColorModeTXT == "GREY") MakeItGREY();
    if (settings.ColorModeTXT == "COLOR") MakeItCOLOR();
}

// The three savers write what settings holds; the board's exit calls them in turn.
void Zavar75V3::SaveCustomSettings() {
    settings.SaveCustomSettings(services_.folder);
}
void Zavar75V3::SaveNumberMode() {
    settings.SaveNumberMode(services_.folder);
}
void Zavar75V3::SaveColorStatus() {
    settings.SaveColorStatus(services_.folder);
}

// The background and its path change only when the file resolves and the picture loads; otherwise
// the old one stays. update() repaints with the new picture.
void Zavar75V3::loadBackground(const std::string& relative) {
    const auto file = programFile(relative);
    QPixmap picture;
    if (!file.empty() && picture.load(QString::fromStdString(file.string()))) {
        background_ = picture;
        backgroundPath_ = QString::fromStdString(file.string());
        update();
    }
}

void Zavar75V3::MakeItGREY() {
    // Both layouts' sidebars get the same picture, so switching layout keeps the scheme.
    NumberSidebar->loadPicture(programFile("\\ResourceFiles\\ColorGreySettings\\SidebarGrey.jpg"));
    NumberSidebarBIGNUMBER->loadPicture(programFile("\\ResourceFiles\\ColorGreySettings\\SidebarGrey.jpg"));
    GameBackBanner->loadPicture(programFile("\\ResourceFiles\\ColorGreySettings\\GameListBackGREY.jpg"));
    loadBackground("\\ResourceFiles\\ColorGreySettings\\Zavar75BackGREY.jpg");
}

void Zavar75V3::MakeItCOLOR() {
    NumberSidebar->loadPicture(programFile("\\ResourceFiles\\ColorGreySettings\\Sidebarblue.jpg"));
    NumberSidebarBIGNUMBER->loadPicture(programFile("\\ResourceFiles\\ColorGreySettings\\Sidebarblue.jpg"));
    GameBackBanner->loadPicture(programFile("\\ResourceFiles\\ColorGreySettings\\GameListBackGreen.jpg"));
    loadBackground("\\ResourceFiles\\ColorGreySettings\\Zavar75Backblue.jpg");
}

// ---- Language -------------------------------------------------------------------------------

void Zavar75V3::ChooseLanguageButton_Click() {
    // The language symbol opens the same picker.
    forms().get<LanguagePick75>().Show();
}
void Zavar75V3::LanguageSymbol_Click() {
    ChooseLanguageButton_Click();
}

}  // namespace vuvudi
