#include "preferences/ChooseKey.h"

#include "platform/widgets/Forms.h"
#include "preferences/EditShortcutsForm.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

ChooseKey::ChooseKey(Services& services) : LetterPickerWindow(services, kFormName) {}

void ChooseKey::Key_Click(int letter) {
    ShortCutLetterIMG->copyPicture(*Key[letter]);
    if (const int command = chosenCommand(); command >= 0) {
        Zavar75V3& board = forms().get<Zavar75V3>();
        board.shortcuts.assign(command, std::string(1, static_cast<char>('A' + letter)));
        board.showCommandKeyPictures(command);
    }
    ResetShowAllLetters();
    forms().get<EditShortcutsForm>().CheckForKeysUsed();
}

void ChooseKey::GoBackButton_Click() {
    forms().get<Zavar75V3>().SaveAllOfTheKeyboardShortcuts();
    if (const int command = chosenCommand(); command >= 0) {
        EditShortcutsForm& editor = forms().get<EditShortcutsForm>();
        editor.ShortCutIMG[command]->copyPicture(*ShortCutLetterIMG);
        editor.reloadTile(command);
    }
    Unload();
}

void ChooseKey::ResetShortcutsButton_Click() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    for (const int command : KeyChoices::kCommands75)
        board.shortcuts.assign(command, KeyChoices::kResetKeys75[command]);
    board.LoadKeyboardShortCutIMGS();
    ResetShowAllLetters();
    EditShortcutsForm& editor = forms().get<EditShortcutsForm>();
    editor.CheckForKeysUsed();
    for (const int command : KeyChoices::kCommands75) editor.reloadTile(command);
    if (const int command = chosenCommand(); command >= 0) {
        BannerPic->copyPicture(*editor.Banner[command]);
        ShortCutLetterIMG->copyPicture(*editor.ShortCutIMG[command]);
    }
    forms().get<Zavar75V3>().SaveAllOfTheKeyboardShortcuts();
}

void ChooseKey::Form_QueryUnload() {
    if (EditShortcutsForm* editor = forms().find<EditShortcutsForm>(); editor && chosenCommand() >= 0)
        editor->reloadTile(chosenCommand());
}

}  // namespace vuvudi
