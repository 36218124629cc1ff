/*
 * Helpers for clicking a window the way a user does. They find which controls answer clicks by
 * reading each control's Qt signals and whether any has a listener, work out the part of each
 * control that actually shows, and check that a real left click at a point reaches that control.
 * clickableControls combines answersClicks, visibleRect and landsOn, and clickReaches watches the
 * control's click signals while clickWindowAt sends the click. FolderState records a folder tree
 * and restore() puts it back, and startAfresh uses it between rows together with closing every
 * form and emptying the fakes.
 */
#include "support/ClickSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/widgets/Controls.h"

namespace fs = std::filesystem;

namespace vuvudi::test {

namespace {

// Qt answers "does this signal have a listener?" only to the object itself; a pointer
// to the member, taken in a derived class, asks it of any object.
struct SignalListeners : QObject {
    static bool any(const QObject& object, const QMetaMethod& signal) {
        return (object.*(&SignalListeners::isSignalConnected))(signal);
    }
};

// The signals by which the controls report a click: Image, Label and PictureBox
// `clicked`, ListBox `clickedItem` (and the list's own `itemClicked`), buttons `clicked`.
std::vector<QMetaMethod> clickSignals(const QWidget& control) {
    // Matches by name only, and methodCount includes inherited methods, so every overload of a
    // matching signal is collected and a listener on any one of them counts.
    std::vector<QMetaMethod> found;
    const QMetaObject* meta = control.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QByteArray name = method.name();
        if (method.methodType() == QMetaMethod::Signal &&
            (name == "clicked" || name == "clickedItem" || name == "itemClicked"))
            found.push_back(method);
    }
    return found;
}

// The widget's own rectangle moved into the window's coordinates; nothing is clipped here.
QRect inWindow(const QWidget& window, const QWidget& widget) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// Read in binary mode so stored content, line ends included, compares byte for byte.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

// The cursor check counts only when the cursor was set on the control itself (WA_SetCursor);
// otherwise cursor() reports what the control inherits.
bool answersClicks(const QWidget& control) {
    for (const QMetaMethod& signal : clickSignals(control))
        if (SignalListeners::any(control, signal)) return true;
    return control.testAttribute(Qt::WA_SetCursor) && control.cursor().shape() == Qt::PointingHandCursor;
}

// Each container on the way clips the rectangle, then the window does. For example, a 20x20
// control at 90,10 inside a 100x100 container at 0,0 gives 90,10 10x20.
QRect visibleRect(const QWidget& window, const QWidget& control) {
    if (!control.isVisibleTo(&window)) return {};
    QRect shown = inWindow(window, control);
    for (const QWidget* w = control.parentWidget(); w && w != &window; w = w->parentWidget())
        shown &= inWindow(window, *w);
    return shown & window.rect();
}

// childAt returns the deepest widget at the spot, so a hit on a descendant also counts, such as a
// list's viewport inside the list.
bool landsOn(QWidget& window, const QWidget& control, QPoint spot) {
    const QWidget* at = window.childAt(spot);
    return at && (at == &control || control.isAncestorOf(at));
}

// findChildren searches the whole tree, and isWindow skips dialogs parented to this window. A
// control whose centre lies under another widget is left out even if it is only partly covered.
std::vector<QWidget*> clickableControls(QWidget& window) {
    std::vector<QWidget*> found;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !answersClicks(*control)) continue;
        const QRect shown = visibleRect(window, *control);
        if (!shown.isEmpty() && landsOn(window, *control, shown.center())) found.push_back(control);
    }
    return found;
}

// Classes not listed get no words, only their class name and place. Label text is cut to 40
// characters.
std::string describe(const QWidget& window, const QWidget& control) {
    QString words;
    if (const auto* image = qobject_cast<const Image*>(&control))
        words = image->picturePath();
    else if (const auto* box = qobject_cast<const PictureBox*>(&control))
        words = box->picturePath();
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        words = '"' + label->text().left(40) + '"';
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        words = '"' + button->text() + '"';
    else if (const auto* list = qobject_cast<const QListWidget*>(&control))
        words = QString("of %1 rows").arg(list->count());
    const QRect place = inWindow(window, control);
    return QString("%1 %2 at %3,%4 %5x%6")
        .arg(control.metaObject()->className(), words)
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .toStdString();
}

