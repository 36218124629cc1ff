/*
 * Builds the picker shared by both boards' editors, with the subclass supplying the board and the
 * editor. The editor's Banner_Click fills ShortCutChosenTXT and the preview, and hides held
 * letters through hideLetters. A letter click writes the key on the board at once. Go Back saves
 * the key files and hands the tile back, the reset rewrites every key and saves, and the close box
 * only refreshes the editor's tile.
 */
#include "preferences/LetterPickerWindow.h"

#include <QPainter>

#include "artwork/InstalledArt.h"
#include "artwork/PreferencesArt.h"
#include "boards/ShortcutBoard.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Services.h"
#include "preferences/ShortcutEditorWindow.h"

namespace vuvudi {

LetterPickerWindow::LetterPickerWindow(Services& services, const char* formName,
                                       const BoardCommands& commands)
    : Form(services, formName), commands_(commands) {
    setWindowTitle(kCaption);
    setFixedSingleBorder(/*minimiseButton=*/true);
    setSizeTwips(11715, 6735);
    Image2 = makeImage(this, 1320, 360, 9270, 1470, "PickerHeading", artwork::letterPickerHeading);
    BannerPic = makePanel(this, 3480, 2280, 3940, 735);
    ShortCutLetterIMG = makeImage(this, 7440, 2280, 885, 735, "KeyTileA",
                                  [](QSize s) { return artwork::keyTilePicture('A', s); });
    for (int k = 0; k < 26; ++k) {
        // A to L and M to X in two rows of twelve, Y and Z centred below.
        const int row = k < 24 ? k / 12 : 2;
        const int column = k < 24 ? k % 12 : k - 24 + 5;
        const QChar letter('A' + k);
        Key[k] = makeImage(
            this, 120 + 960 * column, 3120 + 840 * row, 885, 735, QString("KeyTile") + letter,
            [letter](QSize s) { return artwork::keyTilePicture(letter, s); }, Qt::PointingHandCursor);
        connect(Key[k], &Image::clicked, this, [this, k] { Key_Click(k); });
    }
    ResetShortcutsButton = makeImage(this, 120, 5280, 3735, 1335, "ResetAllShortcuts",
                                     artwork::resetShortcutsButton, Qt::PointingHandCursor);
    GoBackButton = makeImage(this, 9720, 5520, 1920, 1125, "GoBack", artwork::goBackChevronButton,
                             Qt::PointingHandCursor);
    connect(ResetShortcutsButton, &Image::clicked, this, [this] { ResetShortcutsButton_Click(); });
    connect(GoBackButton, &Image::clicked, this, [this] { GoBackButton_Click(); });
}

void LetterPickerWindow::Form_Load() {
    ResetShowAllLetters();
    centreOnScreen();
}

void LetterPickerWindow::ResetShowAllLetters() {
    for (Image* tile : Key) tile->show();
}

void LetterPickerWindow::hideLetters(const ShortcutKeys::Letters& held) {
    for (int k = 0; k < 26; ++k)
        if (held[k]) Key[k]->hide();
}

int LetterPickerWindow::chosenCommand() const {
    if (ShortCutChosenTXT.size() != 1) return -1;
    // "3" gives command 2, while "9" or "0" gives -1.
    const int n = ShortCutChosenTXT[0].unicode() - '1';
    return n >= 0 && n < 8 ? n : -1;
}

QString LetterPickerWindow::offeredLetters() const {
    QString letters;
    for (int k = 0; k < 26; ++k)
        if (shown(Key[k])) letters += QChar('A' + k);
    return letters;
}

void LetterPickerWindow::Key_Click(int letter) {
    // The preview takes the letter's picture even when no command is chosen; the board changes
    // only when one is.
    ShortCutLetterIMG->copyPicture(*Key[letter]);
    if (const int command = chosenCommand(); command >= 0) {
        ShortcutBoard& keyed = board();
        keyed.keys().assign(command, ShortcutKeys::keyOf(letter));
        keyed.showKeyPictures(command);
    }
    // Showing every tile before the editor hides the letters in use is what brings back the letter
    // the command just gave up.
    ResetShowAllLetters();
    editor().CheckForKeysUsed();
}

void LetterPickerWindow::GoBackButton_Click() {
    board().SaveAllOfTheKeyboardShortcuts();
    // Only a command this board answers hands its tile back to the editor.
    if (const int command = chosenCommand(); commands_.answers(command)) {
        ShortcutEditorWindow& tiles = editor();
        tiles.ShortCutIMG[command]->copyPicture(*ShortCutLetterIMG);
        // The save may have taken newer keys of other commands from the files.
        tiles.reloadTiles();
    }
    Unload();
}

void LetterPickerWindow::ResetShortcutsButton_Click() {
    ShortcutBoard& keyed = board();
    // The reset is given the program folder, and the editor's letters and tiles are refreshed from
    // the reset keys before the save.
    keyed.keys().reset(services_.folder);
    keyed.showAllKeyPictures();
    ResetShowAllLetters();
    ShortcutEditorWindow& tiles = editor();
    tiles.CheckForKeysUsed();
    tiles.reloadTiles();
    // The banner and preview follow the chosen command's new tile.
    if (const int command = chosenCommand(); command >= 0) {
        BannerPic->copyPicture(*tiles.Banner[command]);
        ShortCutLetterIMG->copyPicture(*tiles.ShortCutIMG[command]);
    }
    board().SaveAllOfTheKeyboardShortcuts();
}

void LetterPickerWindow::Form_QueryUnload() {
    // This uses openEditor rather than editor, so closing the picker only refreshes an editor that
    // is already open.
    if (ShortcutEditorWindow* open = openEditor(); open && commands_.answers(chosenCommand()))
        open->reloadTile(chosenCommand());
}

void LetterPickerWindow::paintEvent(QPaintEvent*) {
    // Rendered on first paint and again only when the window's size changes.
    if (background_.size() != size()) background_ = artwork::letterPickerBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
