/*
 * Binds the shared shortcut editor to the 75-number board Zavar75V3 and its picker ChooseKey.
 * BoardCommands::k75 decides which banners show, and the editor checks openPicker's result for
 * null before use.
 */
#include "preferences/EditShortcutsForm.h"

#include "platform/widgets/Forms.h"
#include "preferences/ChooseKey.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

EditShortcutsForm::EditShortcutsForm(Services& services)
    : ShortcutEditorWindow(services, kFormName, BoardCommands::k75) {}

ShortcutBoard& EditShortcutsForm::board() {
    return forms().get<Zavar75V3>();
}

LetterPickerWindow* EditShortcutsForm::openPicker() {
    return forms().find<ChooseKey>();
}

LetterPickerWindow& EditShortcutsForm::picker() {
    return forms().get<ChooseKey>();
}

}  // namespace vuvudi
