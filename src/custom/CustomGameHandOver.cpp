// The editor's commands that reach the board: Randomize!, Reset Pattern, Cancel and Done.
#include "cards/CardTracking.h"
#include "custom/CustomGame.h"
#include "custom/CustomPatternStore.h"
#include "patterns/ChooseGame.h"
#include "patterns/CustomPatternFile.h"
#include "patterns/FittedCaption.h"
#include "patterns/PatternCatalogue.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "restrictions/CallRestrictions.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

// Draws the next preset onto the grid. The board keeps showing the game in play: its
// previews change only when Done hands a pattern over.
void CustomGame::Image7_Click() {
    PickNumber();
    if (const CellSet* preset = presetByNumber(Text1.toStdString())) {
        grid.applyPreset(*preset);
        showGrid();
    }
}

// An empty grid with every letter called. Letters come back through the board's
// give-back, so the pool never regains a called ball and the limit rises with them.
void CustomGame::Image8_Click() {
    grid.clear();
    showGrid();
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.showLetters({}, restrictions::resetInEditor(board.draw, board.editorMarks, services_.random));
    for (int c = 0; c < 5; ++c) showLetter(c, false);
}

// Closes the editor. A letter this opening's Remove took out, and that is still out by
// it, comes back into play.
void CustomGame::Image9_Click() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.showLetters({}, restrictions::cancelInEditor(board.draw, board.editorMarks, services_.random));
    Unload();
}

// The saved name when the pattern handed over is exactly that saved pattern, so the
// pattern menu and Reset Game find it again by name.
QString CustomGame::handedOverName() const {
    const QString unsaved = QString::fromUtf8(kUnsavedPatternName.data(), kUnsavedPatternName.size());
    const QString name = CustomGameNameTXT->text();
    if (name.isEmpty() || savedPatterns.find(name.toStdString()) < 0) return unsaved;
    const auto saved = CustomPatternFile::read(services_.folder, name.toStdString());
    if (saved.status != CustomPatternFile::Status::Read) return unsaved;
    // A file's red cell never stands in an all-grey column: its red cells are its pattern.
    return saved.pattern.redCells() == grid.patternCells() && saved.pattern.greyLetters() == grid.greyLetters()
               ? name
               : unsaved;
}

// Puts the grid into play: the board's and the chooser's previews, the custom key,
// caption, title and name, and every all-grey letter out of play. No new game starts.
// A grid without a red square stays here: no card could win it.
void CustomGame::closebutton_Click() {
    // Read before the board moves the letters, which writes the grid's columns.
    const ColumnSet out = grid.greyLetters();
    const CellSet drawn = grid.redCells();
    const CellSet red = grid.patternCells();
    if (red.empty()) {
        message(kNothingToPlay);
        return;
    }
    Zavar75V3& board = forms().get<Zavar75V3>();
    const QString name = handedOverName();

    // A letter that is out already stays out without lowering the limit again.
    board.followLetters(out);
    for (int c = 0; c < 5; ++c) {
        for (int set = 1; set <= 3; ++set) board.setLetterToggle(set, c, !out.contains(c));
        board.letterOverlay(0, c)->setVisible(out.contains(c));
        board.letterOverlay(1, c)->setVisible(out.contains(c));
    }
    for (int i = 0; i < 25; ++i) {
        board.RedSquare[i]->setVisible(red.contains(i));
        board.RedSquare2[i]->setVisible(red.contains(i));
    }
    // What a later drawing of the custom game in play shows.
    for (int i = 0; i < 25; ++i)
        board.CustomBlock[i] = out.contains(cellColumn(i))
                                   ? QString::fromUtf8(kGreyCell.data(), kGreyCell.size())
                               : red.contains(i) ? QString::fromUtf8(kRedCell.data(), kRedCell.size())
                                                 : QString::fromUtf8(kBlueCell.data(), kBlueCell.size());
    const auto title = services_.folder.path(std::string(kCustomTitlePicture));
    board.GameTittleBanner2->loadPicture(title);
    board.GameTitleBannerBIGNumber->loadPicture(title);
    board.setWindowTitle(QString::fromUtf8(captions::kBoardCustom.data(), captions::kBoardCustom.size()));
    board.GameChosenTXT = QStringLiteral("CUSTOM");
    for (Label* label : {board.CustomGamePatternLBL, board.CustomGamePatternLBLBIGNUMBER}) {
        label->setCaption(name);
        label->show();
    }
    // An open card tracker opens the pattern's cells now; a closed one reads the
    // board's previews when it loads.
    if (CardTracking* tracker = forms().find<CardTracking>()) tracker->openPatternCells(red);

    if (ChooseGame* chooser = forms().find<ChooseGame>()) {
        chooser->ResetRedBlocks();
        for (int i : drawn.cells()) chooser->Red[i]->show();
        for (int c = 0; c < 5; ++c) chooser->overlay(c)->setVisible(out.contains(c));
        chooser->GameTittleBanner2->loadPicture(title);
        chooser->GameTypeLBL = QStringLiteral("CUSTOM");
        setFittedCaption(chooser->GameInfoLBL,
                         QString::fromUtf8(kNoDescription.data(), kNoDescription.size()), 18);
        chooser->CustomGamePatternLBL->setCaption(name);
        chooser->CustomGamePatternLBL->show();
        chooser->CustomBlock = board.CustomBlock;
        chooser->LoadGameNameTXT = name;
    }
    Unload();
}

}  // namespace vuvudi
