// The board's game list: its panel, the next-game command, saving and loading lists,
// and the start-up list. The list's state is `gameList`; the widgets show it.
#include <QSignalBlocker>

#include "artwork/Artwork.h"
#include "artwork/BoardArt.h"
#include "artwork/PatternArt.h"
#include "patterns/ChooseGame.h"
#include "patterns/FittedCaption.h"
#include "patterns/GamePlaylistFile.h"
#include "patterns/LoadGameList.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

namespace {

using artwork::palette::kCallGreen;
using artwork::palette::kPurple;
using artwork::palette::kTeal;
// Colour of the panel's HIDE button.
const QColor kGrey(0x55, 0x55, 0x60);

// Converts the game-list model's std::string values for the widgets; Qt reads them as UTF-8.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A box with its words on the left and a name label on the rest.
PictureBox* makeNameBox(QWidget* parent, double top, const QString& words, Label*& label) {
    // Twips kept for the words. The label starts here and takes the rest: 7790 - 2280 - 120 = 5390
    // twips, ending 120 short of the box's right edge.
    constexpr double kWords = 2280;
    PictureBox* box = makePanel(parent, 120, top, 7790, 700);
    box->setArtwork(QPixmap::fromImage(artwork::gameNameBox(box->size(), words, Form::px(kWords))), words);
    // Hands the new label back through the reference so the caller keeps it in its own member. It
    // starts empty until showGameList fills it.
    label = makeLabel(box, kWords, 30, 7790 - kWords - 120, 640, "", 18);
    return box;
}

}  // namespace

// Builds the panel's widgets and connects the list, the four mark pictures, Save, Load and the
// name box. HIDE, New, Add and the move pictures are connected in connectControls, which needs
// them built first.
void Zavar75V3::buildGameListPanel() {
    // Parked beyond the window's edge; opening the panel places it over the number board.
    GameBackBanner = new PictureBox(this);
    // 11275 twips wide, the same as the number board. At 7500 high, once moved it covers the board
    // and the option bar below it.
    placeTwips(GameBackBanner, 16200, 1200, 11275, 7500);
    GameBackBanner->setArtwork(QPixmap::fromImage(artwork::gameListBackground(GameBackBanner->size())),
                               "GameListBack");
    auto* panel = GameBackBanner;
    GameListBannerTitle = makeImage(
        panel, 1920, 120, 7800, 840, "GameListEditor",
        [](QSize s) { return artwork::banner("Game List Editor", s); }, Qt::PointingHandCursor);
    // makeImage gives it a pointing hand, but the title does nothing on click, so the arrow is put
    // back. Image2 below is treated the same way.
    GameListBannerTitle->setCursor(Qt::ArrowCursor);
    HideGameListButton = makeButton(panel, 9960, 0, 1365, 1335, "HIDE", kGrey);
    CurrentGameisBox = makeNameBox(panel, 1080, "Current Game:", CurrentGameNameLBL);
    // The two name boxes sit 840 twips apart, at 1080 and 1920 from the panel's top.
    NextGameWillBeBox = makeNameBox(panel, 1920, "Next Game:", NextGameNameLBL);
    Image2 = makeImage(
        panel, 360, 2700, 3600, 900, "YourGameListWords",
        [](QSize s) {
            return artwork::panelWords(s, "Your Game List:", "Click on a game on the list to edit options");
        },
        Qt::PointingHandCursor);
    Image2->setCursor(Qt::ArrowCursor);
    GameListNameTXT = new TextBox(panel);
    placeTwips(GameListNameTXT, 4080, 2820, 6735, 400);
    GameListNameTXT->setFont(vbFont("Arial", 12, true));
    GameListNameTXT->setAlignment(Qt::AlignCenter);
    YourGameList = new ListBox(panel);
    placeTwips(YourGameList, 120, 3720, 3495, 2610);
    YourGameList->setFont(vbFont("Arial", 15.75, true));
    YourGameList->setWordWrap(true);
    YourGameList->setAlternatingRowColors(true);
    // Each mark is a pair of pictures at one place; the entry selected last decides
    // which one shows.
    WildNumberOFF = makeImage(
        panel, 3840, 3720, 3465, 1005, "WildNumberOFF",
        [](QSize s) { return artwork::markToggle(s, "Wild Number On start", false, QColor()); },
        Qt::PointingHandCursor);
    // Built after WildNumberOFF at the same place, so it lies on top when both are visible.
    WildNumberON = makeImage(
        panel, 3840, 3720, 3465, 1005, "WildNumberON",
        [&](QSize s) { return artwork::markToggle(s, "Wild Number On start", true, kPurple); },
        Qt::PointingHandCursor);
    ResetBoardOFF = makeImage(
        panel, 7440, 3720, 3465, 1005, "ResetBoardOFF",
        [](QSize s) { return artwork::markToggle(s, "No Reset Board On Start", false, QColor()); },
        Qt::PointingHandCursor);
    ResetBoardON = makeImage(
        panel, 7440, 3720, 3465, 1005, "ResetBoardON",
        [](QSize s) {
            return artwork::markToggle(s, "No Reset Board On Start", true, artwork::palette::kRoyal);
        },
        Qt::PointingHandCursor);
    AddGamesToListButton = makeButton(panel, 3840, 5160, 7035, 810, "Add Games To List", kCallGreen);
    NewGameListButton = makeButton(panel, 6720, 6120, 1365, 1335, "New Game List", artwork::palette::kRoyal);
    SaveGameListButton = makeButton(panel, 8280, 6120, 1365, 1335, "Save Game List", kCallGreen);
    LoadListButton = makeButton(panel, 9840, 6120, 1365, 1335, "Load Game List", kTeal);
    MoveUpButton = makeImage(
        panel, 120, 6720, 2010, 705, "MoveUp", [](QSize s) { return artwork::moveButton(s, "Move Up", 0); },
        Qt::PointingHandCursor);
    MoveDownButton = makeImage(
        panel, 2280, 6720, 2010, 705, "MoveDown",
        [](QSize s) { return artwork::moveButton(s, "Move Down", 180); }, Qt::PointingHandCursor);

    connect(YourGameList, &ListBox::clickedItem, this, &Zavar75V3::YourGameList_Click);
    // A click on the entry already selected selects it again.
    connect(YourGameList, &QListWidget::itemClicked, this, &Zavar75V3::YourGameList_Click);
    connect(WildNumberOFF, &Image::clicked, this, &Zavar75V3::WildNumberOFF_Click);
    connect(WildNumberON, &Image::clicked, this, &Zavar75V3::WildNumberON_Click);
    connect(ResetBoardOFF, &Image::clicked, this, &Zavar75V3::ResetBoardOFF_Click);
    connect(ResetBoardON, &Image::clicked, this, &Zavar75V3::ResetBoardON_Click);
    connect(SaveGameListButton, &Image::clicked, this, &Zavar75V3::SaveGameListButton_Click);
    connect(LoadListButton, &Image::clicked, this, &Zavar75V3::LoadListButton_Click);
    // textEdited fires only for the user's typing, not for setText, so showGameList writing the
    // box does not echo back into the model.
    connect(GameListNameTXT, &QLineEdit::textEdited, this,
            [this](const QString& text) { gameList.GameListNameTXT = text.toStdString(); });
}

