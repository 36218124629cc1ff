// The floor of the start-up time and memory: an empty Qt Widgets window with the start
// window's title, size and frame, and nothing else. bench/startup_time.sh starts it and
// the program in turn and compares the two.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Welcome To Zelpo Zavar Vuvudi");
    window.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    window.setFixedSize(770, 650);  // 11550 x 9750 twips
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - QPoint(385, 325));
    window.show();
    return app.exec();
}
