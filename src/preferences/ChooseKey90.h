#pragma once

#include "preferences/LetterPickerWindow.h"

namespace vuvudi {

// The 90-number board's letter picker: offers the letters no command holds, in this
// board or, for the two commands only the 75-number board answers, in the shared files,
// and gives a clicked one to the command being edited, on the board at once.
class ChooseKey90 : public LetterPickerWindow {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "ChooseKey90";
    explicit ChooseKey90(Services& services);

protected:
    ShortcutBoard& board() override;
    ShortcutEditorWindow& editor() override;
    ShortcutEditorWindow* openEditor() override;
};

}  // namespace vuvudi
