#pragma once

#include <array>
#include <string>
#include <vector>

#include "patterns/CellSet.h"
#include "platform/Random.h"

namespace vuvudi {

// The ten patterns the editor's Randomize! button draws, by preset number 1..10.
// Each has cells in every letter column; all but preset 4 hold the free centre.
inline constexpr std::array<CellSet, 10> kPresetPatterns = {
    CellSet::parse("0, 6, 12, 16, 20"),
    CellSet::parse("0, 2, 6, 8, 10-14, 16, 18, 20, 22"),
    CellSet::parse("0, 4, 5, 6, 8, 9, 10-16, 18, 19, 20, 24"),
    CellSet::parse("0, 1, 2, 5, 6, 10, 14, 18, 19, 22, 23, 24"),
    CellSet::parse("0, 1, 5, 6, 12-16, 20, 21"),
    CellSet::parse("0, 1, 2, 7, 10-14, 17, 22"),
    CellSet::parse("2, 3, 4, 6-14, 16-19, 22, 23, 24"),
    CellSet::parse("4, 8-12, 18, 19, 24"),
    CellSet::parse("2, 6, 7, 8, 10-14, 16, 17, 18, 22"),
    CellSet::parse("0-4, 6, 8, 10-14, 16, 18, 20-24"),
};

// The cells of the preset whose number is exactly "1" .. "10"; nullptr otherwise.
const CellSet* presetByNumber(const std::string& number);

// The preset numbers not yet drawn in the current cycle, so the ten presets come in
// a random order without repetition and a new cycle starts once all ten are out.
class PresetBag {
public:
    // "1" .. "10" in that order.
    void fill();
    // Draws the item at Int(rnd x count) into `lastPick` and takes it out, then refills
    // an empty bag. An empty bag only fills and leaves `lastPick` as it was.
    void PickNumber(Random& random, std::string& lastPick);

    const std::vector<std::string>& items() const { return items_; }

private:
    std::vector<std::string> items_;
};

}  // namespace vuvudi
