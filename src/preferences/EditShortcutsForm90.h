#pragma once

#include "preferences/ShortcutEditorWindow.h"

namespace vuvudi {

// The 90-number board's shortcut editor: the six commands that board answers, each
// with the tile of its key; a banner click opens the letter picker ChooseKey90.
class EditShortcutsForm90 : public ShortcutEditorWindow {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "EditShortcutsForm90";
    explicit EditShortcutsForm90(Services& services);

protected:
    ShortcutBoard& board() override;
    LetterPickerWindow* openPicker() override;
    LetterPickerWindow& picker() override;
};

}  // namespace vuvudi