// childAt gives null when the spot hits only the window's own background.
std::string whatIsAt(QWidget& window, QPoint spot) {
    const QWidget* at = window.childAt(spot);
    return at ? describe(window, *at) : "the window itself";
}

// A window that never shows adds a failure rather than stopping the test, so later checks still
// run.
void showForClicks(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) ADD_FAILURE() << "the window never showed";
}

// The click goes to the QWindow so that the window system picks the receiving widget;
// processEvents then lets its handlers run.
void clickWindowAt(QWidget& window, QPoint spot) {
    QWindow* handle = window.windowHandle();
    if (!handle) {
        ADD_FAILURE() << "the window is not on the screen";
        return;
    }
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, spot);
    processEvents();
}

bool clickReaches(QWidget& window, QWidget& control, QPoint spot) {
    // The spies must exist before the click, or the signals it emits would not be counted.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QMetaMethod& signal : clickSignals(control))
        spies.push_back(std::make_unique<QSignalSpy>(&control, signal));
    clickWindowAt(window, spot);
    return std::any_of(spies.begin(), spies.end(), [](const auto& spy) { return spy->count() > 0; });
}

// visualItemRect is in viewport coordinates, so it is mapped into the list's own coordinates.
QRect listRow(const QWidget& list, int row) {
    const auto& view = static_cast<const QListWidget&>(list);
    const QRect r = view.visualItemRect(view.item(row));
    return QRect(view.viewport()->mapTo(&view, r.topLeft()), r.size());
}

QRect listRow(const QWidget& list, const QString& text) {
    const auto& view = static_cast<const QListWidget&>(list);
    const QList<QListWidgetItem*> found = view.findItems(text, Qt::MatchExactly);
    // When no row reads `text`, row -1 is passed on.
    return listRow(list, found.isEmpty() ? -1 : view.row(found.front()));
}

FolderState::FolderState(fs::path root) : root_(std::move(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        // The symlink test comes first because is_directory follows a link. Links are recorded by
        // their target, not their content.
        if (entry.is_symlink())
            links_[entry.path()] = fs::read_symlink(entry.path());
        else if (entry.is_directory())
            folders_.push_back(entry.path());
        else
            files_[entry.path()] = readFile(entry.path());
    }
}

// Added entries are gathered before any are removed, because removing paths while the directory
// iterator is still walking would disturb the walk.
void FolderState::restore() const {
    std::vector<fs::path> added;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        const fs::path& p = entry.path();
        const bool known = files_.count(p) || links_.count(p) ||
                           std::find(folders_.begin(), folders_.end(), p) != folders_.end();
        if (!known) added.push_back(p);
    }
    std::error_code ec;
    // remove_all also takes everything inside an added folder. All errors are ignored through ec.
    for (const fs::path& p : added) fs::remove_all(p, ec);
    for (const fs::path& folder : folders_) fs::create_directories(folder, ec);
    // Only a path that is no longer a link is replaced by the recorded link.
    for (const auto& [link, target] : links_)
        if (!fs::is_symlink(link)) {
            fs::remove_all(link, ec);
            fs::create_symlink(target, link, ec);
        }
    for (const auto& [file, content] : files_)
        if (fs::is_symlink(file) || !fs::exists(file) || readFile(file) != content) {
            fs::remove_all(file, ec);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        }
}

void startAfresh(TestServices& t, const FolderState& files) {
    // Forms are unloaded and pending events delivered before the files are restored, so no closing
    // window writes over them afterwards.
    for (Form* form : t.forms().openForms()) t.forms().unload(form);
    processEvents();
    files.restore();
    t.random.script({0.0});
    t.random.reseeds = 0;
    t.sound.played.clear();
    t.printer.hasPrinter = true;
    t.printer.refusePage = 0;
    t.printer.duringPrint = {};
    t.printer.pages.clear();
    t.printer.positions.clear();
    t.messages.answer = true;
    t.messages.shown.clear();
    t.messages.asked.clear();
    t.messages.captions.clear();
    t.shell.requested.clear();
    t.shell.opened.clear();
}

}  // namespace vuvudi::test
