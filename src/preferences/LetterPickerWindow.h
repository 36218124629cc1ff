#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "boards/BoardCommands.h"
#include "boards/ShortcutKeys.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

class ShortcutBoard;
class ShortcutEditorWindow;

// Both boards' letter pickers: the edited command's banner and key, a tile for each
// of the 26 letters, Reset All Shortcuts and Go Back. A visible tile is a letter on
// offer; Key[0] is KeyA, Key[25] is KeyZ. A clicked letter goes to the command being
// edited on the board at once; Go Back and the reset write the board's key files.
class LetterPickerWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Choose Your Shortcut Key";

    // The number of the command being edited, "1" to "8"; empty until the editor sets it.
    QString ShortCutChosenTXT;
    Image* Image2;
    PictureBox* BannerPic;
    Image* ShortCutLetterIMG;
    std::array<Image*, 26> Key{};
    Image* ResetShortcutsButton;
    Image* GoBackButton;

    void Form_Load() override;
    void ResetShowAllLetters();
    // Hides the tile of every letter in `held`; shows none.
    void hideLetters(const ShortcutKeys::Letters& held);
    // The command ShortCutChosenTXT names (0..7), or -1 when it names none.
    int chosenCommand() const;
    // The letters on offer, A to Z.
    QString offeredLetters() const;

    // KeyA_Click .. KeyZ_Click: the letter goes to the edited command on the board.
    void Key_Click(int letter);
    // Writes the board's key files, hands the key tile back to the editor and closes.
    void GoBackButton_Click();
    // Gives the board's commands their reset keys and writes the key files.
    void ResetShortcutsButton_Click();
    // The close box writes nothing; the editor's tile follows the board's key.
    void Form_QueryUnload() override;

protected:
    LetterPickerWindow(Services& services, const char* formName, const BoardCommands& commands);
    void paintEvent(QPaintEvent* event) override;
    // The board whose keys this picker edits, loaded when it is not open.
    virtual ShortcutBoard& board() = 0;
    // The board's shortcut editor, loaded when it is not open; or null when it is not.
    virtual ShortcutEditorWindow& editor() = 0;
    virtual ShortcutEditorWindow* openEditor() = 0;

private:
    const BoardCommands& commands_;
    QImage background_;
};

}  // namespace vuvudi
