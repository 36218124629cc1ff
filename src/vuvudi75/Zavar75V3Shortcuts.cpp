// The board's shortcut keys: the eight key files read at load and written at the
// exit, the key pictures, and the dispatch of a key press to its command.
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "artwork/InstalledArt.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

namespace {

bool isTextBox(const QObject* object) {
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QTextEdit*>(object) ||
           qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

}  // namespace

// ---- Key pictures -------------------------------------------------------------------------

// A key is a letter, so a picture is always found or drawn; an empty key keeps the
// picture shown.
void Zavar75V3::showKeyIcon(Image* image, const std::string& key) {
    const auto file = ShortcutKeys::keyIcon(services_.folder, key);
    if (!file || image->loadPicture(*file)) return;
    const QImage drawn = artwork::keyIconPicture(QChar(key[0]), image->size());
    image->setArtwork(QPixmap::fromImage(drawn), QString("Key%1").arg(key[0]));
}

void Zavar75V3::showKeyTile(Image* image, const std::string& key) {
    const auto file = ShortcutKeys::keyTile(services_.folder, key);
    if (!file || image->loadPicture(*file)) return;
    const QImage drawn = artwork::keyTilePicture(QChar(key[0]), image->size());
    image->setArtwork(QPixmap::fromImage(drawn), QString("KeyTile%1").arg(key[0]));
}

void Zavar75V3::loadShortcut(int command) {
    shortcuts.load(services_.folder, command);
    showKeyPictures(command);
}

void Zavar75V3::LoadKeyboardShortCutIMGS() {
    for (const int command : BoardCommands::k75) showKeyPictures(command);
}

// ---- Loaders and savers -------------------------------------------------------------------

void Zavar75V3::LoadCallNumberShortcut() {
    loadShortcut(ShortcutKeys::CallANumber);
}
void Zavar75V3::LoadRepeatNumberShortcut() {
    loadShortcut(ShortcutKeys::RepeatNumber);
}
void Zavar75V3::LoadPatternChooseShortcut() {
    loadShortcut(ShortcutKeys::OpenPatternMenu);
}
void Zavar75V3::LoadResetGameShortcut() {
    loadShortcut(ShortcutKeys::ResetGame);
}
void Zavar75V3::LoadCheckCardShortcut() {
    loadShortcut(ShortcutKeys::CheckWinningCard);
}
void Zavar75V3::LoadOptionsShortcut() {
    loadShortcut(ShortcutKeys::ShowOptions);
}
void Zavar75V3::LoadAutoCallONShortcut() {
    loadShortcut(ShortcutKeys::AutoCallOn);
}
void Zavar75V3::LoadAutoCallOFFShortcut() {
    loadShortcut(ShortcutKeys::AutoCallOff);
}

void Zavar75V3::SaveCallNumberShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::CallANumber);
}
void Zavar75V3::SaveRepeatNumberShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::RepeatNumber);
}
void Zavar75V3::SavePatternChooseShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::OpenPatternMenu);
}
void Zavar75V3::SaveResetGameShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::ResetGame);
}
void Zavar75V3::SaveCheckCardShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::CheckWinningCard);
}
void Zavar75V3::SaveOptionsShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::ShowOptions);
}
void Zavar75V3::SaveAutoCallONShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::AutoCallOn);
}
void Zavar75V3::SaveAutoCallOFFShortcut() {
    shortcuts.save(services_.folder, ShortcutKeys::AutoCallOff);
}

// A file that cannot be written leaves the others to be written all the same. A key
// the other board saved since this one read its files is kept, not written over, and
// no letter is written for two commands.
void Zavar75V3::SaveAllOfTheKeyboardShortcuts() {
    settleKeysWithFiles(services_.folder);
    SaveCallNumberShortcut();
    SaveRepeatNumberShortcut();
    SaveResetGameShortcut();
    SaveCheckCardShortcut();
    SaveOptionsShortcut();
    SavePatternChooseShortcut();
    SaveAutoCallOFFShortcut();
    SaveAutoCallONShortcut();
}

// ---- Dispatch -------------------------------------------------------------------------------

bool Zavar75V3::Form_KeyDown(int keyCode) {
    switch (shortcuts.commandForKey(keyCode)) {
        case ShortcutKeys::CallANumber:
            CallANumberButton_Click();
            return true;
        case ShortcutKeys::RepeatNumber:
            RepeatNumberButton_Click();
            return true;
        case ShortcutKeys::OpenPatternMenu:
            ChooseGamePatternButton_Click();
            return true;
        case ShortcutKeys::ResetGame:
            ResetGame_Click();
            return true;
        case ShortcutKeys::CheckWinningCard:
            CheckCardNumberButton_Click();
            return true;
        case ShortcutKeys::ShowOptions:
            ShowOptionsBarButton_Click();
            return true;
        case ShortcutKeys::AutoCallOn:
            TurnAutoVuvudiONButton_Click();
            return true;
        case ShortcutKeys::AutoCallOff:
            TurnAutoVuvudiOFFButton_Click();
            return true;
        default:
            return false;
    }
}

// A text box the caller cannot see holds no focus worth keeping keys from.
bool Zavar75V3::textBoxHasFocus() const {
    const QWidget* focus = focusWidget();
    return focus && isTextBox(focus) && focus->isVisibleTo(this);
}

// Qt reports a letter key by its upper-case code whatever Shift, Ctrl, Alt or Caps
// Lock do, so modifiers never change the command.
void Zavar75V3::keyPressEvent(QKeyEvent* event) {
    if (textBoxHasFocus() || !Form_KeyDown(event->key())) Form::keyPressEvent(event);
}

// The board sees a key pressed on any of its controls before the control does, except
// in a text box: there the caller types a name. A click elsewhere on the board takes
// the focus back from a text box, so the keys work again at once.
bool Zavar75V3::eventFilter(QObject* watched, QEvent* event) {
    if (!isTextBox(watched)) {
        if (event->type() == QEvent::KeyPress && !textBoxHasFocus() &&
            Form_KeyDown(static_cast<QKeyEvent*>(event)->key()))
            return true;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && widget && widget->focusPolicy() == Qt::NoFocus &&
            textBoxHasFocus())
            setFocus(Qt::MouseFocusReason);
    }
    return Form::eventFilter(watched, event);
}

}  // namespace vuvudi
