#include <gtest/gtest.h>

#include "platform/PagePlacement.h"

namespace vuvudi {
namespace {

// The card page is 12240 x 18720 twips (8.5 x 13 inches). It is printed at its own size
// whenever the printer can print all of it, and otherwise shrunk, keeping its
// proportions, into the corner of what the printer can print, never beyond it.
TEST(PagePlacement, ThePageAtItsSizeOrShrunkIntoThePrintableArea) {
    const double width = 12240, height = 18720;
    const struct {
        const char* paper;
        PagePlacement::Area printable;
        PagePlacement expected;
    } cases[] = {
        {"its own paper, no margins", {0, 0, 12240, 18720}, {0, 0, 1}},
        {"larger paper, no margins", {0, 0, 12240, 20160}, {0, 0, 1}},
        {"larger paper, margins", {360, 360, 12960, 20000}, {360, 360, 1}},
        {"its own paper, quarter inch margins", {360, 360, 11520, 18000}, {360, 360, 11520.0 / 12240}},
        {"letter, no margins", {0, 0, 12240, 15840}, {0, 0, 15840.0 / 18720}},
        {"A4, margins", {240, 240, 11426, 16358}, {240, 240, 16358.0 / 18720}},
        {"narrow paper", {0, 0, 6120, 18720}, {0, 0, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        const PagePlacement placed = PagePlacement::fit(width, height, c.printable);
        EXPECT_DOUBLE_EQ(placed.left, c.expected.left);
        EXPECT_DOUBLE_EQ(placed.top, c.expected.top);
        EXPECT_DOUBLE_EQ(placed.scale, c.expected.scale);
        EXPECT_LE(placed.left + width * placed.scale, c.printable.left + c.printable.width + 1e-9);
        EXPECT_LE(placed.top + height * placed.scale, c.printable.top + c.printable.height + 1e-9);
    }
}

}  // namespace
}  // namespace vuvudi
