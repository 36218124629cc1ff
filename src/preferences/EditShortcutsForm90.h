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

    void Form_Load() override;
    // Hides in the picker the letters the board's six commands hold, and those the
    // 75-number board's card check and options keys hold in their files: the files are
    // shared, so such a letter would end up on two commands there.
    void CheckForKeysUsed() override;

protected:
    const std::string& boardKey(int command) override;
    LetterPickerWindow* openPicker() override;
    LetterPickerWindow& picker() override;
};

}  // namespace vuvudi
