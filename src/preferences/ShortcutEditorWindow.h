#pragma once

#include <QImage>
#include <array>
#include <string>

#include "boards/BoardCommands.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

class LetterPickerWindow;
class ShortcutBoard;

// Both boards' shortcut editors: a banner for each command the board answers with the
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

    // The tile of each command the board answers, from the board's keys.
    void Form_Load() override;
    // Go Back and the close box: the window closes; nothing is saved here.
    void GoBackButton_Click() { Unload(); }
    // Shows the key tile of `key` in command n's tile. A text that is no key, or a
    // tile file that is missing or no picture, keeps the tile shown.
    void loadTile(int command, const std::string& key);
    // Shows command n's tile from the key the board holds now.
    void reloadTile(int command);
    // The same for every command the board answers.
    void reloadTiles();
    // Banner1_Click .. Banner8_Click, command 0..7: the letter picker edits that command.
    void Banner_Click(int command);
    // Hides in the picker the letters no command may take: those the board's commands
    // hold, and, since the files are shared, those the files give to the commands
    // this board does not answer.
    void CheckForKeysUsed();

protected:
    // `commands`: the commands the board answers; the other banners stay hidden.
    ShortcutEditorWindow(Services& services, const char* formName, const BoardCommands& commands);
    void paintEvent(QPaintEvent* event) override;
    // The board whose keys this editor shows, loaded when it is not open.
    virtual ShortcutBoard& board() = 0;
    // The board's letter picker when it is open, or null.
    virtual LetterPickerWindow* openPicker() = 0;
    // The board's letter picker, made when it is not open.
    virtual LetterPickerWindow& picker() = 0;

private:
    const BoardCommands& commands_;
    QImage background_;
};

}  // namespace vuvudi
