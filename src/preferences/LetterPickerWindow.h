#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "preferences/KeyChoices.h"

namespace vuvudi {

// What both boards' letter pickers look like: the edited command's banner and key,
// a tile for each of the 26 letters, Reset All Shortcuts and Go Back. A visible tile
// is a letter on offer; Key[0] is KeyA, Key[25] is KeyZ.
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
    void hideLetters(const KeyChoices::Letters& held);
    // The command ShortCutChosenTXT names (0..7), or -1 when it names none.
    int chosenCommand() const;
    // The letters on offer, A to Z.
    QString offeredLetters() const;

    // KeyA_Click .. KeyZ_Click.
    virtual void Key_Click(int letter) = 0;
    virtual void GoBackButton_Click() = 0;
    virtual void ResetShortcutsButton_Click() = 0;

protected:
    LetterPickerWindow(Services& services, const char* formName);
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
