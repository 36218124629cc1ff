#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/LogicSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi::test {

// Calls exactly these balls on the board, whatever order its pool is in.
inline void callBalls(Zavar75V3& board, ScriptedRandom& random, const std::vector<std::string>& balls) {
    for (const std::string& ball : balls) {
        const auto& pool = board.draw.UncalledList();
        const auto at = std::find(pool.begin(), pool.end(), ball);
        ASSERT_NE(at, pool.end()) << ball;
        random.script({(static_cast<double>(at - pool.begin()) + 0.5) / static_cast<double>(pool.size())});
        board.CallANumberButton_Click();
    }
}

}  // namespace vuvudi::test
