/*
 * Tests that the 75 tile images follow the draw. In the Uncalled view a tile is shown when its
 * ball is in the pool, and in the Called view when its ball has been called. The fixture loads a
 * board with a limit of 75. expectBoardMatchesView checks every tile against the list of the view
 * in force and stops at the first mismatch, naming the ball and the view.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/BallLabel.h"
#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/CalledNumberORDER.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

struct NumberBoard : ::testing::Test {
    NumberBoard() : b(t.forms().get<Zavar75V3>()) { b.draw.MaxCallNumLBL = "75"; }
    // The tiles must show exactly the balls of the list of the view in force.
    void expectBoardMatchesView() {
        const bool called = b.NumbersUncalledTXT == "Called";
        for (int k = 0; k < 75; ++k) {
            const std::string ball = ballLabel(k + 1);
            const bool inList = called ? b.draw.isCalled(ball) : b.draw.inPool(ball);
            ASSERT_EQ(Form::shown(b.boardnum[k]), inList)
                << ball << " in view " << b.NumbersUncalledTXT.toStdString();
        }
    }
    test::TestServices t;
    Zavar75V3& b;
};

TEST_F(NumberBoard, SwitchingBeforeTheFirstCallDarkensAllAndBackLightsThePool) {
    // Taking out N removes balls 31 to 45, tiles 30 to 44, so back in the Uncalled view only those
    // stay dark.
    b.draw.takeLetterOut(2);  // as a pattern that drops N would
    b.ShowNumCall_Click();
    EXPECT_EQ(b.NumbersUncalledTXT, "Called");
    EXPECT_FALSE(Form::shown(b.ShowNumCall));
    EXPECT_TRUE(Form::shown(b.ShowNumUnCall));
    for (Image* tile : b.boardnum) EXPECT_FALSE(Form::shown(tile));
    b.ShowNumUnCall_Click();
    EXPECT_EQ(b.NumbersUncalledTXT, "Uncalled");
    for (int k = 0; k < 75; ++k) EXPECT_EQ(Form::shown(b.boardnum[k]), k < 30 || k >= 45);
}

TEST_F(NumberBoard, EachCallDarkensOrLightsExactlyItsTile) {
    t.random.script({0.1, 0.7, 0.4});
    for (int i = 0; i < 3; ++i) b.CallANumberButton_Click();
    expectBoardMatchesView();
    b.ShowNumCall_Click();
    expectBoardMatchesView();
    for (int i = 0; i < 4; ++i) b.CallANumberButton_Click();
    EXPECT_EQ(b.draw.CalledList().size(), 7u);
    expectBoardMatchesView();
}

// Operations of other windows move balls in and out of the pool; whatever moved them,
// the hall must never see a called ball as uncalled or the reverse.
TEST_F(NumberBoard, FollowsEveryChangeOfThePoolInBothViews) {
    // Each view starts from a restored pool; letters out and back, odd balls removed, a ball
    // marked called and a new game must all reach the tiles without any button press.
    for (const char* view : {"Uncalled", "Called"}) {
        SCOPED_TRACE(view);
        b.RestoreAllNumbersButton_Click();
        if (QString(view) == "Called") b.ShowNumCall_Click();
        for (int i = 0; i < 6; ++i) b.CallANumberButton_Click();
        b.draw.takeLetterOut(1);
        expectBoardMatchesView();
        b.draw.bringLetterBack(1);
        expectBoardMatchesView();
        b.draw.removeFromPool([](const std::string& ball) { return ballNumber(ball) % 2 == 1; });
        expectBoardMatchesView();
        b.draw.markCalled(b.draw.UncalledList().front());
        expectBoardMatchesView();
        b.draw.newGame(t.random);
        expectBoardMatchesView();
    }
}

// The call after all 75 draws nothing, yet it must still bring the hand-hidden tiles back into
// step with the view.
TEST_F(NumberBoard, ACallThatDrawsNothingStillRefreshesTheView) {
    for (int i = 0; i < 75; ++i) b.CallANumberButton_Click();
    b.ShowNumCall_Click();
    for (Image* tile : b.boardnum) tile->hide();  // tiles out of step, as a stray write would leave them
    b.CallANumberButton_Click();
    expectBoardMatchesView();
}

// Restore keeps the chosen view: in Called every tile is dark because nothing is called, and in
// Uncalled every tile is lit.
TEST_F(NumberBoard, RestoreKeepsTheViewAndItsLook) {
    b.CallANumberButton_Click();
    b.ShowNumCall_Click();
    b.RestoreAllNumbersButton_Click();
    EXPECT_EQ(b.NumbersUncalledTXT, "Called");
    for (Image* tile : b.boardnum) EXPECT_FALSE(Form::shown(tile));
    b.ShowNumUnCall_Click();
    b.RestoreAllNumbersButton_Click();
    EXPECT_EQ(b.NumbersUncalledTXT, "Uncalled");
    for (Image* tile : b.boardnum) EXPECT_TRUE(Form::shown(tile));
}

TEST_F(NumberBoard, ALitTileOpensTheCalledOrderWindowAndAReopenedBoardIsUncalledAgain) {
    b.CallANumberButton_Click();
    b.ShowNumCall_Click();
    // The current ball's tile is at its number minus 1 and is lit in the Called view; a real click
    // on it opens the called-order window.
    QTest::mouseClick(b.boardnum[ballNumber(b.draw.CurrentNumberLBL) - 1], Qt::LeftButton);
    ASSERT_NE(t.forms().find<CalledNumberORDER>(), nullptr);
    EXPECT_TRUE(Form::shown(t.forms().find<CalledNumberORDER>()));

    // A board loaded after an unload starts again in the Uncalled view with every tile lit.
    b.Unload();
    test::processEvents();
    Zavar75V3& again = t.forms().get<Zavar75V3>();
    EXPECT_EQ(again.NumbersUncalledTXT, "Uncalled");
    for (Image* tile : again.boardnum) EXPECT_TRUE(Form::shown(tile));
}

}  // namespace
}  // namespace vuvudi
