#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The print options: cards per page, pages to print and the shade of blocked squares,
// kept on the card generator, and the print run.
class ZavarPrintOptions : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "ZavarPrintOptions";
    static constexpr const char* kTitle = "Zelpo Zavar Vuvudi";

    explicit ZavarPrintOptions(Services& services);

    void Form_Load() override;

    void Card_Click(int pages);  // Card1_Click .. Card20_Click
    void OneCard_Click() { chooseCardsPerPage(1); }
    void TwoCard_Click() { chooseCardsPerPage(2); }
    void ThreeCard_Click() { chooseCardsPerPage(3); }
    void FourCard_Click() { chooseCardsPerPage(4); }
    void FiveCard_Click() { chooseCardsPerPage(5); }
    void SixCard_Click() { chooseCardsPerPage(6); }
    void GreyDark_Click();
    void GreyMedium_Click();
    void GreyLight_Click();
    void STARTPrintingButton_Click();
    void GoBackButton_Click();

    // The cards per page the print page shows: the k whose ticked tile is shown.
    int cardsPerPage() const;

    Image* Image1;
    PictureBox* Choice1Banner;
    PictureBox* Choice2Banner;
    PictureBox* Choice3Banner;
    PictureBox* Picture1;
    // Index k - 1: `on` is the ticked tile (OneCardCHECK ..), `off` the plain one (OneCard ..).
    std::array<TogglePair, 6> CardChoice{};
    std::array<Image*, 20> Card{};  // Card1 .. Card20
    Image* PageNumberIMGPick;
    Label* GreyDark;
    Label* GreyMedium;
    Label* GreyLight;
    Label* GreyChoose;
    Image* STARTPrintingButton;
    Image* GoBackButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void chooseCardsPerPage(int count);
    void showCardsPerPage(int count);
    void chooseShade(std::uint32_t shade);

    QImage background_;
};

}  // namespace vuvudi
