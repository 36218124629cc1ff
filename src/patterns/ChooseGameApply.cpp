// Applying a game by its name: the one way every path puts a game on the board.
#include "cards/CardTracking.h"
#include "patterns/ChooseGame.h"
#include "patterns/FittedCaption.h"
#include "patterns/GameListEntry.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr const char* kCustomKey = "CUSTOM";

}  // namespace

GameRequest ChooseGame::request(Zavar75V3& board) const {
    GameRequest r;
    r.nameBox = LoadGameNameTXT.toStdString();
    r.listSelection = AllGamesList->list(AllGamesList->listIndex()).toStdString();
    r.markerText = board.gameList.AddONLBL;
    r.nextGameLabel = board.NextGameLBL->caption().toStdString();
    if (board.CustomGamePatternLBL->caption() == QString::fromUtf8(kUnsavedPatternName.data())) {
        CustomPattern handedOver;
        for (int i = 0; i < 25; ++i) handedOver.words[i] = board.CustomBlock[i].toStdString();
        r.handedOver = std::move(handedOver);
    }
    return r;
}

GamePlan::Branch ChooseGame::CheckGameName() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    const GamePlan plan = GamePlan::forName(request(board), services_.folder);
    if (plan.branch == GamePlan::Branch::Refused) {
        // The game in play stays, and a later Reset Game applies it rather than the
        // refused name.
        LoadGameNameTXT = lastApplied_;
        services_.messages.show(qs(plan.message), kMessageTitle);
        return plan.branch;
    }
    LoadGameNameTXT = qs(plan.nameBox);
    lastApplied_ = LoadGameNameTXT;
    if (plan.branch != GamePlan::Branch::Nothing) carryOut(plan, board);
    return plan.branch;
}

void ChooseGame::loadTitle(Image* title, const std::string& relative) {
    title->loadPicture(services_.folder.path(relative));
}

void ChooseGame::carryOut(const GamePlan& plan, Zavar75V3& board) {
    const bool builtIn = plan.branch == GamePlan::Branch::BuiltIn;
    if (builtIn) {
        CustomGamePatternLBL->hide();
        board.CustomGamePatternLBL->hide();
        board.CustomGamePatternLBLBIGNUMBER->hide();
        ResetZavarCardexamples();
    }
    // A procedure only shows cells: every preview starts empty.
    ResetRedBlocksOnZavarForm();
    ResetRedBlocks();
    setFittedCaption(GameInfoLBL, QString::fromUtf8(kNoDescription.data(), kNoDescription.size()), 18);

    // Before the new game.
    if (plan.patternSize) forms().get<CardTracking>().card.NumCountTXT = *plan.patternSize;
    loadTitle(board.GameTittleBanner2, plan.titlePicture);
    if (plan.titleOnBigLayout) loadTitle(board.GameTitleBannerBIGNumber, plan.titlePicture);
    loadTitle(GameTittleBanner2, plan.titlePicture);
    board.setWindowTitle(qs(plan.boardCaption));
    if (plan.trackerCaption) forms().get<CardTracking>().setWindowTitle(qs(*plan.trackerCaption));
    if (plan.callLimit) board.draw.MaxCallNumLBL = *plan.callLimit;
    if (plan.clearLastBall) board.draw.LastNumberLBL = DrawState::kNoLast;

    if (plan.newGame) RESETBINGOGAMEToNOPattern();

    // After it: the key, the cells, the letters not called and the shuffle.
    board.GameChosenTXT = qs(plan.gameKey);
    GameTypeLBL = qs(plan.gameTypeLabel);
    for (int i : plan.boardCells.cells()) board.RedSquare[i]->show();
    for (int i : plan.boardCells.cells()) board.RedSquare2[i]->show();
    for (int c = 0; c < 5; ++c) {
        const bool notCalled = plan.overlays.contains(c);
        board.letterOverlay(0, c)->setVisible(notCalled);
        board.letterOverlay(1, c)->setVisible(notCalled);
        overlay(c)->setVisible(notCalled);
    }
    const ColumnSet givenBack = plan.applyToPool(board.draw, services_.random);
    // After the pool has settled, so no refresh of the number board lights them again.
    for (int c = 0; c < 5; ++c)
        if (plan.droppedLetters.contains(c))
            for (int k = 15 * c; k < 15 * c + 15; ++k) board.setTile(k, false);
    for (int set = 1; set <= 3; ++set)
        for (int c = 0; c < 5; ++c) {
            const ToggleWrite write = plan.toggles[set - 1][c];
            if (write != ToggleWrite::Keep) board.setLetterToggle(set, c, write == ToggleWrite::Called);
        }

    // The chooser's preview and texts.
    for (int i : plan.chooserCells.cells()) Red[i]->show();
    setFittedCaption(GameInfoLBL, qs(plan.description), 18);
    if (Image* card = exampleCard(plan.exampleCard)) {
        moveTwips(card, 0, 0);
        card->show();
    }
    if (plan.customNameLabel) {
        CustomGamePatternLBL->setCaption(qs(*plan.customNameLabel));
        CustomGamePatternLBL->show();
        board.CustomGamePatternLBL->setCaption(qs(*plan.customNameLabel));
        board.CustomGamePatternLBL->show();
    }
    if (plan.custom) {
        board.showLetters(plan.overlays, givenBack);
        PatternList.clear();
        for (int i = 0; i < 25; ++i) {
            CustomBlock[i] = qs(plan.custom->words[i]);
            PatternList.append(CustomBlock[i]);
        }
        for (int i = 0; i < 25; ++i) board.CustomBlock[i] = CustomBlock[i];
        MatchUPTheCustomPatternBoardToCardTracker();
    }
}

