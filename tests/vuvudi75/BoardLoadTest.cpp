#include <gtest/gtest.h>

#include "platform/BallLabel.h"
#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

TEST(Zavar75V3Load, BuildsTheStartingState) {
    test::TestServices t;
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    EXPECT_EQ(b.draw.UncalledList().size(), 75u);
    EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
    EXPECT_EQ(b.GameChosenTXT, "NoPattern");
}

}  // namespace
}  // namespace vuvudi
