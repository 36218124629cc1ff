#include "support/WindowSupport.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include "platform/WebAddress.h"

namespace vuvudi::test {

bool RecordingShell::open(const std::string& url) {
    requested.push_back(url);
    if (!isWebAddress(url)) return false;
    opened.push_back(url);
    return true;
}

TestServices::TestServices()
    : services(std::make_unique<Services>(installed.folder(), random, sound, printer, messages, shell)) {}

TestServices::~TestServices() {
    services.reset();
    processEvents();
}

void processEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void saveScreen(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("VUVUDI_SCREENS", VUVUDI_SCREENS_FOLDER);
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.grab().save(folder + "/" + name + ".png");
}

}  // namespace vuvudi::test
