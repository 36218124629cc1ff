#include "preferences/ChooseKey90.h"

#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "preferences/EditShortcutsForm90.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

namespace {

// The commands whose tile the editor shows.
bool hasTile(int command) {
    for (const int n : KeyChoices::kCommands90)
        if (n == command) return true;
    return false;
}

}  // namespace

ChooseKey90::ChooseKey90(Services& services) : LetterPickerWindow(services, kFormName) {}

void ChooseKey90::Key_Click(int letter) {
    ShortCutLetterIMG->copyPicture(*Key[letter]);
    if (const int command = chosenCommand(); command >= 0) {
        Zavar90& board = forms().get<Zavar90>();
        board.shortcuts.assign(command, std::string(1, static_cast<char>('A' + letter)));
        board.showKeyIcon(command);
    }
    ResetShowAllLetters();
    forms().get<EditShortcutsForm90>().CheckForKeysUsed();
}

void ChooseKey90::GoBackButton_Click() {
    forms().get<Zavar90>().SaveAllOfTheKeyboardShortcuts();
    if (const int command = chosenCommand(); hasTile(command)) {
        EditShortcutsForm90& editor = forms().get<EditShortcutsForm90>();
        editor.ShortCutIMG[command]->copyPicture(*ShortCutLetterIMG);
        editor.reloadTile(command);
    }
    Unload();
}

void ChooseKey90::ResetShortcutsButton_Click() {
    Zavar90& board = forms().get<Zavar90>();
    const KeyChoices::Keys keys = KeyChoices::reset90(
        board.shortcuts.ShortCutTXT, KeyChoices::heldInFiles(services_.folder, KeyChoices::kOnlyOn75));
    for (const int command : KeyChoices::kCommands90) board.shortcuts.assign(command, keys[command]);
    for (const int command : KeyChoices::kCommands90) board.showKeyIcon(command);
    ResetShowAllLetters();
    EditShortcutsForm90& editor = forms().get<EditShortcutsForm90>();
    editor.CheckForKeysUsed();
    for (const int command : KeyChoices::kCommands90) editor.reloadTile(command);
    if (const int command = chosenCommand(); command >= 0) {
        BannerPic->copyPicture(*editor.Banner[command]);
        ShortCutLetterIMG->copyPicture(*editor.ShortCutIMG[command]);
    }
    forms().get<Zavar90>().SaveAllOfTheKeyboardShortcuts();
}

void ChooseKey90::Form_QueryUnload() {
    if (EditShortcutsForm90* editor = forms().find<EditShortcutsForm90>(); editor && hasTile(chosenCommand()))
        editor->reloadTile(chosenCommand());
}

}  // namespace vuvudi
