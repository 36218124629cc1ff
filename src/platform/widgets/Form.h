#pragma once

#include <QWidget>

namespace vuvudi {

class Services;
class Forms;

// A window of the program. Subclasses name themselves with `kFormName` (the name
// the program knows the window by), build their controls in the constructor and
// run their load step in Form_Load, which Forms calls on first access.
// Geometry is given in twips: 15 twips make one pixel at 96 dpi.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(Services& services, const char* formName);

    const QString& formName() const { return formName_; }

    // The load step, run once when the window is first accessed.
    virtual void Form_Load() {}

    // Run when the user closes the window by its frame, before it is unloaded.
    virtual void Form_QueryUnload() {}

    // Shows the window (loading it first is the caller's business, through Forms),
    // raises it and gives it the focus.
    void Show();
    // Unloads the window: hidden at once, removed from the open windows and
    // destroyed when control returns to the event loop.
    void Unload();

    // "Shown" is the control's own flag, whatever its parent does.
    static bool shown(const QWidget* w) { return w && !w->isHidden(); }

    static int px(double twips) { return qRound(twips / 15.0); }
    void setSizeTwips(double width, double height);
    static void placeTwips(QWidget* w, double left, double top, double width, double height);
    static void moveTwips(QWidget* w, double left, double top);
    static int twipsLeft(const QWidget* w) { return w->x() * 15; }
    static int twipsTop(const QWidget* w) { return w->y() * 15; }
    void centreOnScreen();
    // A fixed-size window with a single border, a title and a close button, and no
    // maximise button; a minimise button only when asked.
    void setFixedSingleBorder(bool minimiseButton = false);

protected:
    void closeEvent(QCloseEvent* event) override;
    Services& services_;
    Forms& forms();

private:
    QString formName_;
};

}  // namespace vuvudi
