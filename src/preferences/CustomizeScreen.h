#pragma once

#include <QImage>
#include <array>
#include <string>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "vuvudi75/BoardSettings.h"

namespace vuvudi {

// The look of the 75-number board: its colour scheme and which of four screen
// elements it shows. The window keeps no setting: every click writes the board's
// setting and changes the board at once; its pictures only mirror the board.
class CustomizeScreen : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "CustomizeScreen";
    static constexpr const char* kCaption = "Zelpo Zavar Vuvudi - Customize Your Screen Options";
    explicit CustomizeScreen(Services& services);

    Image* Image1;
    Image* ColorModeON;
    Image* ColorModeOFF;
    PictureBox* ShowOptionsBack;
    PictureBox* ShowOptionsBackHIDE;
    PictureBox* CustomSidebar;
    Image* ExitButton;
    // Each screen element's picture in the panel of shown items and in that of hidden ones.
    Image* TopToolbarShow;
    Image* TopToolbarHIDE;
    Image* AddZavarLettersSHOW;
    Image* AddZavarLettersHIDE;
    Image* SmallPatternSHOW;
    Image* SmallPatternHIDE;
    Image* NumberBoardSHOW;
    Image* NumberBoardHIDE;
    Image* shownItem(int element) const { return shown_[element]; }
    Image* hiddenItem(int element) const { return hidden_[element]; }

    void Form_Load() override;
    // Puts each element in the panel its setting names ("ON" shown, "OFF" hidden); any
    // other text leaves the element in both panels.
    void showSettings(const std::array<std::string, BoardSettings::kScreenElements>& labels);

    void TopToolbarShow_Click() { setElement(0, false); }
    void TopToolbarHIDE_Click() { setElement(0, true); }
    void AddZavarLettersSHOW_Click() { setElement(1, false); }
    void AddZavarLettersHIDE_Click() { setElement(1, true); }
    void SmallPatternSHOW_Click() { setElement(2, false); }
    void SmallPatternHIDE_Click() { setElement(2, true); }
    void NumberBoardSHOW_Click() { setElement(3, false); }
    void NumberBoardHIDE_Click() { setElement(3, true); }
    void ColorModeON_Click();
    void ColorModeOFF_Click();
    // Saves the colour scheme and closes the window.
    void ExitButton_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setElement(int element, bool on);
    std::array<Image*, BoardSettings::kScreenElements> shown_{};
    std::array<Image*, BoardSettings::kScreenElements> hidden_{};
    QImage background_;
};

}  // namespace vuvudi