// Copies gameList into the widgets; each panel command changes the model first and then calls
// this. Inside the braces the list's signals are blocked, so clear and setCurrentRow do not fire
// YourGameList_Click and re-enter the model.
void Zavar75V3::showGameList() {
    {
        const QSignalBlocker block(YourGameList);
        // The counts are compared first so the loop below never reads past either list.
        bool same = YourGameList->listCount() == static_cast<int>(gameList.YourGameList.size());
        for (int i = 0; same && i < YourGameList->listCount(); ++i)
            same = YourGameList->list(i) == qs(gameList.YourGameList[i]);
        // The rows are rebuilt only when an entry differs. With the same three entries and only a
        // new selection, nothing is cleared and just the current row moves.
        if (!same) {
            YourGameList->clear();
            for (const std::string& entry : gameList.YourGameList) YourGameList->addItemText(qs(entry));
        }
        YourGameList->setCurrentRow(gameList.selected);
    }
    setFittedCaption(CurrentGameNameLBL, qs(gameList.CurrentGameNameLBL), 18);
    setFittedCaption(NextGameNameLBL, qs(gameList.NextGameNameLBL), 18);
    // A long entry shrinks to its banner rather than wrap into the heading.
    setFittedCaption(NextGameLBL, qs(gameList.NextGameLBL), 14);
    // The big layout's label takes the caption just fitted, so both banners read the same text.
    setFittedCaption(NextGameLBLBIG, NextGameLBL->caption(), 14);
    NextGameGoButton->setVisible(gameList.nextGameButtonsShown);
    NextGameGoButtonBIG->setVisible(gameList.nextGameButtonsShown);
    // Written only when the text differs, so a box the user is typing in is not reset under the
    // cursor.
    if (GameListNameTXT->text() != qs(gameList.GameListNameTXT))
        GameListNameTXT->setText(qs(gameList.GameListNameTXT));
    // Each of the four pictures has its own flag, so which picture of a pair shows depends wholly
    // on the model's flags.
    WildNumberON->setVisible(gameList.WildNumberON);
    WildNumberOFF->setVisible(gameList.WildNumberOFF);
    ResetBoardON->setVisible(gameList.ResetBoardON);
    ResetBoardOFF->setVisible(gameList.ResetBoardOFF);
    MoveUpButton->setVisible(gameList.moveButtonsShown);
    MoveDownButton->setVisible(gameList.moveButtonsShown);
}