// ---- The new game -------------------------------------------------------------------------

// Calls back to 0, every ball back in the pool in board order, every letter called. The
// number board follows the lists by itself: all lit in the "Uncalled" view, all dark in
// the "Called" view.
void ChooseGame::RESETBINGOGAMEToNOPattern() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.draw.newGame(services_.random);
    board.CallCountIMG->loadPicture(
        board.programFile(Zavar75V3::callCountPicture(board.draw.NumberOFCallsLBL)));
    board.GameChosenTXT = QStringLiteral("NoPattern");
    for (int preview = 0; preview < 2; ++preview)
        for (int c = 0; c < 5; ++c) board.letterOverlay(preview, c)->hide();
    for (int set = 1; set <= 3; ++set)
        for (int c = 0; c < 5; ++c) board.setLetterToggle(set, c, true);
    board.CurrentNumberIMG->loadPicture(board.programFile("\\ResourceFiles\\75Number\\Numbers\\Reset.bmp"));
    board.LastNumberIMG->loadPicture(board.programFile("\\ResourceFiles\\75Number\\PrevNumbers\\Blank.bmp"));
}

void ChooseGame::ResetRedBlocks() {
    for (Image* cell : Red) cell->hide();
}

void ChooseGame::ResetRedBlocksOnZavarForm() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    for (Image* cell : board.RedSquare) cell->hide();
    for (Image* cell : board.RedSquare2) cell->hide();
}

void ChooseGame::ResetZavarCardexamples() {
    for (Image* card : {ZavarCardBigI, ZavarCardBigT, ZavarCardBigZ, ZavarCardFullCard, ZavarCardKite,
                        ZavarCardOneLine, ZavarCardsTwoLines})
        card->hide();
}

// ---- Custom patterns ----------------------------------------------------------------------

// The board's pattern menu re-applies a custom game from its file, named by the
// board's custom-name label, through the one apply operation. Without a name in the
// name box there is nothing to read, and the menu then applies the empty pattern.
void ChooseGame::LoadCustomGame() {
    if (LoadGameNameTXT.isEmpty() || LoadGameNameTXT == "text1") return;
    const QString name = forms().get<Zavar75V3>().CustomGamePatternLBL->caption();
    LoadGameNameTXT = name;
    CheckGameName();
}

void ChooseGame::drawCustomWords(const std::array<std::string, 25>& words, Zavar75V3& board) {
    CustomPattern pattern;
    pattern.words = words;
    const CellSet red = pattern.redCells();
    const ColumnSet grey = pattern.greyLetters();
    ResetRedBlocks();
    ResetRedBlocksOnZavarForm();
    for (int i : red.cells()) {
        Red[i]->show();
        board.RedSquare[i]->show();
        board.RedSquare2[i]->show();
    }
    for (int c = 0; c < 5; ++c) {
        const bool notCalled = grey.contains(c);
        for (int set = 1; set <= 3; ++set) board.setLetterToggle(set, c, !notCalled);
        overlay(c)->setVisible(notCalled);
        board.letterOverlay(0, c)->setVisible(notCalled);
        board.letterOverlay(1, c)->setVisible(notCalled);
    }
    board.followLetters(grey);
}

void ChooseGame::TranslateBlocks3() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    std::array<std::string, 25> words;
    for (int i = 0; i < 25; ++i) words[i] = board.CustomBlock[i].toStdString();
    drawCustomWords(words, board);
}

void ChooseGame::MatchUPTheCustomPatternBoardToCardTracker() {
    CellSet open;
    for (int i = 0; i < 25; ++i)
        if (shown(Red[i])) open.insert(i);
    forms().get<CardTracking>().openPatternCells(open);
}

}  // namespace vuvudi
