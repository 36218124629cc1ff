// The board's settings files, screen elements and colour scheme; its shortcut keys;
// the language, mute, repeat and exit commands.
#include "app/Welcome.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/LanguagePick75.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

// ---- Screen elements ---------------------------------------------------------------------

void Zavar75V3::LoadCustomSettings() {
    settings.LoadCustomSettings(services_.folder);
}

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
                moveTwips(calledImage(1, c), on ? 3720 : 14760, twipsTop(calledImage(1, c)));
                moveTwips(excludedImage(1, c), on ? 3720 : 14760, twipsTop(excludedImage(1, c)));
            }
            break;
        case 2:
            V6SpeedBar->resize(px(on ? 4710 : 1455), V6SpeedBar->height());
            break;
        case 3:
            NumberBoardBack->setVisible(on);
            break;
        default:
            break;
    }
}

void Zavar75V3::CheckNumberMode() {
    settings.LoadNumberMode(services_.folder);
    if (settings.NumberModeTXT == "Normal") ShowNormalNumberButton_Click();
    if (settings.NumberModeTXT == "Big") ShowBigNumberButton_Click();
}

void Zavar75V3::LoadColorStatus() {
    settings.LoadColorStatus(services_.folder);
    if (settings.ColorModeTXT == "GREY") MakeItGREY();
    if (settings.ColorModeTXT == "COLOR") MakeItCOLOR();
}

void Zavar75V3::SaveCustomSettings() {
    settings.SaveCustomSettings(services_.folder);
}
void Zavar75V3::SaveNumberMode() {
    settings.SaveNumberMode(services_.folder);
}
void Zavar75V3::SaveColorStatus() {
    settings.SaveColorStatus(services_.folder);
}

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

// The Customize Screen window and the shortcut editor open here once they exist; they
// call back ShowScreenElement, MakeItGREY, MakeItCOLOR, SaveColorStatus and
// SaveAllOfTheKeyboardShortcuts.
void Zavar75V3::CustomizeScreenButton_Click() {}
void Zavar75V3::EditShortcutsButton_Click() {}

// ---- Shortcut keys --------------------------------------------------------------------------

void Zavar75V3::loadShortcut(int command) {
    shortcuts.load(services_.folder, command);
    const std::string& key = shortcuts.ShortCutTXT[command];
    if (key.empty()) return;
    if (const auto icon = ShortcutKeys::keyIcon(services_.folder, key))
        keyIconImage(command)->loadPicture(*icon);
    if (command != ShortcutKeys::CallANumber) return;
    if (const auto tile = ShortcutKeys::keyTile(services_.folder, key))
        BigShortCutSymbolIMG->loadPicture(*tile);
    if (const auto icon = ShortcutKeys::keyIcon(services_.folder, key)) BigShortCutSymbol->loadPicture(*icon);
}

void Zavar75V3::LoadCallNumberShortcut() {
    loadShortcut(ShortcutKeys::CallANumber);
}
void Zavar75V3::LoadRepeatNumberShortcut() {
    loadShortcut(ShortcutKeys::RepeatNumber);
}
void Zavar75V3::LoadPatternChooseShortcut() {
    loadShortcut(ShortcutKeys::OpenPatternMenu);
}
void Zavar75V3::LoadResetGameShortcut() {
    loadShortcut(ShortcutKeys::ResetGame);
}
void Zavar75V3::LoadCheckCardShortcut() {
    loadShortcut(ShortcutKeys::CheckWinningCard);
}
void Zavar75V3::LoadOptionsShortcut() {
    loadShortcut(ShortcutKeys::ShowOptions);
}
void Zavar75V3::LoadAutoCallONShortcut() {
    loadShortcut(ShortcutKeys::AutoCallOn);
}
void Zavar75V3::LoadAutoCallOFFShortcut() {
    loadShortcut(ShortcutKeys::AutoCallOff);
}

void Zavar75V3::SaveCallNumberShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::CallANumber);
}
void Zavar75V3::SaveRepeatNumberShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::RepeatNumber);
}
void Zavar75V3::SavePatternChooseShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::OpenPatternMenu);
}
void Zavar75V3::SaveResetGameShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::ResetGame);
}
void Zavar75V3::SaveCheckCardShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::CheckWinningCard);
}
void Zavar75V3::SaveOptionsShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::ShowOptions);
}
void Zavar75V3::SaveAutoCallONShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::AutoCallOn);
}
void Zavar75V3::SaveAutoCallOFFShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::AutoCallOff);
}

