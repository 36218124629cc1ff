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

const std::string& EditShortcutsForm90::boardKey(int command) {
    return forms().get<Zavar90>().shortcuts.ShortCutTXT[command];
}

LetterPickerWindow* EditShortcutsForm90::openPicker() {
    return forms().find<ChooseKey90>();
}

LetterPickerWindow& EditShortcutsForm90::picker() {
    return forms().get<ChooseKey90>();
}

void EditShortcutsForm90::CheckForKeysUsed() {
    const auto& keys = forms().get<Zavar90>().shortcuts.ShortCutTXT;
    forms().get<ChooseKey90>().hideLetters(
        KeyChoices::either(KeyChoices::held(keys, KeyChoices::kCommands90),
                           KeyChoices::heldInFiles(services_.folder, KeyChoices::kOnlyOn75)));
}

}  // namespace vuvudi
