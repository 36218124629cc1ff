/*
 * A form that shows the playlist folder's files and lets the user load or delete one. Clicking a
 * file records it as chosen, marks it on the board's game list, and only then shows the load and
 * delete buttons. Loading reads the chosen file through GamePlaylistFile, hands the entries to the
 * board's game list, applies the effect it returns and unloads the form. Deleting removes the
 * file, refreshes the listing, makes the first file left the chosen one and runs the load handler
 * on it. GameListNameTXT is therefore the state that all three handlers share.
 */
#include "patterns/LoadGameList.h"

#include <QPainter>
#include <QSignalBlocker>

#include "artwork/Artwork.h"
#include "artwork/PatternArt.h"
#include "artwork/WindowArt.h"
#include "patterns/ChooseGame.h"
#include "patterns/GamePlaylistFile.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

LoadGameList::LoadGameList(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();
    TitleBanner = makeImage(
        this, 1440, 240, 8400, 1440, "YourGameLists",
        [](QSize s) { return artwork::banner("Your Game Lists", s); }, Qt::ArrowCursor);
    GameList = new ListBox(this);
    placeTwips(GameList, 3600, 2040, 4095, 2940);
    GameList->setFont(vbFont("Arial", 12, true));
    LoadGameListButton = makeImage(
        this, 2400, 5760, 2925, 1440, "LoadGameList",
        [](QSize s) { return artwork::button("Load Game List", s, artwork::palette::kCallGreen); },
        Qt::PointingHandCursor);
    DeleteGameListButton = makeImage(
        this, 5760, 5760, 2925, 1440, "DeleteGameList",
        [](QSize s) { return artwork::button("Delete Game List", s, artwork::palette::kRed); },
        Qt::PointingHandCursor);
    GoBackButton =
        makeImage(this, 9240, 6840, 1920, 1125, "GoBack", artwork::goBackButton, Qt::PointingHandCursor);

    connect(GameList, &ListBox::clickedItem, this, &LoadGameList::GameList_Click);
    connect(LoadGameListButton, &Image::clicked, this, &LoadGameList::LoadGameListButton_Click);
    connect(DeleteGameListButton, &Image::clicked, this, &LoadGameList::DeleteGameListButton_Click);
    connect(GoBackButton, &Image::clicked, this, &LoadGameList::GoBackButton_Click);
}

// The size is set before the form is centred, so the centring uses the final size. The buttons
// stay hidden until a file is clicked, so neither handler can run before a name is chosen.
void LoadGameList::Form_Load() {
    setSizeTwips(11280, 8085);
    refreshFiles();
    LoadGameListButton->hide();
    DeleteGameListButton->hide();
    centreOnScreen();
}

void LoadGameList::refreshFiles() {
    // The list's signals are blocked while it is cleared and refilled, so the refill runs no
    // connected handler such as GameList_Click. Row -1 leaves no row selected.
    const QSignalBlocker block(GameList);
    GameList->clear();
    for (const std::string& name : GamePlaylistFile::list(services_.folder))
        GameList->addItemText(QString::fromStdString(name));
    GameList->setCurrentRow(-1);
}

void LoadGameList::GameList_Click() {
    // When the clicked row yields an empty text, the handler returns before any field, board state
    // or button changes.
    const QString file = GameList->list(GameList->listIndex());
    if (file.isEmpty()) return;
    GameListLoadTXT =
        QString::fromStdString(services_.folder.path(std::string(kPlaylistFolder)).string()) + "/" + file;
    GameListNameTXT = file;
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.gameList.chooseFile(file.toStdString());
    board.showGameList();
    LoadGameListButton->show();
    DeleteGameListButton->show();
}

// The chosen list replaces the board's and its first game is applied.
void LoadGameList::LoadGameListButton_Click() {
    // An empty chosen name hands the board an empty entry list. A failed read shows the message
    // and keeps the form open with the board unchanged.
    std::vector<std::string> entries;
    if (!GameListNameTXT.isEmpty()) {
        GamePlaylistFile::LoadResult read =
            GamePlaylistFile::load(services_.folder, GameListNameTXT.toStdString());
        if (!read.loaded) {
            services_.messages.show(QString::fromStdString(read.message), ChooseGame::kMessageTitle);
            return;
        }
        entries = std::move(read.entries);
    }
    Zavar75V3& board = forms().get<Zavar75V3>();
    // loadEntries replaces the board's list, and the effect it returns is applied at once, before
    // the form unloads.
    board.applyGameListEffect(board.gameList.loadEntries(std::move(entries)));
    Unload();
}

// Deletes the chosen list, then loads the first list left in its place.
void LoadGameList::DeleteGameListButton_Click() {
    // With no chosen name the form just closes and nothing is deleted.
    if (GameListNameTXT.isEmpty()) {
        Unload();
        return;
    }
    const GamePlaylistFile::DeleteResult deleted =
        GamePlaylistFile::remove(services_.folder, GameListNameTXT.toStdString());
    if (!deleted.deleted) {
        services_.messages.show(QString::fromStdString(deleted.message), ChooseGame::kMessageTitle);
        return;
    }
    // The listing is rebuilt after the delete, so row 0 is the first remaining file in
    // GamePlaylistFile::list's case-free order.
    refreshFiles();
    GameListNameTXT = GameList->list(0);
    // The name is copied before the load handler runs and is used after it to mark that file on
    // the board and show the list.
    const QString loaded = GameListNameTXT;
    LoadGameListButton_Click();
    Zavar75V3& board = forms().get<Zavar75V3>();
    board.gameList.chooseFile(loaded.toStdString());
    board.showGameList();
}

void LoadGameList::GoBackButton_Click() {
    Unload();
}

void LoadGameList::paintEvent(QPaintEvent*) {
    // The background is rebuilt only when the cached image's size no longer matches the form's
    // size; otherwise the cached image is drawn again.
    if (background_.size() != size()) background_ = artwork::loadGameListBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
