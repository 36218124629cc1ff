#pragma once

#include <QPushButton>
#include <array>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "printing/PagePicture.h"

namespace vuvudi {

// The print page: the card generator's page laid out as up to six large cards on a
// white page, taken as one page picture when the window loads and printed by "Print".
class PrintOutCardsV5 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "PrintOutCardsV5";
    static constexpr const char* kTitle = "Zelpo Zavar Vuvudi";

    explicit PrintOutCardsV5(Services& services);

    void Form_Load() override;
    // Prints the page picture and unloads the window; false when the page did not reach
    // the printer (the caller has been told why).
    bool Command1_Click();
    void ShowALLCards();
    void HideCard(int card);  // HideCard2 .. HideCard6

    // The large cell of card 1..6, column 0..4 (B..O), row 1..5.
    Label* cell(int card, int column, int row) const;
    bool cardShown(int card) const { return Form::shown(CardFr[card - 1]); }
    // The page as the window shows it now, in twips.
    PagePicture drawPage() const;

    PictureBox* Picture1;
    // The page picture, taken at load.
    PagePicture Picture2;
    QPushButton* Command1;
    std::array<Label*, 30> BNumberLg{}, INumberLg{}, NNumberLg{}, GNumberLg{}, ONumberLg{};
    std::array<Label*, 6> CardFr{};  // Card1Fr .. Card6Fr
    std::array<std::array<Label*, 5>, 6> HeaderLetters{};
    std::array<std::array<QFrame*, 9>, 6> Rules{};

private:
    void setCardShown(int card, bool shown);
};

}  // namespace vuvudi
