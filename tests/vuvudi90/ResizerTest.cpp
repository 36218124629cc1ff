#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "vuvudi90/Board90Support.h"
#include "platform/widgets/Resizer.h"

namespace vuvudi {
namespace {

struct Host {
    Host() {
        window.resize(400, 300);
        a = new QLabel("a", &window);
        a->setGeometry(40, 30, 100, 50);
        panel = new QWidget(&window);
        panel->setGeometry(200, 100, 160, 120);
        inner = new QLabel("inner", panel);
        inner->setGeometry(10, 20, 60, 40);
        QFont f = a->font();
        f.setPointSizeF(12);
        a->setFont(f);
    }
    // Sends the resize the window system would.
    void resize(Resizer& r, int w, int h) {
        window.resize(w, h);
        r.ParentForm_Resize();
    }
    QWidget window;
    QLabel* a;
    QWidget* panel;
    QLabel* inner;
};

// The first resize only records; twice the width doubles left and width and keeps
// tops, heights and (as the smaller factor is 1) font sizes; back to the baseline size
// restores every control exactly, nested ones included.
TEST(Resizer, ScalesFromTheBaselineAndRestoresIt) {
    Host h;
    Resizer r(&h.window);
    r.ResizeFont = true;
    r.ParentForm_Load();
    QSignalSpy resised(&r, &Resizer::Resised);
    h.resize(r, 400, 300);
    EXPECT_TRUE(r.hasBaseline());
    EXPECT_EQ(h.a->geometry(), QRect(40, 30, 100, 50));
    h.resize(r, 800, 300);
    EXPECT_EQ(h.a->geometry(), QRect(80, 30, 200, 50));
    EXPECT_EQ(h.inner->geometry(), QRect(20, 20, 120, 40));
    EXPECT_DOUBLE_EQ(h.a->font().pointSizeF(), 12);
    h.resize(r, 200, 150);
    EXPECT_DOUBLE_EQ(h.a->font().pointSizeF(), 6);
    h.a->move(0, 0);  // a control moved by its host goes back to its scaled place
    h.resize(r, 400, 300);
    EXPECT_EQ(h.a->geometry(), QRect(40, 30, 100, 50));
    EXPECT_EQ(h.panel->geometry(), QRect(200, 100, 160, 120));
    EXPECT_EQ(h.inner->geometry(), QRect(10, 20, 60, 40));
    EXPECT_DOUBLE_EQ(h.a->font().pointSizeF(), 12);
    EXPECT_EQ(resised.count(), 4);
}

TEST(Resizer, WithoutTheFontOptionFontsStay) {
    Host h;
    Resizer r(&h.window);
    r.ParentForm_Load();
    h.resize(r, 400, 300);
    h.resize(r, 200, 150);
    EXPECT_DOUBLE_EQ(h.a->font().pointSizeF(), 12);
    EXPECT_EQ(h.a->geometry(), QRect(20, 15, 50, 25));
}

// With the ratio kept, a wider window grows taller by its load-time ratio, and a
// change of the height alone is undone.
TEST(Resizer, KeepRatioTiesTheHeightToTheWidth) {
    Host h;
    Resizer r(&h.window);
    r.KeepRatio = true;
    r.ParentForm_Load();
    h.resize(r, 400, 300);
    h.resize(r, 800, 300);
    EXPECT_EQ(h.window.size(), QSize(800, 600));
    EXPECT_EQ(h.a->geometry(), QRect(80, 60, 200, 100));
    h.resize(r, 800, 900);
    EXPECT_EQ(h.window.size(), QSize(800, 600));
    EXPECT_EQ(h.a->geometry(), QRect(80, 60, 200, 100));
}

TEST(Resizer, TheSecondVariantMovesNothingUnlessAsked) {
    Host h;
    Resizer2 r(&h.window);
    QSignalSpy resised(&r, &Resizer::Resised);
    r.ParentForm_Load();
    h.resize(r, 400, 300);
    h.resize(r, 800, 600);
    EXPECT_FALSE(r.hasBaseline());
    EXPECT_EQ(h.a->geometry(), QRect(40, 30, 100, 50));
    EXPECT_EQ(resised.count(), 0);
    r.ResizeNow = true;
    h.resize(r, 800, 600);
    h.resize(r, 400, 600);
    EXPECT_EQ(h.a->geometry(), QRect(20, 30, 50, 50));
    EXPECT_EQ(resised.count(), 0);
}

// On the board a resize puts the knob back on its mark and restarts the countdown;
// a running caller keeps running.
TEST(Resizer, TheBoardFollowsItsSizeAndKeepsTheKnobOnItsMark) {
    test::TestServices t;
    Zavar90& b = t.forms().get<Zavar90>();
    b.Show();
    test::processEvents();
    b.TurnAutoVuvudiONButton_Click();
    b.AutoCall_Timer();
    const QRect tile = b.BoardNumber[89]->geometry();
    b.resize(b.width() * 2, b.height());
    test::processEvents();
    EXPECT_NEAR(b.BoardNumber[89]->x(), tile.x() * 2, 1);
    EXPECT_NEAR(b.BoardNumber[89]->width(), tile.width() * 2, 1);
    EXPECT_EQ(b.BoardNumber[89]->y(), tile.y());
    EXPECT_EQ(b.SpeedSelectedSlider->y(), b.speedsetting[11]->y());
    EXPECT_EQ(b.autoCaller.CountdownTimelbl, "9");
    EXPECT_TRUE(b.AutoCall->enabled());
    b.resize(b.width() / 2, b.height() * 3 / 2);
    test::processEvents();
    EXPECT_EQ(b.BoardNumber[89]->x(), tile.x());
    EXPECT_EQ(b.SpeedSelectedSlider->y(), b.speedsetting[11]->y());
}

}  // namespace
}  // namespace vuvudi
