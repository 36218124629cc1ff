#pragma once

#include <QPixmap>
#include <array>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "vuvudi90/SheetDeck90.h"

namespace vuvudi {

// The card-sheet window of the 90-number game: deals the 30 fixed sheets in random
// order, none twice in a cycle of 30, shows the sheet dealt last and prints it on the
// default printer.
class PrintPattern90 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "PrintPattern90";
    static constexpr const char* kCaption = "Print A Zavar Pattern ";
    static constexpr const char* kBackground = "\\ResourceFiles\\ColorGreySettings\\90NumberPrintBack2.jpg";
    static constexpr const char* kMessageTitle = "Zelpo Zavar Vuvudi";
    static constexpr const char* kNoPrinter =
        "No printer is ready. Install a printer and make it the default printer, then print again.";
    static constexpr const char* kPrintFailed =
        "The card sheet could not be printed: the printer did not take the page. Check the printer, then "
        "print again.";

    explicit PrintPattern90(Services& services);

    void Form_Load() override;
    void GenerateCardButton_Click() { PickACard(); }
    void PickACard();
    void CheckCardNumber();
    void PrintOutCardButton_Click();
    void ExitButton_Click() { Unload(); }

    SheetDeck90 deck;  // CardList, CardCountLBL, CurrentNumberLBL

    Image* GenerateCardButton;
    Image* PrintOutCardButton;
    Image* ExitButton;
    std::array<Image*, 30> Zavar90Card{};

    // The background picture in force; empty while none is shown.
    const QString& backgroundPath() const { return backgroundPath_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void loadBackground();
    QPixmap background_;
    QString backgroundPath_;
};

}  // namespace vuvudi
