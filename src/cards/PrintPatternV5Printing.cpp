// The card generator's side of printing: one page through the print page, and the copy
// of the preview cards onto its large cards.

#include "cards/PrintPatternV5.h"
#include "platform/widgets/Forms.h"
#include "printing/PrintOutCardsV5.h"
#include "printing/ZavarPrintOptions.h"

namespace vuvudi {

// Runs the print page's Print steps itself, so a run of pages never waits on a click.
bool PrintPatternV5::PRINTCARDSNOW() {
    PrintOutCardsV5& page = forms().get<PrintOutCardsV5>();
    const int cards = forms().get<ZavarPrintOptions>().cardsPerPage();
    for (int k = 1; k <= cards; ++k) page.CardFr[k - 1]->setCaption("C Number - " + RdnLBL[k - 1]);
    if (cards == 5) page.HideCard(6);
    TransferTheCardsSmallToBIG();
    return page.Command1_Click();
}

// Captions always; colours only for blocked cells, which the copy never clears.
void PrintPatternV5::TransferTheCardsSmallToBIG() {
    PrintOutCardsV5& page = forms().get<PrintOutCardsV5>();
    const QColor shade = vbColor(GreyChoose);
    for (int k = 1; k <= 6; ++k)
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row) {
                const Label* small = previewCell(k, column, row);
                Label* large = page.cell(k, column, row);
                large->setCaption(small->caption());
                if (isBlocked(small)) {
                    large->setBackColor(shade);
                    large->setForeColor(shade);
                }
            }
}

}  // namespace vuvudi
