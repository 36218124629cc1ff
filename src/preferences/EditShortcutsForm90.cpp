/*
 * Binds the shared shortcut editor to the 90-number board Zavar90 and its picker ChooseKey90.
 * BoardCommands::k90 picks which of the eight banners and tiles stay visible.
 */
#include "preferences/EditShortcutsForm90.h"

#include "platform/widgets/Forms.h"
#include "preferences/ChooseKey90.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

EditShortcutsForm90::EditShortcutsForm90(Services& services)
    : ShortcutEditorWindow(services, kFormName, BoardCommands::k90) {}

ShortcutBoard& EditShortcutsForm90::board() {
    return forms().get<Zavar90>();
}

LetterPickerWindow* EditShortcutsForm90::openPicker() {
    return forms().find<ChooseKey90>();
}

LetterPickerWindow& EditShortcutsForm90::picker() {
    return forms().get<ChooseKey90>();
}

}  // namespace vuvudi
