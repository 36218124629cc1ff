#pragma once

#include <QImage>
#include <array>
#include <span>
#include <string>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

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

protected:
    // `commands`: the commands the board answers; the other banners stay hidden.
    ShortcutEditorWindow(Services& services, const char* formName, std::span<const int> commands);
    void paintEvent(QPaintEvent* event) override;
    virtual void bannerClicked(int command) = 0;

private:
    QImage background_;
};

}  // namespace vuvudi
