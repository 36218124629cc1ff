#include "preferences/EditShortcutsForm90.h"

#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "preferences/ChooseKey90.h"
#include "preferences/KeyChoices.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

EditShortcutsForm90::EditShortcutsForm90(Services& services)
    : ShortcutEditorWindow(services, kFormName, KeyChoices::kCommands90) {}

void EditShortcutsForm90::Form_Load() {
    for (const int n : KeyChoices::kCommands90) reloadTile(n);
    centreOnScreen();
}

void EditShortcutsForm90::reloadTile(int command) {
    loadTile(command, forms().get<Zavar90>().shortcuts.ShortCutTXT[command]);
}

void EditShortcutsForm90::Banner_Click(int command) {
    // A letter given but never handed back: that command's tile shows its key again
    // before the picker moves on.
    if (ChooseKey90* open = forms().find<ChooseKey90>(); open && open->chosenCommand() >= 0)
        reloadTile(open->chosenCommand());
    ChooseKey90& picker = forms().get<ChooseKey90>();
    picker.Show();
    picker.BannerPic->copyPicture(*Banner[command]);
    picker.ShortCutLetterIMG->copyPicture(*ShortCutIMG[command]);
    picker.ShortCutChosenTXT = QString::number(command + 1);
    CheckForKeysUsed();
}

void EditShortcutsForm90::CheckForKeysUsed() {
    const auto& keys = forms().get<Zavar90>().shortcuts.ShortCutTXT;
    forms().get<ChooseKey90>().hideLetters(
        KeyChoices::either(KeyChoices::held(keys, KeyChoices::kCommands90),
                           KeyChoices::heldInFiles(services_.folder, KeyChoices::kOnlyOn75)));
}

}  // namespace vuvudi
