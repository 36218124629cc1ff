/*
 * Tests how the start window hands over to the 75-ball board and gets it back. Starting shows the
 * board with a limit of 75 and hides the start window. Leaving the board by its exit button or its
 * close box unloads it, shows the start window again with its choice kept, and rewrites
 * NumberMode.txt. The start window's own exit closes every form without touching any file.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "app/Welcome.h"
#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

TEST(Board75Start, TheStartWindowOpensTheBoardWithLimit75AndHides) {
    test::TestServices t;
    Welcome& w = t.forms().get<Welcome>();
    w.Show();
    w.StartZavarButton_Click();
    Zavar75V3* b = t.forms().find<Zavar75V3>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(Form::shown(b));
    EXPECT_EQ(b->draw.MaxCallNumLBL, "75");
    EXPECT_FALSE(Form::shown(&w));
    // Seventy-five real mouse clicks check that the button is wired and that a limit of 75 lets
    // the whole pool be drawn.
    for (int i = 0; i < 75; ++i) QTest::mouseClick(b->CallANumberButton, Qt::LeftButton);
    EXPECT_EQ(b->draw.NumberOFCallsLBL, "75");
    EXPECT_TRUE(b->draw.UncalledList().empty());
}

TEST(Board75Start, ExitAndTheCloseBoxShowTheStartWindowAgainWithItsChoice) {
    // Both ways out of the board must end in the same state.
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "exit button");
        test::TestServices t;
        Welcome& w = t.forms().get<Welcome>();
        w.Show();
        w.Choose75NumberZavar_Click();
        Zavar75V3* b = t.forms().find<Zavar75V3>();
        b->CallANumberButton_Click();
        t.files().write("ResourceFiles/NumberMode.txt", "Big\r\n");  // the exit rewrites it
        if (byCloseBox)
            b->close();
        else
            QTest::mouseClick(b->ExitButton, Qt::LeftButton);
        test::processEvents();
        EXPECT_EQ(t.forms().find<Zavar75V3>(), nullptr);
        EXPECT_TRUE(Form::shown(&w));
        EXPECT_EQ(w.BingGameLBL, "75Zavar");
        EXPECT_EQ(t.files().read("ResourceFiles/NumberMode.txt"), "Normal\r\n");

        // a new start builds a fresh game
        w.StartZavarButton_Click();
        Zavar75V3* again = t.forms().find<Zavar75V3>();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->draw.NumberOFCallsLBL, "0");
        EXPECT_EQ(again->draw.UncalledList().size(), 75u);
    }
}

TEST(Board75Start, TheStartWindowsExitClosesTheBoardWithoutWritingFiles) {
    test::TestServices t;
    Welcome& w = t.forms().get<Welcome>();
    w.Choose75NumberZavar_Click();
    t.forms().get<Zavar75V3>().settings.NumberModeTXT = "Big";
    // Every file is snapshotted before the exit so the test can show that nothing was written.
    const auto before = t.files().snapshot();
    w.Exit_Click();
    test::processEvents();
    EXPECT_TRUE(t.forms().openForms().empty());
    EXPECT_EQ(t.files().snapshot(), before);
}

}  // namespace
}  // namespace vuvudi
