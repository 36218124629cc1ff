#pragma once

#include "preferences/ShortcutEditorWindow.h"

namespace vuvudi {

// The 75-number board's shortcut editor: its eight commands with their keys. A banner
// click opens the letter picker ChooseKey for that command. The keys live on the
// board; this window only shows them.
class EditShortcutsForm : public ShortcutEditorWindow {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "EditShortcutsForm";
    explicit EditShortcutsForm(Services& services);

protected:
    ShortcutBoard& board() override;
    LetterPickerWindow* openPicker() override;
    LetterPickerWindow& picker() override;
};

}  // namespace vuvudi
