// The board's six shortcut keys: read from the key files the 75-number board shares,
// shown as key icons, written back at the exit, and dispatched on a key press.
#include "platform/widgets/Services.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

Image* Zavar90::keyIconImage(int command) const {
    switch (command) {
        case ShortcutKeys::CallANumber:
            return CallANumberIMG;
        case ShortcutKeys::RepeatNumber:
            return RepeatNumberIMG;
        case ShortcutKeys::OpenPatternMenu:
            return OpenPatternIMG;
        case ShortcutKeys::ResetGame:
            return ResetGameIMG;
        case ShortcutKeys::CheckWinningCard:
            return CheckCardIMG;
        case ShortcutKeys::ShowOptions:
            return ShowOptionsIMG;
        case ShortcutKeys::AutoCallOn:
            return AutoCallONIMG;
        case ShortcutKeys::AutoCallOff:
            return AutocallOFFIMG;
        default:
            return nullptr;
    }
}

// The icon file is read only here (at load, when a save takes newer keys from the
// files, and when the shortcut editor changes a key); a missing file keeps the picture
// shown.
void Zavar90::showKeyPictures(int command) {
    Image* icon = keyIconImage(command);
    const auto file = ShortcutKeys::keyIcon(services_.folder, shortcuts.ShortCutTXT[command]);
    if (!icon || !file) return;
    if (icon->loadPicture(*file) && command == ShortcutKeys::CallANumber)
        BigShortCutSymbol->loadPicture(*file);
}

void Zavar90::showAllKeyPictures() {
    for (const int command : BoardCommands::k90) showKeyPictures(command);
}

void Zavar90::loadShortcut(int command) {
    shortcuts.load(services_.folder, command);
    if (shortcuts.ShortCutTXT[command].empty()) return;
    showKeyPictures(command);
}

void Zavar90::LoadCallNumberShortcut() {
    loadShortcut(ShortcutKeys::CallANumber);
}
void Zavar90::LoadRepeatNumberShortcut() {
    loadShortcut(ShortcutKeys::RepeatNumber);
}
void Zavar90::LoadResetGameShortcut() {
    loadShortcut(ShortcutKeys::ResetGame);
}
void Zavar90::LoadPatternChooseShortcut() {
    loadShortcut(ShortcutKeys::OpenPatternMenu);
}
void Zavar90::LoadAutoCallONShortcut() {
    loadShortcut(ShortcutKeys::AutoCallOn);
}
void Zavar90::LoadAutoCallOFFShortcut() {
    loadShortcut(ShortcutKeys::AutoCallOff);
}

void Zavar90::SaveCallNumberShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::CallANumber);
}
void Zavar90::SaveRepeatNumberShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::RepeatNumber);
}
void Zavar90::SaveResetGameShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::ResetGame);
}
void Zavar90::SavePatternChooseShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::OpenPatternMenu);
}
void Zavar90::SaveAutoCallOFFShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::AutoCallOff);
}
void Zavar90::SaveAutoCallONShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::AutoCallOn);
}

// The keys of Check Winning Card and Show Options belong to the 75-number board and are
// never written here. A file that cannot be written leaves the others to be written. A
// key the other board saved since this one read its files is kept, not written over,
// and no letter is written for two commands, those two included.
void Zavar90::SaveAllOfTheKeyboardShortcuts() {
    settleKeysWithFiles(services_.folder);
    SaveCallNumberShortcut();
    SaveRepeatNumberShortcut();
    SaveResetGameShortcut();
    SavePatternChooseShortcut();
    SaveAutoCallOFFShortcut();
    SaveAutoCallONShortcut();
}

bool Zavar90::Form_KeyDown(int keyCode) {
    switch (shortcuts.commandForKey(keyCode)) {
        case ShortcutKeys::CallANumber:
            CallANumberButton_Click();
            return true;
        case ShortcutKeys::RepeatNumber:
            RepeatNumberButton_Click();
            return true;
        case ShortcutKeys::OpenPatternMenu:
            ChooseGameButton_Click();
            return true;
        case ShortcutKeys::ResetGame:
            ResetGame_Click();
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

}  // namespace vuvudi
