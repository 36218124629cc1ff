// The card generator's side of printing: one page through the print page, and the copy
// of the preview cards onto its large cards.

#include "cards/PrintPatternV5.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "printing/PrintOutCardsV5.h"
#include "printing/ZavarPrintOptions.h"

namespace vuvudi {

namespace {

QString notStoredReason(CardGenerator::StoredCard verdict, const QString& number) {
    switch (verdict) {
        case CardGenerator::StoredCard::NoNumber:
            return "It has no card number.";
        case CardGenerator::StoredCard::NotInRegister:
            return QString("Its number %1 is not in the register of card numbers.").arg(number);
        case CardGenerator::StoredCard::NoFile:
            return QString("Its card file %1.txt is missing or cannot be read.").arg(number);
        case CardGenerator::StoredCard::OtherNumbers:
        case CardGenerator::StoredCard::Stored:
            break;
    }
    return QString("Its card file %1.txt holds other numbers than the card.").arg(number);
}

}  // namespace

// Runs the print page's Print steps itself, so a run of pages never waits on a click.
// Only stored cards reach paper: a card whose number and card file do not match what
// the page shows stops the page before it is printed.
bool PrintPatternV5::PRINTCARDSNOW() {
    const int cards = forms().get<ZavarPrintOptions>().cardsPerPage();
    if (printedAlready(cards)) return false;
    PrintOutCardsV5& page = forms().get<PrintOutCardsV5>();
    for (int k = 1; k <= cards; ++k) page.CardFr[k - 1]->setCaption("C Number - " + RdnLBL[k - 1]);
    if (cards == 5) page.HideCard(6);
    TransferTheCardsSmallToBIG();
    for (int k = 1; k <= kPreviewCards; ++k) {
        if (!page.cardShown(k)) continue;
        GeneratedCard shown;
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row)
                shown[cellIndex(column, row - 1)] = page.cell(k, column, row)->caption().toStdString();
        const auto verdict = generator_.checkStored(RdnLBL[k - 1].toStdString(), shown);
        if (verdict == CardGenerator::StoredCard::Stored) continue;
        page.Unload();
        services_.messages.show(QString("Card %1 of this page is not a stored card, so the page was not "
                                        "printed and printing stops here.\r\n")
                                        .arg(k) +
                                    notStoredReason(verdict, RdnLBL[k - 1]) + "\r\n" + nextPageAdvice(),
                                kTitle);
        return false;
    }
    if (!page.Command1_Click()) return false;
    markPrintedCards(cards);
    return true;
}

bool PrintPatternV5::printedAlready(int cards) {
    for (int k = 1; k <= cards; ++k)
        if (generator_.printed(RdnLBL[k - 1].toStdString())) {
            services_.messages.show(
                "The cards on show have been printed already, so they were not printed again.\r\n" +
                    nextPageAdvice(),
                kTitle);
            return true;
        }
    return false;
}

// A printed page stays on show when no next page could be made: its frames say it
// was printed, so it never looks like a page waiting for the printer.
void PrintPatternV5::markPrintedCards(int cards) {
    for (int k = 1; k <= cards; ++k) {
        generator_.markPrinted(RdnLBL[k - 1].toStdString());
        CardFr[k - 1]->setCaption(QString("Card %1 - Printed: ").arg(k) + RdnLBL[k - 1]);
    }
}

// What the caller can do to have cards to print: make a new page, or first make the
// card folder take files, or delete all generated cards when no new page can be
// numbered or stored. The folder comes first: deleting cards and a new page both
// write in it, so any other advice would fail the same way.
QString PrintPatternV5::nextPageAdvice() const {
    switch (generator_.folderState()) {
        case CardGenerator::FolderState::Writable:
            break;
        case CardGenerator::FolderState::Missing:
            return "The card folder is missing:\r\n" + nativePath(generator_.cardsFolder()) +
                   "\r\nClose the card generator and open it again, which makes the folder and a new "
                   "page, then start printing again.";
        case CardGenerator::FolderState::NotWritable:
            return "The card folder cannot be written:\r\n" + nativePath(generator_.cardsFolder()) +
                   "\r\nMake it a folder that can be written, or free space on its disk, then make a "
                   "new page with Generate Zavar Cards and start printing again.";
    }
    switch (generator_.pageRefusal(CardsPerPage)) {
        case CardGenerator::PageRefusal::None:
            break;
        case CardGenerator::PageRefusal::RegisterFull:
            return QString("The register of card numbers has room for %1 more, fewer than the %2 a page "
                           "needs: delete all generated cards to start a new register, then start "
                           "printing again.")
                .arg(std::max(0, generator_.registry().room()))
                .arg(CardsPerPage);
        case CardGenerator::PageRefusal::LimitReached:
            return QString("The card folder holds %1 files, as many as it may: delete all generated "
                           "cards, then start printing again.")
                .arg(generator_.fileCount());
    }
    return "Make a new page with Generate Zavar Cards and start printing again.";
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
