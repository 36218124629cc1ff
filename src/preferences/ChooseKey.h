#pragma once

#include "preferences/LetterPickerWindow.h"

namespace vuvudi {

// The 75-number board's letter picker: offers the letters no command holds and gives
// a clicked one to the command being edited, on the board at once.
class ChooseKey : public LetterPickerWindow {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "ChooseKey";
    explicit ChooseKey(Services& services);

protected:
    ShortcutBoard& board() override;
    ShortcutEditorWindow& editor() override;
    ShortcutEditorWindow* openEditor() override;
};

}  // namespace vuvudi
