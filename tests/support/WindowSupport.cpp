/*
 * Provides recording fakes and event helpers for window tests. TestServices builds one Services
 * object over its fakes and an InstalledProgramFolder. The post* helpers only queue input, which
 * takes effect when processEvents or another event loop runs. answeringMessageBoxes answers modal
 * boxes from a timer while its action blocks.
 */
#include "support/WindowSupport.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/WebAddress.h"

namespace vuvudi::test {

// The checks run in order: no printer, then the duringPrint hook, then a refused page. refusePage
// is compared with the 1-based number of the page about to be kept and then reset to 0, so only
// one page fails. For example, with refusePage 2 and one page kept, 2 == 1 + 1 and this call
// fails.
Printer::Outcome RecordingPrinter::printPage(QSize pageTwips, const PageDrawing& draw) {
    if (!hasPrinter) return Outcome::NoPrinter;
    if (duringPrint) duringPrint();
    if (refusePage == static_cast<int>(pages.size()) + 1) {
        refusePage = 0;
        return Outcome::Failed;
    }
    // Twips divided by 15 give pixels. A 12240 by 15840 twip page (8.5 by 11 inches) becomes 816
    // by 1056 pixels, and the 1/15 scale lets draw keep working in twips.
    QImage page(pageTwips / 15, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(1 / 15.0, 1 / 15.0);
    draw(painter);
    painter.end();
    pages.push_back(page);
    // A whole page is placed at the origin, which keeps positions the same length as pages.
    positions.push_back(QPoint(0, 0));
    return Outcome::Printed;
}

bool RecordingShell::open(const std::string& url) {
    requested.push_back(url);
    // Every address is logged, but only those that isWebAddress accepts count as opened.
    if (!isWebAddress(url)) return false;
    opened.push_back(url);
    return true;
}

// Services holds the members declared before it, so those are built first and outlive it.
TestServices::TestServices()
    : services(std::make_unique<Services>(installed.folder(), random, sound, printer, messages, shell)) {}

TestServices::~TestServices() {
    // Services is destroyed before the fakes it uses. The deferred deletions it leaves behind are
    // then run while the fakes still exist.
    services.reset();
    processEvents();
}

void processEvents() {
    // Runs three rounds because handling one event can post more. Deferred deletions are sent
    // explicitly because processEvents alone leaves them pending.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void postPress(QWidget* control, QPoint at) {
    QCoreApplication::postEvent(
        control, new QMouseEvent(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton,
                                 Qt::LeftButton, Qt::NoModifier));
}
void postRelease(QWidget* control, QPoint at) {
    // A release carries Qt::NoButton as the buttons still held.
    QCoreApplication::postEvent(
        control, new QMouseEvent(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), Qt::LeftButton,
                                 Qt::NoButton, Qt::NoModifier));
}
void postClick(QWidget* control, QPoint at) {
    postPress(control, at);
    postRelease(control, at);
}
void postClick(QWidget* control) {
    postClick(control, control->rect().center());
}
void postKey(QWidget* window, int key) {
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}
void postCloseBox(QWidget* window) {
    // A queued invocation of close runs on a later pass of the event loop, not inside the caller.
    QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
}

void answeringMessageBoxes(const std::function<void()>& action, const std::function<void(QMessageBox&)>& look) {
    // The 1 ms timer fires inside the event loop of any modal box that action opens. Each tick
    // answers the active box with its default button or rejects it.
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        look(*box);
        if (box->defaultButton())
            box->defaultButton()->click();
        else
            box->reject();
    });
    poll.start();
    action();
    poll.stop();
}

void saveScreen(QWidget& window, const QString& name) { saveScreen(window.grab().toImage(), name); }

void saveScreen(const QImage& picture, const QString& name) {
    const QString folder = qEnvironmentVariable("VUVUDI_SCREENS", VUVUDI_SCREENS_FOLDER);
    // An empty folder name, for example from VUVUDI_SCREENS set empty, turns saving off.
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    picture.save(folder + "/" + name + ".png");
}

}  // namespace vuvudi::test
