#include "preferences/EditShortcutsForm.h"

#include "platform/widgets/Forms.h"
#include "preferences/ChooseKey.h"
#include "preferences/KeyChoices.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

EditShortcutsForm::EditShortcutsForm(Services& services)
    : ShortcutEditorWindow(services, kFormName, KeyChoices::kCommands75) {}

void EditShortcutsForm::Form_Load() {
    for (int n = 0; n < ShortcutKeys::kCommands; ++n) reloadTile(n);
    centreOnScreen();
}

void EditShortcutsForm::reloadTile(int command) {
    loadTile(command, forms().get<Zavar75V3>().shortcuts.ShortCutTXT[command]);
}

void EditShortcutsForm::Banner_Click(int command) {
    // The picker may still hold a letter for another command that was never handed
    // back: that command's tile shows its key again before the picker moves on.
    if (ChooseKey* open = forms().find<ChooseKey>(); open && open->chosenCommand() >= 0)
        reloadTile(open->chosenCommand());
    ChooseKey& picker = forms().get<ChooseKey>();
    picker.Show();
    picker.BannerPic->copyPicture(*Banner[command]);
    picker.ShortCutLetterIMG->copyPicture(*ShortCutIMG[command]);
    picker.ShortCutChosenTXT = QString::number(command + 1);
    CheckForKeysUsed();
}

void EditShortcutsForm::CheckForKeysUsed() {
    const auto& keys = forms().get<Zavar75V3>().shortcuts.ShortCutTXT;
    forms().get<ChooseKey>().hideLetters(KeyChoices::held(keys, KeyChoices::kCommands75));
}

}  // namespace vuvudi
