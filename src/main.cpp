#include <QApplication>

#include "app/InterruptedWrites.h"
#include "app/Welcome.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/QtServices.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName("Zelpo Zavar Vuvudi");
    // Hidden windows belong to the program until the start window's exit closes them.
    app.setQuitOnLastWindowClosed(false);

    vuvudi::ProgramFolder folder(vuvudi::executableFolder());
    // A program stopped while writing a file leaves its temporary file behind.
    vuvudi::removeInterruptedWrites(folder);
    vuvudi::ClockRandom random;
    vuvudi::QtSound sound;
    vuvudi::QtPrinter printer;
    vuvudi::QtMessageBox messages;
    vuvudi::QtShell shell;
    vuvudi::Services services(folder, random, sound, printer, messages, shell);
    services.forms().setOnLastUnloaded([] { QCoreApplication::quit(); });

    services.forms().get<vuvudi::Welcome>().Show();
    return app.exec();
}
