// The board's shortcut editor command.
#include "platform/widgets/Forms.h"
#include "preferences/EditShortcutsForm90.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

void Zavar90::EditShortcutsButton_Click() {
    forms().get<EditShortcutsForm90>().Show();
}

}  // namespace vuvudi
