// The board's preference commands: the shortcut editor and the Customize Screen
// window, and the key pictures the editor's letter picker asks for.
#include "platform/widgets/Forms.h"
#include "preferences/CustomizeScreen.h"
#include "preferences/EditShortcutsForm.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

void Zavar75V3::EditShortcutsButton_Click() {
    forms().get<EditShortcutsForm>().Show();
}

void Zavar75V3::CustomizeScreenButton_Click() {
    CustomizeScreen& window = forms().get<CustomizeScreen>();
    window.Show();
    window.showSettings(settings.ControlLabel);
}

void Zavar75V3::showKeyPictures(int command) {
    const std::string& key = shortcuts.ShortCutTXT[command];
    if (command == ShortcutKeys::CallANumber) showKeyIcon(BigShortCutSymbol, key);
    showKeyIcon(keyIconImage(command), key);
    if (command == ShortcutKeys::CallANumber) showKeyTile(BigShortCutSymbolIMG, key);
}

}  // namespace vuvudi