// Applies the effect in a fixed order: game key, wild disarm, the named game through the chooser,
// the wild add-on check, then the redraw. Each step acts only when the effect carries it.
void Zavar75V3::applyGameListEffect(const GameListEffect& effect) {
    // Kept so that a refused game can restore the key that was in play before this effect.
    const QString keyBefore = GameChosenTXT;
    if (effect.gameKey) GameChosenTXT = qs(*effect.gameKey);
    if (effect.disarmWild) WildNumberLBL = "OFF";
    if (effect.applyName) {
        // The banner as it stood when the list applied the game: the empty pattern reads it.
        setFittedCaption(NextGameLBL, qs(effect.nextGameLabel), 14);
        setFittedCaption(NextGameLBLBIG, NextGameLBL->caption(), 14);
        // The first touch of a closed chooser loads it, and its load step re-applies the
        // game in play before this one.
        ChooseGame& chooser = forms().get<ChooseGame>();
        chooser.LoadGameNameTXT = qs(*effect.applyName);
        // A refusal also undoes the key set above from effect.gameKey, leaving GameChosenTXT as it
        // was on entry.
        if (chooser.CheckGameName() == GamePlan::Branch::Refused) GameChosenTXT = keyBefore;
    }
    // Runs after the game is applied, so the add-on check sees the new game.
    if (effect.wildArmed) CheckForAddOns();
    showGameList();
}

// ---- The start-up list ------------------------------------------------------------------

void Zavar75V3::LoadGameListSTART() {
    // Reads the start-up list from the services folder, hands it to the model and draws it.
    gameList.boardLoad(StartupGameListFile::read(services_.folder));
    showGameList();
}

// ---- The panel -----------------------------------------------------------------------------

void Zavar75V3::GameListEditButton_Click() {
    // The same place as NumberBoardBack, so the panel covers the board; stackPanels raises it
    // above the board.
    moveTwips(GameBackBanner, 3420, 1080);
    GameBackBanner->show();
    // The model is given the key of the game in play when the panel opens.
    gameList.openPanel(GameChosenTXT.toStdString());
    showGameList();
}

void Zavar75V3::HideGameListButton_Click() {
    // Only hides the panel; the next open moves it into place again.
    GameBackBanner->hide();
}

// An empty, unsaved list; the game in play stays.
void Zavar75V3::NewGameListButton_Click() {
    // The model returns the changes, and applyGameListEffect carries them to the board.
    applyGameListEffect(gameList.newList());
}

void Zavar75V3::AddGamesToListButton_Click() {
    ChooseGame& chooser = forms().get<ChooseGame>();
    chooser.Show();
    // The chooser receives a copy of the current entries after it is shown.
    chooser.copyGameList(gameList.YourGameList);
}

void Zavar75V3::CheckToSeeTopGameandSecondGame() {
    gameList.checkToSeeTopGameandSecondGame();
    showGameList();
}

void Zavar75V3::YourGameList_Click() {
    // The clicked row goes to the model; the redraw then shows whatever the model made of it.
    gameList.select(YourGameList->listIndex());
    showGameList();
}

void Zavar75V3::WildNumberOFF_Click() {
    // Only the OFF picture acts: the model marks the entry, and the redraw shows the pictures its
    // flags now ask for.
    gameList.markWild();
    showGameList();
}

void Zavar75V3::ResetBoardOFF_Click() {
    gameList.markNoReset();
    showGameList();
}

// A mark once added is never taken away here.
void Zavar75V3::WildNumberON_Click() {}
// The ON pictures stay connected to these empty handlers, so clicking a shown mark does nothing.
void Zavar75V3::ResetBoardON_Click() {}

void Zavar75V3::MoveUpButton_Click() {
    // Focus returns to the list before the move, so the list stays the control in use.
    YourGameList->setFocus();
    applyGameListEffect(gameList.moveUp());
}

void Zavar75V3::MoveDownButton_Click() {
    YourGameList->setFocus();
    applyGameListEffect(gameList.moveDown());
}

// ---- The next game -------------------------------------------------------------------------

void Zavar75V3::NextGameGoButton_Click() {
    applyGameListEffect(gameList.nextGame());
}

void Zavar75V3::NextGameGoButtonBIG_Click() {
    // The big layout's button runs the same command.
    NextGameGoButton_Click();
}

// ---- Game list files ------------------------------------------------------------------------

// Only a plain name inside the playlist folder is written; any other is refused with a
// message and nothing is touched.
void Zavar75V3::SaveGameListButton_Click() {
    // The name is read straight from the box before saving, so the file gets exactly the text
    // shown.
    gameList.GameListNameTXT = GameListNameTXT->text().toStdString();
    const GamePlaylistFile::SaveResult result = gameList.save(services_.folder);
    // Only a refused save shows a message; a successful one is silent.
    if (!result.saved) services_.messages.show(qs(result.message), ChooseGame::kMessageTitle);
    showGameList();
    // Puts the cursor at the end of the name without selecting anything.
    GameListNameTXT->end(false);
}

void Zavar75V3::LoadListButton_Click() {
    // The load form does the loading; this only opens it.
    forms().get<LoadGameList>().Show();
}

}  // namespace vuvudi
