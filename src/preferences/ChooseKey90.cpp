/*
 * Binds the shared letter picker to the 90-number board Zavar90 and its editor
 * EditShortcutsForm90, with BoardCommands::k90 deciding which commands get their tiles handed
 * back.
 */
#include "preferences/ChooseKey90.h"

#include "platform/widgets/Forms.h"
#include "preferences/EditShortcutsForm90.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

ChooseKey90::ChooseKey90(Services& services) : LetterPickerWindow(services, kFormName, BoardCommands::k90) {}

ShortcutBoard& ChooseKey90::board() {
    return forms().get<Zavar90>();
}

ShortcutEditorWindow& ChooseKey90::editor() {
    return forms().get<EditShortcutsForm90>();
}

ShortcutEditorWindow* ChooseKey90::openEditor() {
    return forms().find<EditShortcutsForm90>();
}

}  // namespace vuvudi
