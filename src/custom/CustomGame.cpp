#include "custom/CustomGame.h"

#include <QSignalBlocker>

#include "patterns/ChooseGame.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "restrictions/CallRestrictions.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

CustomGame::CustomGame(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder(true);
    CustomBlock.fill(QStringLiteral("Block"));
    buildControls();

    connect(Image7, &Image::clicked, this, &CustomGame::Image7_Click);
    connect(Image8, &Image::clicked, this, &CustomGame::Image8_Click);
    connect(Image9, &Image::clicked, this, &CustomGame::Image9_Click);
    connect(closebutton, &Image::clicked, this, &CustomGame::closebutton_Click);
    connect(SAVEPATTERNBUTTON, &Image::clicked, this, &CustomGame::SAVEPATTERNBUTTON_Click);
    connect(DeletePatternButton, &Image::clicked, this, &CustomGame::DeletePatternButton_Click);
    connect(CustomGameList, &ListBox::clickedItem, this, &CustomGame::CustomGameList_Click);
}

// Takes each letter's state from the board. The preset bag starts full, so the first
// Randomize! already draws a pattern.
void CustomGame::Form_Load() {
    setSizeTwips(13350, 8160);
    DeletePatternButton->hide();
    SetupTheAlreadySavedGames();
    GetRidOfBlankLines();
    grid.clear();
    Zavar75V3& board = forms().get<Zavar75V3>();
    restrictions::editorOpened(board.editorMarks);
    for (int c = 0; c < 5; ++c) {
        const bool out = board.draw.letterOut(c);
        grid.setColumnGrey(c, out);
        showLetter(c, out);
    }
    showGrid();
    Text1.clear();
    UncalledList.fill();
    centreOnScreen();
    CustomGameList->setFocus();
}

// ---- Grid ------------------------------------------------------------------------------

void CustomGame::showCell(int index) {
    const CustomGrid::Cell& cell = grid.cell(index);
    blue[index]->setVisible(cell.blue);
    SelectedBlock[index]->setVisible(cell.red);
    greyout[index]->setVisible(cell.grey);
}

void CustomGame::showGrid() {
    for (int i = 0; i < 25; ++i) showCell(i);
}

// The chooser's preview follows the grid while the chooser is open; a closed chooser
// draws the pattern afresh when it opens.
void CustomGame::showOnChooserPreview(int index, bool shown) {
    if (ChooseGame* chooser = forms().find<ChooseGame>()) chooser->Red[index]->setVisible(shown);
}

void CustomGame::blue_Click(int index) {
    if (!shown(blue[index]) || !grid.click(index)) return;
    showCell(index);
    showOnChooserPreview(index, true);
}

void CustomGame::SelectedBlock_Click(int index) {
    if (!shown(SelectedBlock[index]) || !grid.click(index)) return;
    showCell(index);
    showOnChooserPreview(index, false);
}

void CustomGame::TranslateBlocks() {
    CustomGrid::Words words;
    for (int i = 0; i < 25; ++i) words[i] = CustomBlock[i].toStdString();
    grid = CustomGrid::fromWords(words);
    showGrid();
    const ColumnSet grey = grid.greyLetters();
    for (int c = 0; c < 5; ++c) showLetter(c, grey.contains(c));
}

void CustomGame::TranslateCardToBlocks() {
    CustomGrid::Words words;
    for (int i = 0; i < 25; ++i) words[i] = CustomBlock[i].toStdString();
    grid.toWords(words);
    for (int i = 0; i < 25; ++i) CustomBlock[i] = QString::fromStdString(words[i]);
}

void CustomGame::PickNumber() {
    std::string last = Text1.toStdString();
    UncalledList.PickNumber(services_.random, last);
    Text1 = QString::fromStdString(last);
}

// ---- Letters -----------------------------------------------------------------------------

void CustomGame::showLetter(int column, bool out) {
    callButton(column)->setVisible(out);
    removeButton(column)->setVisible(!out);
    onLight(column)->setVisible(out);
    offLight(column)->setVisible(!out);
}

// The letter leaves play on the board at once (the board shows it, and this grid's
// column turns grey through it); its cells leave the pattern.
void CustomGame::removeLetter(int column) {
    if (column < 0 || column > 4) return;
    Zavar75V3& board = forms().get<Zavar75V3>();
    restrictions::removeInEditor(board.draw, board.editorMarks, column);
    board.showLetterOut(column);
}

// The letter comes back into play on the board (when the board holds it out) with
// none of its cells in the pattern.
void CustomGame::callLetter(int column) {
    if (column < 0 || column > 4) return;
    Zavar75V3& board = forms().get<Zavar75V3>();
    if (restrictions::callInEditor(board.draw, board.editorMarks, column, services_.random))
        board.showLetterInPlay(column);
    grid.setColumnGrey(column, false);
    for (int row = 0; row < 5; ++row) showCell(cellIndex(column, row));
    showLetter(column, false);
}

// A letter that comes back leaves a grey column blue; a column drawn with cells (a
// loaded pattern calls the letter) keeps them.
void CustomGame::boardLetterChanged(int column, bool out) {
    if (out || grid.greyLetters().contains(column)) {
        grid.setColumnGrey(column, out);
        for (int row = 0; row < 5; ++row) showCell(cellIndex(column, row));
    }
    showLetter(column, out);
}

void CustomGame::followBoardLetters() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    for (int c = 0; c < 5; ++c)
        if (board.draw.letterOut(c) && !grid.greyLetters().contains(c)) boardLetterChanged(c, true);
}

// A letter shows out when the board holds it out of play, or when its column is all grey
// here; the light follows the button.
void CustomGame::MatchUpTheDoNotCallButtons() {
    const Zavar75V3& board = forms().get<Zavar75V3>();
    const ColumnSet grey = grid.greyLetters();
    for (int c = 0; c < 5; ++c) showLetter(c, board.draw.letterOut(c) || grey.contains(c));
}

// ---- The saved-pattern list -----------------------------------------------------------------

void CustomGame::showSavedPatterns() {
    const QSignalBlocker block(CustomGameList);
    CustomGameList->clear();
    for (const std::string& entry : savedPatterns.entries)
        CustomGameList->addItemText(QString::fromStdString(entry));
    CustomGameList->setCurrentRow(-1);
}

void CustomGame::SetupTheAlreadySavedGames() {
    CustomGameNameTXT->clear();
    savedPatterns = SavedPatternList::read(services_.folder);
    showSavedPatterns();
}

void CustomGame::GetRidOfBlankLines() {
    const auto before = savedPatterns.entries.size();
    savedPatterns.GetRidOfBlankLines();
    if (savedPatterns.entries.size() != before) showSavedPatterns();
}

void CustomGame::dropEmptyLastEntry() {
    const auto before = savedPatterns.entries.size();
    savedPatterns.dropEmptyLastEntry();
    if (savedPatterns.entries.size() != before) showSavedPatterns();
}

// Only an open chooser keeps a copy; a chooser that opens later reads the file itself.
// Its list of every game follows too, so a pattern saved can be chosen at once and a
// pattern deleted is no longer offered.
void CustomGame::CopyGamesFromCustomToChooseGame() {
    if (ChooseGame* chooser = forms().find<ChooseGame>()) {
        chooser->SetupTheAlreadySavedGames();
        chooser->fillAllGamesList();
    }
}

void CustomGame::message(const std::string& text) {
    services_.messages.show(QString::fromStdString(text), QStringLiteral("Zelpo Zavar Vuvudi"));
}

}  // namespace vuvudi
