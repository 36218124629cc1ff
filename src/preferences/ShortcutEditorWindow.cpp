/*
 * Builds one editor for both boards: eight banners, each with its key tile beside it, all hidden
 * at first and then shown only for the commands the board answers. A banner click hands the
 * command to the picker, which receives it as "1" to "8" and hides the letters in use. Tiles are
 * loaded from the picture file that ShortcutKeys gives for the board's current key.
 */
#include "preferences/ShortcutEditorWindow.h"

#include <QPainter>

#include "artwork/PreferencesArt.h"
#include "boards/ShortcutBoard.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Services.h"
#include "preferences/LetterPickerWindow.h"

namespace vuvudi {

// Indexed by command number, in the same order as the banners and kOutlines.
const std::array<const char*, 8> ShortcutEditorWindow::kCommandWords = {
    "Call A Number",      "Repeat Number", "Open Pattern Menu", "Reset Game",
    "Check Winning Card", "Show Options",  "Auto-Vuvudi ON",    "Auto-Vuvudi OFF"};

namespace {

// The outline colour of each banner's words.
const std::array<QColor, 8> kOutlines = {
    QColor(0xe0, 0x70, 0x00), QColor(0x0a, 0x1a, 0x6a), QColor(0xc0, 0x10, 0xa0), QColor(0xc0, 0x10, 0x10),
    QColor(0xb8, 0x8a, 0x00), QColor(0x6a, 0x1a, 0x9a), QColor(0x10, 0x80, 0x30), QColor(0xc0, 0x10, 0x10)};

// Left column: commands 1 to 5; right column: 6 to 8; rows 960 twips apart.
QPointF bannerPlace(int command) {
    // Command 3 sits at (600, 6240) and command 6 at (5880, 4320).
    if (command < 5) return {600, 3360.0 + 960 * command};
    return {5880, 3360.0 + 960 * (command - 5)};
}

}  // namespace

ShortcutEditorWindow::ShortcutEditorWindow(Services& services, const char* formName,
                                           const BoardCommands& commands)
    : Form(services, formName), commands_(commands) {
    setWindowTitle(kCaption);
    setFixedSingleBorder(/*minimiseButton=*/true);
    setSizeTwips(11295, 8100);
    Image1 = makeImage(this, 720, 240, 9900, 1080, "EditShortcutsTitle",
                       [](QSize s) { return artwork::preferencesTitle("Edit Keyboard Shortcuts", s); });
    for (int n = 0; n < 8; ++n) {
        const QPointF at = bannerPlace(n);
        Banner[n] = makePanel(this, at.x(), at.y(), 3940, 735);
        Banner[n]->setArtwork(
            QPixmap::fromImage(artwork::commandBanner(kCommandWords[n], kOutlines[n], Banner[n]->size())),
            QStringLiteral("Banner%1").arg(n + 1));
        Banner[n]->setCursor(Qt::PointingHandCursor);
        // The tile starts 3960 twips right of the banner, which is 3940 wide, leaving a 20-twip
        // gap.
        ShortCutIMG[n] =
            makeImage(this, at.x() + 3960, at.y(), 885, 735, "BlankKeyTile", artwork::blankKeyTile);
        // Slots the board does not answer stay hidden but keep their places, so the 90-number
        // editor shows gaps rather than moving banners.
        Banner[n]->hide();
        ShortCutIMG[n]->hide();
        connect(Banner[n], &PictureBox::clicked, this, [this, n] { Banner_Click(n); });
    }
    for (const int n : commands) {
        Banner[n]->show();
        ShortCutIMG[n]->show();
    }
    GoBackButton = makeImage(this, 9240, 6840, 1920, 1125, "GoBack", artwork::goBackChevronButton,
                             Qt::PointingHandCursor);
    connect(GoBackButton, &Image::clicked, this, &ShortcutEditorWindow::GoBackButton_Click);
}

void ShortcutEditorWindow::Form_Load() {
    reloadTiles();
    centreOnScreen();
}

void ShortcutEditorWindow::loadTile(int command, const std::string& key) {
    // When keyTile finds no file, the tile keeps the picture it had.
    if (const auto file = ShortcutKeys::keyTile(services_.folder, key))
        ShortCutIMG[command]->loadPicture(*file);
}

void ShortcutEditorWindow::reloadTile(int command) {
    loadTile(command, board().keys().ShortCutTXT[command]);
}

void ShortcutEditorWindow::reloadTiles() {
    for (const int n : commands_) reloadTile(n);
}

void ShortcutEditorWindow::Banner_Click(int command) {
    // The picker may still hold a letter for another command that was never handed
    // back: that command's tile shows its key again before the picker moves on.
    if (LetterPickerWindow* open = openPicker(); open && open->chosenCommand() >= 0)
        reloadTile(open->chosenCommand());
    // Command 0 is written as "1", and chosenCommand turns it back into 0.
    LetterPickerWindow& chooser = picker();
    chooser.Show();
    chooser.BannerPic->copyPicture(*Banner[command]);
    chooser.ShortCutLetterIMG->copyPicture(*ShortCutIMG[command]);
    chooser.ShortCutChosenTXT = QString::number(command + 1);
    // hideLetters only hides. Tiles it hid earlier come back only through the picker's
    // ResetShowAllLetters.
    CheckForKeysUsed();
}

void ShortcutEditorWindow::CheckForKeysUsed() {
    const ShortcutKeys::Letters used = board().keys().lettersInUse(services_.folder);
    picker().hideLetters(used);
}

void ShortcutEditorWindow::paintEvent(QPaintEvent*) {
    // Rendered on first paint and again only when the window's size changes.
    if (background_.size() != size())
        background_ = artwork::shortcutEditorBackground(size(), px(1400), px(3250));
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