// A file that cannot be written leaves the others to be written all the same.
void Zavar75V3::SaveAllOfTheKeyboardShortcuts() {
    SaveCallNumberShortcut();
    SaveRepeatNumberShortcut();
    SaveResetGameShortcut();
    SaveCheckCardShortcut();
    SaveOptionsShortcut();
    SavePatternChooseShortcut();
    SaveAutoCallOFFShortcut();
    SaveAutoCallONShortcut();
}

void Zavar75V3::LoadKeyboardShortCutIMGS() {
    for (int command = 0; command < ShortcutKeys::kCommands; ++command) {
        const std::string& key = shortcuts.ShortCutTXT[command];
        if (key.empty()) continue;
        const auto icon = ShortcutKeys::keyIcon(services_.folder, key);
        if (icon) keyIconImage(command)->loadPicture(*icon);
        if (command == ShortcutKeys::CallANumber) {
            if (icon) BigShortCutSymbol->loadPicture(*icon);
            if (const auto tile = ShortcutKeys::keyTile(services_.folder, key))
                BigShortCutSymbolIMG->loadPicture(*tile);
        }
    }
}

bool Zavar75V3::Form_KeyDown(int keyCode) {
    switch (shortcuts.commandForKey(keyCode)) {
        case ShortcutKeys::CallANumber:
            CallANumberButton_Click();
            return true;
        case ShortcutKeys::RepeatNumber:
            RepeatNumberButton_Click();
            return true;
        case ShortcutKeys::OpenPatternMenu:
            ChooseGamePatternButton_Click();
            return true;
        case ShortcutKeys::ResetGame:
            ResetGame_Click();
            return true;
        case ShortcutKeys::CheckWinningCard:
            CheckCardNumberButton_Click();
            return true;
        case ShortcutKeys::ShowOptions:
            ShowOptionsBarButton_Click();
            return true;
        case ShortcutKeys::AutoCallOn:
            TurnAutoVuvudiONButton_Click();
            return true;
        case ShortcutKeys::AutoCallOff:
            TurnAutoVuvudiOFFButton_Click();
            return true;
        default:
            return false;
    }
}

// ---- Language -------------------------------------------------------------------------------

void Zavar75V3::ChooseLanguageButton_Click() {
    forms().get<LanguagePick75>().Show();
}
void Zavar75V3::LanguageSymbol_Click() {
    ChooseLanguageButton_Click();
}

// ---- Mute, repeat, exit ---------------------------------------------------------------------

void Zavar75V3::MuteStatusButton_Click() {
    MuteStatusButton->hide();
    MuteStatusButtonOFF->show();
    MuteStatusButtonBIGNUMBER->hide();
    MuteStatusButtonOFFBIGNUMBER->show();
}

void Zavar75V3::MuteStatusButtonBIGNUMBER_Click() {
    MuteStatusButton_Click();
}

void Zavar75V3::MuteStatusButtonOFF_Click() {
    MuteStatusButton->show();
    MuteStatusButtonOFF->hide();
    MuteStatusButtonBIGNUMBER->show();
    MuteStatusButtonOFFBIGNUMBER->hide();
}

void Zavar75V3::MuteStatusButtonOFFBIGNUMBER_Click() {
    MuteStatusButtonOFF_Click();
}

void Zavar75V3::RepeatNumberButton_Click() {
    speak();
}
void Zavar75V3::RepeatNumberButtonBIG_Click() {
    RepeatNumberButton_Click();
}

void Zavar75V3::ExitButton_Click() {
    if (exiting_) return;
    exiting_ = true;
    AutoCall->setEnabled(false);
    SaveCustomSettings();
    SaveAllOfTheKeyboardShortcuts();
    SaveNumberMode();
    SaveColorStatus();
    Unload();
    forms().get<Welcome>().Show();
}

void Zavar75V3::BigExitButton_Click() {
    ExitButton_Click();
}

// Closing by the window frame is the board's exit.
void Zavar75V3::Form_QueryUnload() {
    ExitButton_Click();
}

}  // namespace vuvudi
