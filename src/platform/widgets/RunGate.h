#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace vuvudi {

// While a run is under way (a print run lets waiting events run in the middle of each
// page) no window of the program takes a command: clicks, keys and close requests to
// every window are dropped here, in one place, so that no command, however new, can
// change or unload what the run uses. Other windows, such as a message box the run
// shows, work as usual.
//
// A request to end the program is not lost: it is kept, the run stops after the page
// it is printing (it asks quitRequested()), and the program ends when the run is over.
class RunGate : public QObject {
    Q_OBJECT
public:
    RunGate();
    ~RunGate() override;

    // A run is under way for as long as its Run lives.
    class Run {
    public:
        explicit Run(RunGate& gate);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        RunGate& gate_;
    };

    bool underWay() const { return runs_ > 0; }

    // The program's end: the close box of `window` and a click on `control` ask for it,
    // and `quit` ends the program.
    void setQuitCommand(QWidget* window, QWidget* control, std::function<void()> quit);
    bool quitRequested() const { return quitRequested_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    void end();
    bool asksToQuit(QObject* watched, QEvent* event) const;
    // Whether `event` ends the press of a button held since the run: its release,
    // wherever it goes, or, after the run, a new press of it (the release went where the
    // gate does not see it: to a message box opened meanwhile, or nowhere). The button is
    // then no longer held.
    bool endsAHeldPress(QObject* watched, QEvent* event);
    void watch(bool on);

    int runs_ = 0;
    bool watching_ = false;
    // Mouse buttons pressed on a window during a run: their release on a window after it
    // is dropped too, so a click begun during a run never acts afterwards.
    int heldButtons_ = 0;
    bool quitRequested_ = false;
    QPointer<QWidget> quitWindow_;
    QPointer<QWidget> quitControl_;
    std::function<void()> quit_;
};

}  // namespace vuvudi
