#include "patterns/ChooseGame.h"

#include <QSignalBlocker>

#include "cards/PrintPatternV5.h"
#include "custom/CustomGame.h"
#include "patterns/ChooserGameNames.h"
#include "patterns/PatternCatalogue.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

ChooseGame::ChooseGame(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();
    CustomBlock.fill(QStringLiteral("Block"));
    buildControls();

    connect(AllGamesList, &ListBox::clickedItem, this, &ChooseGame::AllGamesList_Click);
    connect(YourGameList, &ListBox::clickedItem, this, &ChooseGame::YourGameList_Click);
    connect(AddGameButton, &Image::clicked, this, &ChooseGame::AddGameButton_Click);
    connect(ClearGameButton, &Image::clicked, this, &ChooseGame::ClearGameButton_Click);
    connect(GameListEditorButton, &Image::clicked, this, &ChooseGame::GameListEditorButton_Click);
    connect(GoBackButton, &Image::clicked, this, &ChooseGame::GoBackButton_Click);
    connect(PlayGameButton, &Image::clicked, this, &ChooseGame::PlayGameButton_Click);
    connect(PrintZavarCardButton, &Image::clicked, this, &ChooseGame::PrintZavarCardButton_Click);
    connect(CreateCustomPatternButton, &Image::clicked, this, &ChooseGame::CreateCustomPatternButton_Click);
}

Image* ChooseGame::overlay(int column) const {
    const std::array<Image*, 5> overlays{NoB, NoI, NoN, NoG, NoO};
    return overlays.at(column);
}

Image* ChooseGame::exampleCard(std::string_view name) const {
    for (Image* card : {ZavarCardBigI, ZavarCardBigT, ZavarCardBigZ, ZavarCardFullCard, ZavarCardKite,
                        ZavarCardOneLine, ZavarCardsTwoLines})
        if (card->picturePath() == "artwork:" + QString::fromUtf8(name.data(), name.size())) return card;
    return nullptr;
}

std::vector<std::string> ChooseGame::gameListEntries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < YourGameList->listCount(); ++i)
        entries.push_back(YourGameList->list(i).toStdString());
    return entries;
}

void ChooseGame::copyGameList(const std::vector<std::string>& entries) {
    const QSignalBlocker block(YourGameList);
    YourGameList->clear();
    for (const std::string& entry : entries) YourGameList->addItemText(QString::fromStdString(entry));
    YourGameList->setCurrentRow(-1);
}

// ---- Load step ------------------------------------------------------------------------

void ChooseGame::Form_Load() {
    // Off-window controls of old are plain members now, so the window is only as large
    // as what the caller sees.
    setSizeTwips(15120, 7740);
    ResetRedBlocks();
    for (int c = 0; c < 5; ++c) overlay(c)->hide();
    SetupTheAlreadySavedGames();
    CustomGamePatternLBL->hide();
    fillAllGamesList();
    Zavar75V3& board = forms().get<Zavar75V3>();
    if (const BuiltInPattern* row = PatternCatalogue::byKey(board.GameChosenTXT.toStdString())) {
        LoadGameNameTXT = QString::fromUtf8(row->gameName.data(), row->gameName.size());
        loadTitle(GameTittleBanner2, PatternCatalogue::titlePicturePath(*row));
    } else if (board.GameChosenTXT == "CUSTOM" && shown(board.CustomGamePatternLBL)) {
        // A custom game in play is applied again by the name on the board's banner, as
        // a built-in one is, rather than giving way to no pattern.
        LoadGameNameTXT = board.CustomGamePatternLBL->caption();
    }
    CheckGameName();
    if (board.draw.CalledList().empty()) board.ShowTheStartingKeyboardShortcut();
    centreOnScreen();
}

void ChooseGame::fillAllGamesList() {
    const QSignalBlocker block(AllGamesList);
    AllGamesList->clear();
    for (const std::string& name : ChooserGameNames::read(services_.folder).allGames)
        AllGamesList->addItemText(QString::fromStdString(name));
    AllGamesList->setCurrentRow(-1);
}

void ChooseGame::SetupTheAlreadySavedGames() {
    CustomGameList.clear();
    for (const std::string& piece : ChooserGameNames::read(services_.folder).customGames)
        CustomGameList.append(QString::fromStdString(piece));
}

// ---- Choosing and the game list -----------------------------------------------------------

void ChooseGame::AllGamesList_Click() {
    ResetZavarCardexamples();
    LoadGameNameTXT = AllGamesList->list(AllGamesList->listIndex());
    CheckGameName();
}

void ChooseGame::AddGameButton_Click() {
    YourGameList->addItemText(LoadGameNameTXT);
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.gameList.chooserAdded(LoadGameNameTXT.toStdString(), gameListEntries());
    board.showGameList();
}

void ChooseGame::ClearGameButton_Click() {
    {
        const QSignalBlocker block(YourGameList);
        YourGameList->clear();
    }
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.gameList.chooserCleared();
    board.showGameList();
}

// A click on an entry takes it out of the list, and the board's list follows.
void ChooseGame::YourGameList_Click() {
    const int clicked = YourGameList->listIndex();
    if (clicked < 0) return;
    {
        const QSignalBlocker block(YourGameList);
        YourGameList->removeItemAt(clicked);
        YourGameList->setCurrentRow(-1);
    }
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.gameList.chooserRemoved(gameListEntries());
    board.showGameList();
}

void ChooseGame::GameListEditorButton_Click() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.gameList.chooserOpensPanel(gameListEntries(), board.GameChosenTXT.toStdString());
    board.GameListEditButton_Click();
    Unload();
}

// Plays the first game of the board's list when it holds more than one, and closes.
void ChooseGame::GoBackButton_Click() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.applyGameListEffect(board.gameList.chooserGoBack());
    Unload();
}

void ChooseGame::PlayGameButton_Click() {
    GoBackButton_Click();
}

// ---- Printing and custom patterns ------------------------------------------------------------

void ChooseGame::PrintZavarCardButton_Click() {
    Image23_Click();
}

// Opens the card generator shaded for the game in play, which the board's caption names.
void ChooseGame::Image23_Click() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    const std::string caption = board.windowTitle().toStdString();
    const auto gameName = PatternCatalogue::gameNameForPrinting(caption, LoadGameNameTXT.toStdString());
    if (!gameName) return;
    PrintPatternV5& generator = forms().get<PrintPatternV5>();
    generator.Show();
    generator.NameGameLabel->setCaption(QString::fromStdString(*gameName));
    generator.CheckGameList();
    // Shading a custom pattern puts the generator's own list selection on its banner.
    if (caption == captions::kBoardCustom) generator.NameGameLabel->setCaption(LoadGameNameTXT);
}

// Opens the custom pattern editor with the board's letters: a letter out of play shows
// out in the editor, its column grey. The chooser's preview waits for the new pattern.
void ChooseGame::CreateCustomPatternButton_Click() {
    CustomGame& editor = forms().get<CustomGame>();
    editor.Show();
    editor.followBoardLetters();
    ResetRedBlocks();
    editor.GetRidOfBlankLines();
    editor.dropEmptyLastEntry();
    editor.MatchUpTheDoNotCallButtons();
}

}  // namespace vuvudi
