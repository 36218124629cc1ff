#pragma once

#include <QTest>
#include <algorithm>
#include <set>
#include <string>

#include "patterns/PatternTestSupport.h"
#include "platform/BallLabel.h"

namespace vuvudi::test {

// A loaded board with helpers to draw a chosen ball and to read the number board.
struct RestrictionsFixture : PatternFixture {
    // The call command, with the scripted pick landing on `ball`.
    void callBall(const std::string& ball) {
        const auto& pool = board.draw.UncalledList();
        const auto it = std::find(pool.begin(), pool.end(), ball);
        ASSERT_NE(it, pool.end()) << ball << " is not drawable";
        t.random.script({(static_cast<double>(it - pool.begin()) + 0.5) / static_cast<double>(pool.size())});
        board.CallANumberButton_Click();
        ASSERT_EQ(board.draw.CurrentNumberLBL, ball);
    }
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // The numbers whose tiles are lit.
    std::set<int> litTiles() const {
        std::set<int> lit;
        for (int k = 0; k < 75; ++k)
            if (Form::shown(board.boardnum[k])) lit.insert(k + 1);
        return lit;
    }
    // The numbers the view in force should light, from the lists.
    std::set<int> fromList(bool calledView) const {
        std::set<int> numbers;
        for (const std::string& ball : calledView ? board.draw.CalledList() : board.draw.UncalledList())
            numbers.insert(ballNumber(ball));
        return numbers;
    }
    static std::set<int> without(std::set<int> numbers, int column) {
        std::erase_if(numbers, [column](int n) { return columnOf(n) == column; });
        return numbers;
    }
    int poolBallsOf(int column) const {
        return static_cast<int>(
            std::count_if(board.draw.UncalledList().begin(), board.draw.UncalledList().end(),
                          [column](const std::string& b) { return b.front() == kLetters[column]; }));
    }
};

}  // namespace vuvudi::test
