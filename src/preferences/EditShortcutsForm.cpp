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

const std::string& EditShortcutsForm::boardKey(int command) {
    return forms().get<Zavar75V3>().shortcuts.ShortCutTXT[command];
}

LetterPickerWindow* EditShortcutsForm::openPicker() {
    return forms().find<ChooseKey>();
}

LetterPickerWindow& EditShortcutsForm::picker() {
    return forms().get<ChooseKey>();
}

void EditShortcutsForm::CheckForKeysUsed() {
    const auto& keys = forms().get<Zavar75V3>().shortcuts.ShortCutTXT;
    forms().get<ChooseKey>().hideLetters(KeyChoices::held(keys, KeyChoices::kCommands75));
}

}  // namespace vuvudi
