#pragma once

#include <array>
#include <string>

#include "platform/BallLabel.h"
#include "platform/Random.h"

namespace vuvudi {

// One card as drawn: 25 cell texts in CellIndex order (5 x column + row), the
// centre being the word "Free".
using GeneratedCard = std::array<std::string, kCells>;

inline constexpr int kPreviewCards = 6;
inline constexpr const char* kFreeText = "Free";

// Draws the six preview cards of a page. Each column holds distinct numbers of its
// own range (B 1-15, I 16-30, N 31-45, G 46-60, O 61-75) in random order; cards are
// not compared with one another. Index 0 is card 1. Every pool shuffle re-seeds the
// generator from the clock first: 65 re-seeds a draw.
std::array<GeneratedCard, kPreviewCards> GenerateSixCards(Random& random);

}  // namespace vuvudi
