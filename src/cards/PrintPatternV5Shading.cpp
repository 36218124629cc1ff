// The card generator's shading of its preview cards for printing: the game chosen in
// its list or handed over by the pattern chooser, its title banner, and every cell
// outside the game's pattern blocked in the shade.

#include "cards/PrintPatternV5.h"
#include "patterns/PatternCatalogue.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "printing/PrintShading.h"

namespace vuvudi {

namespace {

constexpr int kCards = 6;

}  // namespace

bool PrintPatternV5::isBlocked(const Label* cell) const {
    return cell->backColor() == vbColor(GreyChoose);
}

void PrintPatternV5::GameList_Click() {
    NameGameLabel->setCaption(GameList->list(GameList->listIndex()));
    CheckGameList();
    for (int k = 1; k <= kCards; ++k)
        for (int column = 0; column < 5; ++column) previewCell(k, column, 0)->setForeColor(Qt::black);
}

void PrintPatternV5::CheckGameList() {
    CustomGameNameLBL = NameGameLabel->caption();
    HideGameLabels();
    ResetCustomGamePatternGrid();
    if (PatternCatalogue::byName(CustomGameNameLBL.toStdString())) {
        CheckGameName();
        CustomLBLBack->hide();
        return;
    }
    SetUpCustomPattern();
    LoadUpTheCustomPattern();
    CustomLBLBack->show();
    CustomLBLBack->raise();
    NameGameLabel->raise();
}

void PrintPatternV5::HideGameLabels() {
    for (Image* title : PatternLabel) {
        title->hide();
        moveTwips(title, 200, 120);
    }
    NameGameLabel->hide();
}

// A name that is no built-in game changes nothing: a new page of a custom pattern keeps
// the colours of its choice.
void PrintPatternV5::CheckGameName() {
    const BuiltInPattern* game = PatternCatalogue::byName(NameGameLabel->caption().toStdString());
    if (!game) return;
    PatternLabel[game->banner]->show();
    SetupNOPattern();
    blockCellsOutside(game->printOpen);
}

void PrintPatternV5::SetupNOPattern() {
    for (int k = 1; k <= kCards; ++k) {
        CardFree[k - 1]->setCaption(kFreeText);
        for (int column = 0; column < 5; ++column) {
            previewCell(k, column, 0)->setCaption(QString(QChar("BINGO"[column])));
            for (int row = 1; row <= 5; ++row) {
                Label* cell = previewCell(k, column, row);
                cell->setBackColor(Qt::white);
                cell->setForeColor(Qt::black);
            }
        }
    }
}

// Only number cells and centres are written: the header letters always stay readable.
void PrintPatternV5::blockCellsOutside(CellSet open) {
    const QColor shade = vbColor(GreyChoose);
    for (int k = 1; k <= kCards; ++k)
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row) {
                if (open.contains(cellIndex(column, row - 1))) continue;
                Label* cell = previewCell(k, column, row);
                cell->setBackColor(shade);
                cell->setForeColor(shade);
            }
}

void PrintPatternV5::ResetCustomGamePatternGrid() {
    LBLEx = CellSet();
}

void PrintPatternV5::SetUpCustomPattern() {
    const QColor shade = vbColor(GreyChoose);
    for (int k = 1; k <= kCards; ++k)
        for (int column = 0; column < 5; ++column)
            for (int row = 1; row <= 5; ++row) {
                Label* cell = previewCell(k, column, row);
                const bool open = LBLEx.contains(cellIndex(column, row - 1));
                cell->setBackColor(open ? QColor(Qt::white) : shade);
                cell->setForeColor(open ? QColor(Qt::black) : shade);
            }
}

// The early stop goes by the list's entry; the file read is the one named by the
// game handed over. A pattern that cannot be read leaves every cell blocked and says so.
void PrintPatternV5::LoadUpTheCustomPattern() {
    NameGameLabel->show();
    NameGameLabel->setCaption(GameList->list(GameList->listIndex()));
    if (NameGameLabel->caption().isEmpty()) return;
    const CustomShading shading =
        PrintShading::forCustomPattern(services_.folder, CustomGameNameLBL.toStdString());
    if (!shading.message.empty()) services_.messages.show(QString::fromStdString(shading.message), kTitle);
    LBLEx = shading.open;
    SetUpCustomPattern();
}

}  // namespace vuvudi
