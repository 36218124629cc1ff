#pragma once

#include <QImage>
#include <array>
#include <span>
#include <string>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

class LetterPickerWindow;

// What both boards' shortcut editors look like: a banner for each command with the
// tile of its key beside it, and Go Back. Commands are numbered 0..7 here; the banner
// and tile of command n are Banner[n] and ShortCutIMG[n] (Banner1 is Banner[0]).
class ShortcutEditorWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Edit Keyboard Shortcuts";
    // The words of each command's banner.
    static const std::array<const char*, 8> kCommandWords;

    Image* Image1;
    std::array<PictureBox*, 8> Banner{};
    std::array<Image*, 8> ShortCutIMG{};
    Image* GoBackButton;

    // Go Back and the close box: the window closes; nothing is saved here.
    void GoBackButton_Click() { Unload(); }
    // Shows the key tile of `key` in command n's tile. A text that is no key, or a
    // tile file that is missing or no picture, keeps the tile shown.
    void loadTile(int command, const std::string& key);
    // Shows command n's tile from the key the board holds now.
    void reloadTile(int command);
    // Banner1_Click .. Banner8_Click, command 0..7: the letter picker edits that command.
    void Banner_Click(int command);
    // Hides in the picker the letters the command may not take.
    virtual void CheckForKeysUsed() = 0;

protected:
    // `commands`: the commands the board answers; the other banners stay hidden.
    ShortcutEditorWindow(Services& services, const char* formName, std::span<const int> commands);
    void paintEvent(QPaintEvent* event) override;
    // The key the board holds for a command.
    virtual const std::string& boardKey(int command) = 0;
    // The board's letter picker when it is open, or null.
    virtual LetterPickerWindow* openPicker() = 0;
    // The board's letter picker, made when it is not open.
    virtual LetterPickerWindow& picker() = 0;

private:
    QImage background_;
};

}  // namespace vuvudi
