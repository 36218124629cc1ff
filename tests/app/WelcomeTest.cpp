#include <QTest>
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/HelpStuff.h"
#include "app/Welcome.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

TEST(Welcome, StartsOnThe75ChoiceAndRotatesWithoutEnd) {
    test::TestServices t;
    Welcome& w = t.forms().get<Welcome>();
    EXPECT_EQ(w.BingGameLBL, "75Zavar");
    EXPECT_EQ(w.ZavarGameList, QStringList{"90Zavar"});
    EXPECT_TRUE(Form::shown(w.Choose75NumberZavar));
    EXPECT_FALSE(Form::shown(w.Choose90NumberZavarButton));
    for (int i = 1; i <= 5; ++i) {
        w.SwitchGameButton_Click();
        const bool ninety = i % 2 == 1;
        EXPECT_EQ(w.BingGameLBL, ninety ? "90Zavar" : "75Zavar");
        EXPECT_EQ(Form::shown(w.Choose90NumberZavarButton), ninety);
        EXPECT_EQ(Form::shown(w.Choose75NumberZavar), !ninety);
    }
    EXPECT_EQ(w.width(), Form::px(11550));
    EXPECT_EQ(w.height(), Form::px(9750));
}

// The first showing puts the window up before its controls; every control that was to
// be seen is shown with it, each time, and the 90-number choice gets its picture when
// it is first shown.
TEST(Welcome, EveryShowingShowsTheChosenControls) {
    test::TestServices t;
    Welcome& w = t.forms().get<Welcome>();
    const QImage unshown = w.grab().toImage();
    for (int showing = 1; showing <= 2; ++showing) {
        w.Show();
        for (QWidget* control : std::initializer_list<QWidget*>{w.GameOptions, w.GameHeader, w.Choose75NumberZavar,
                                                                w.StartZavarButton, w.SwitchGameButton,
                                                                w.PrintZavarPatternButton, w.Exit})
            EXPECT_TRUE(control->isVisible()) << showing << ' ' << control->objectName().toStdString();
        EXPECT_FALSE(w.Choose90NumberZavarButton->isVisible()) << showing;
        EXPECT_EQ(w.grab().toImage(), unshown) << showing;
        w.hide();
    }
    w.SwitchGameButton_Click();
    EXPECT_FALSE(w.Choose90NumberZavarButton->pixmap().isNull());
}

TEST(Welcome, ExitClosesEveryWindowAndEndsTheProgramWithoutWritingFiles) {
    test::TestServices t;
    int ended = 0;
    t.forms().setOnLastUnloaded([&] { ++ended; });
    Welcome& w = t.forms().get<Welcome>();
    t.forms().get<HelpStuff>().Show();
    t.forms().get<about>();  // loaded hidden
    const auto before = t.files().snapshot();
    w.Exit_Click();
    EXPECT_TRUE(t.forms().openForms().empty());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(t.files().snapshot(), before);
}

TEST(Welcome, CloseBoxEndsTheProgramAsExitDoes) {
    test::TestServices t;
    int ended = 0;
    t.forms().setOnLastUnloaded([&] { ++ended; });
    Welcome& w = t.forms().get<Welcome>();
    t.forms().get<HelpStuff>();  // hidden windows must not keep the program running
    w.Show();
    w.close();
    EXPECT_TRUE(t.forms().openForms().empty());
    EXPECT_EQ(ended, 1);
}

// Records the order in which windows are hidden.
class HideOrder : public QObject {
public:
    QStringList names;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) names << watched->objectName();
        return false;
    }
};

TEST(Welcome, ExitClosesInTheFixedOrderNotInLoadOrder) {
    test::TestServices t;
    Welcome& w = t.forms().get<Welcome>();
    HideOrder order;
    // Loaded help first, about second: the fixed order closes about first.
    for (Form* f : {static_cast<Form*>(&t.forms().get<HelpStuff>()), static_cast<Form*>(&t.forms().get<about>()),
                    static_cast<Form*>(&w)}) {
        f->Show();
        f->installEventFilter(&order);
    }
    w.Exit_Click();
    EXPECT_EQ(order.names, (QStringList{"about", "HelpStuff", "Welcome"}));
}

}  // namespace
}  // namespace vuvudi
