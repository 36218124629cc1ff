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

    void Key_Click(int letter) override;
    // Writes the key files, hands the key tile back to the editor and closes.
    void GoBackButton_Click() override;
    // Gives all eight commands their default keys and writes the key files.
    void ResetShortcutsButton_Click() override;
    // The close box writes nothing; the editor's tile follows the board's key.
    void Form_QueryUnload() override;
};

}  // namespace vuvudi
