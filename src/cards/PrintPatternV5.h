#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "cards/CardFrame.h"
#include "cards/CardGenerator.h"
#include "patterns/CellSet.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The card generator: six preview cards of which the first CardsPerPage are
// numbered and stored as card files, a new page on request, and deleting all
// generated cards.
class PrintPatternV5 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "PrintPatternV5";
    static constexpr const char* kTitle = "Zelpo Zavar Vuvudi";

    explicit PrintPatternV5(Services& services);

    void Form_Load() override;
    void Form_QueryUnload() override;

    // The cards-per-page choices, run from the print options.
    void OneCard_Click() { chooseCardsPerPage(1); }
    void TwoCard_Click() { chooseCardsPerPage(2); }
    void ThreeCard_Click() { chooseCardsPerPage(3); }
    void FourCard_Click() { chooseCardsPerPage(4); }
    void FiveCard_Click() { chooseCardsPerPage(5); }
    void SixCard_Click() { chooseCardsPerPage(6); }

    void CustomPatternButton_Click();
    void DeleteGenCardsButton_Click();
    void PrintOutCardButton_Click();
    void ExitButton_Click();

    // A new page: the new-page command, the page procedure, the draw-and-number step
    // (false when the page is refused) and the record step.
    void GenerateCardButton2_Click();
    void Command1_Click();
    bool GenerateCardButton_Click();
    void Command2_Click();
    void RecordCardsAsNewTextfile();
    void CheckNumberOFCards();
    void ShowRightNumberOFCards();

    void LoadGeneratedCardNumbers();
    void SaveGeneratedCardNumbers();
    void DeleteAllGeneratedCards();

    // The game whose pattern the preview carries, and its shading for printing.
    void GameList_Click();
    void CheckGameList();
    void CheckGameName();
    void HideGameLabels();
    void SetupNOPattern();
    void ResetCustomGamePatternGrid();
    void SetUpCustomPattern();
    void LoadUpTheCustomPattern();
    // Blocks every cell outside `open` on all six preview cards, in the shade.
    void blockCellsOutside(CellSet open);
    // A preview cell is blocked when its back colour is the shade.
    bool isBlocked(const Label* cell) const;

    // Printing the page on show: false when it did not reach the printer (the caller
    // has been told why).
    bool PRINTCARDSNOW();
    // Whether a card among the first `cards` of the page on show has been printed
    // already; the caller is then told so and what to do instead.
    bool printedAlready(int cards);
    void TransferTheCardsSmallToBIG();

    // The cell of preview card `card` (1..6), column 0..4 (B..O), row 0 (header
    // letter) or 1..5; the centre is the card's "Free" label.
    Label* previewCell(int card, int column, int row) const;

    CardGenerator& generator() { return generator_; }

    ListBox* GameList;
    std::array<Image*, 20> PatternLabel{};
    Image* CustomLBLBack;
    Label* NameGameLabel;
    Image* CustomPatternButton;
    Image* GenerateCardButton2;
    Image* PrintOutCardButton;
    Image* DeleteGenCardsButton;
    Image* ExitButton;

    std::array<CardFrame*, 6> CardFr{};  // Card1Fr .. Card6Fr
    std::array<Label*, 36> C1NumLBLB{}, C1NumLBLI{}, C1NumLBLG{}, C1NumLBLO{};
    std::array<Label*, 30> C1NumLBLN{};
    std::array<Label*, 6> CardFree{};  // Card1Free .. Card6Free

    // The card numbers of preview cards 1 to 6 (RdnLBL1 .. RdnLBL6).
    std::array<QString, 6> RdnLBL;
    // 1 to 6; held by the print options' check marks.
    int CardsPerPage = 6;
    // The shade of printed cells, &HBBGGRR.
    std::uint32_t GreyChoose = 0x404040;
    QString PrintCopiesTXT = QStringLiteral("1");
    QString CustomGameNameLBL;
    // The custom grid (LBLExB .. LBLExO): the cells of the custom pattern read last.
    CellSet LBLEx;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildPreviewCards();
    void chooseCardsPerPage(int count);
    void showPage();
    void markUnstoredCards();
    void markPrintedCards(int cards);
    QString nextPageAdvice() const;
    // A path as the messages show it.
    static QString nativePath(const std::filesystem::path& file);
    QString deletionReport(const CardGenerator::Deletion& deletion) const;

    CardGenerator generator_;
    QImage background_;
};

}  // namespace vuvudi
