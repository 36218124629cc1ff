/*
 * Binds the shared letter picker to the 75-number board Zavar75V3 and its editor
 * EditShortcutsForm. The picker checks openEditor's result, looked up with find, for null before
 * using it.
 */
#include "preferences/ChooseKey.h"

#include "platform/widgets/Forms.h"
#include "preferences/EditShortcutsForm.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

ChooseKey::ChooseKey(Services& services) : LetterPickerWindow(services, kFormName, BoardCommands::k75) {}

ShortcutBoard& ChooseKey::board() {
    return forms().get<Zavar75V3>();
}

ShortcutEditorWindow& ChooseKey::editor() {
    return forms().get<EditShortcutsForm>();
}

ShortcutEditorWindow* ChooseKey::openEditor() {
    return forms().find<EditShortcutsForm>();
}

}  // namespace vuvudi
