#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "platform/widgets/Controls.h"
#include "platform/widgets/RunGate.h"
#include "support/WindowSupport.h"

namespace vuvudi {

// A window with a text box that takes dropped text and a picture button.
class GateProbe : public Form {
public:
    static constexpr const char* kFormName = "GateProbe";
    explicit GateProbe(Services& s) : Form(s, kFormName), box(new TextBox(this)), button(new Image(this)) {
        setSizeTwips(4800, 3600);
        setAcceptDrops(true);
        box->setAcceptDrops(true);
        placeTwips(box, 300, 300, 3000, 450);
        placeTwips(button, 300, 1500, 1500, 900);
    }
    TextBox* box;
    Image* button;
};

namespace {

struct GateScene {
    test::TestServices t;
    GateProbe& w = t.forms().get<GateProbe>();
    RunGate& gate() { return t.forms().gate(); }
    GateScene() {
        w.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    // Where the picture button is, in the window.
    QPoint onButton() const { return w.button->geometry().center(); }
};

// Text dragged from another program to be moved: were the drop taken, that program
// would delete the text it gave. The events come as the window system sends them, the
// enter first; the toolkit sends the moves and the drop only to a control that took the
// enter.
TEST(RunGate, DuringARunADragFromAnotherProgramIsRefusedNotTaken) {
    GateScene s;
    s.w.box->setText("kept");
    QMimeData text;
    text.setText("dragged");
    const QPoint at = s.w.box->rect().center();
    const Qt::DropActions actions = Qt::MoveAction;
    const auto drag = [&](const std::function<void(QDropEvent&)>& check) {
        QDragEnterEvent enter(at, actions, &text, Qt::LeftButton, Qt::NoModifier);
        QDragMoveEvent move(at, actions, &text, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(QPointF(at), actions, &text, Qt::LeftButton, Qt::NoModifier);
        for (QDropEvent* event : {static_cast<QDropEvent*>(&enter), static_cast<QDropEvent*>(&move), &drop}) {
            ASSERT_EQ(event->proposedAction(), Qt::MoveAction);
            QCoreApplication::sendEvent(s.w.box, event);
            check(*event);
        }
    };
    {
        const RunGate::Run run(s.gate());
        drag([](QDropEvent& event) {
            SCOPED_TRACE(event.type());
            EXPECT_FALSE(event.isAccepted());
            if (event.type() == QEvent::DragEnter) {
                EXPECT_EQ(event.dropAction(), Qt::IgnoreAction);
            }
        });
        EXPECT_EQ(s.w.box->text(), "kept");
    }
    // The same drag after the run is taken, so the box above does take drops.
    drag([](QDropEvent& event) { EXPECT_TRUE(event.isAccepted()) << event.type(); });
    EXPECT_TRUE(s.w.box->text().contains("dragged"));
}

// A button pressed on a window during a run: its release on the window after the run is
// dropped, as the press was. When the window never gets that release (a message box
// opened meanwhile took it, or it was lost), the window's next click after the run must
// act, not lose its release to the gate.
TEST(RunGate, APressDuringARunCostsNoClickAfterItsRelease) {
    enum class Release { Never, OnABoxDuringTheRun, OnABoxAfterTheRun, OnTheWindowAfterTheRun };
    const struct {
        const char* name;
        Release release;
    } cases[] = {
        {"never released", Release::Never},
        {"released on a message box during the run", Release::OnABoxDuringTheRun},
        {"released on a message box after the run", Release::OnABoxAfterTheRun},
        {"released on the window after the run", Release::OnTheWindowAfterTheRun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GateScene s;
        QWindow* window = s.w.windowHandle();
        // Not on show, where it would block the window: only the release it gets counts.
        QMessageBox box(QMessageBox::Information, "Cards", "Printing", QMessageBox::Ok);
        QAbstractButton& ok = *box.button(QMessageBox::Ok);
        const auto releaseOnBox = [&] {
            const QPoint at = ok.rect().center();
            QMouseEvent release(QEvent::MouseButtonRelease, at, ok.mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&ok, &release);
        };
        const QSignalSpy clicks(s.w.button, &Image::clicked);
        {
            const RunGate::Run run(s.gate());
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, s.onButton());
            if (c.release == Release::OnABoxDuringTheRun) releaseOnBox();
        }
        if (c.release == Release::OnABoxAfterTheRun) releaseOnBox();
        if (c.release == Release::OnTheWindowAfterTheRun)
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, s.onButton());
        EXPECT_EQ(clicks.count(), 0);
        int expected = 0;
        if (c.release == Release::OnABoxDuringTheRun || c.release == Release::OnABoxAfterTheRun) {
            // The gate no longer waits for that release: one whose press the program never
            // saw (the button went down on another program) reaches the window as it is.
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, s.onButton());
            EXPECT_EQ(clicks.count(), ++expected);
        }
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, s.onButton());
        test::processEvents();
        EXPECT_EQ(clicks.count(), ++expected);
    }
}

}  // namespace
}  // namespace vuvudi
