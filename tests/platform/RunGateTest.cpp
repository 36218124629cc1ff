#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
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

}  // namespace
}  // namespace vuvudi
