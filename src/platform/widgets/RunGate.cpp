#include "platform/widgets/RunGate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "platform/widgets/Form.h"

namespace vuvudi {

namespace {

bool isCommandEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// A widget of one of the program's windows; message boxes and other windows of the
// toolkit are not.
bool inAForm(QObject* object) {
    const auto* widget = qobject_cast<QWidget*>(object);
    return widget && qobject_cast<const Form*>(widget->window());
}

bool within(QObject* object, const QWidget* control) {
    const auto* widget = qobject_cast<QWidget*>(object);
    return control && widget && (widget == control || control->isAncestorOf(widget));
}

}  // namespace

RunGate::RunGate() = default;

RunGate::~RunGate() {
    watch(false);
}

RunGate::Run::Run(RunGate& gate) : gate_(gate) {
    gate_.begin();
}

RunGate::Run::~Run() {
    gate_.end();
}

void RunGate::begin() {
    if (runs_++ == 0) {
        quitRequested_ = false;
        watch(true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void RunGate::end() {
    if (--runs_ > 0) return;
    QApplication::restoreOverrideCursor();
    if (heldButtons_ == 0) watch(false);
    if (!quitRequested_) return;
    quitRequested_ = false;
    // From the event loop, once the code that ran the run has returned.
    if (quit_) QTimer::singleShot(0, quitWindow_ ? static_cast<QObject*>(quitWindow_.data()) : this, quit_);
}

void RunGate::setQuitCommand(QWidget* window, QWidget* control, std::function<void()> quit) {
    quitWindow_ = window;
    quitControl_ = control;
    quit_ = std::move(quit);
}

void RunGate::watch(bool on) {
    if (on == watching_ || !QCoreApplication::instance()) return;
    watching_ = on;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool RunGate::asksToQuit(QObject* watched, QEvent* event) const {
    if (event->type() == QEvent::Close) return quitWindow_ && watched == quitWindow_.data();
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* release = static_cast<QMouseEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    return release->button() == Qt::LeftButton && within(watched, quitControl_) &&
           widget->rect().contains(release->position().toPoint());
}

bool RunGate::endsAHeldPress(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    // The window system's window hands each mouse event on to a widget: it is seen there.
    if (!qobject_cast<QWidget*>(watched)) return false;
    const int button = static_cast<QMouseEvent*>(event)->button();
    if (!(heldButtons_ & button)) return false;
    if (type != QEvent::MouseButtonRelease && underWay()) return false;
    heldButtons_ &= ~button;
    if (heldButtons_ == 0 && !underWay()) watch(false);
    return true;
}

bool RunGate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool endedAHeldPress = heldButtons_ != 0 && endsAHeldPress(watched, event);
    // After a run, the release of a button pressed on a window during it is dropped too.
    if (endedAHeldPress && !underWay() && type == QEvent::MouseButtonRelease && inAForm(watched)) {
        event->accept();
        return true;
    }
    if (!underWay() || !isCommandEvent(type) || !inAForm(watched)) return false;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        heldButtons_ |= static_cast<QMouseEvent*>(event)->button();
    if (asksToQuit(watched, event)) quitRequested_ = true;
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        // Refused, not taken: the program a "move" drag comes from deletes what it gave
        // once the drop is taken. Refused, the drag goes on to the control's parents,
        // and is refused there too.
        auto* drop = static_cast<QDropEvent*>(event);
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        return true;
    }
    // A close box must see its request refused, or the window would still be hidden; any
    // other event is taken here, so it does not go on to the control's parents.
    event->setAccepted(type != QEvent::Close);
    return true;
}

}  // namespace vuvudi
