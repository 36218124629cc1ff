/*
 * Gives each program window a tie to the shared services, twip-based geometry helpers and its
 * close handling. Show expects the window to be loaded through Forms already. A close by the frame
 * runs Form_QueryUnload and then unloads the window through the same registry call that Unload
 * uses.
 */
#include "platform/widgets/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"

namespace vuvudi {

Form::Form(Services& services, const char* formName)
    : QWidget(nullptr), services_(services), formName_(QString::fromLatin1(formName)) {
    setObjectName(formName_);
    // Closing never deletes the widget by itself; it is destroyed only through Forms::unload,
    // which calls deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Forms& Form::forms() { return services_.forms(); }

void Form::Show() {
    // Raising and activating happen either way, so calling Show on a window that is already
    // visible brings it to the front.
    if (isHidden()) show();
    raise();
    activateWindow();
}

void Form::Unload() { services_.forms().unload(this); }

// px divides by 15 and rounds, so a width of 1440 twips becomes 96 pixels.
void Form::setSizeTwips(double width, double height) { setFixedSize(px(width), px(height)); }

void Form::placeTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

void Form::moveTwips(QWidget* w, double left, double top) { w->move(px(left), px(top)); }

void Form::setFixedSingleBorder(bool minimiseButton) {
    Qt::WindowFlags flags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    if (minimiseButton) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void Form::centreOnScreen() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Moves the window's top-left corner to half its width and height before the centre of the
        // screen's available area.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    // A window no longer in the registry gets no query and no second unload.
    if (!services_.forms().isLoaded(this)) return;
    Form_QueryUnload();
    services_.forms().unload(this);
}

}  // namespace vuvudi
