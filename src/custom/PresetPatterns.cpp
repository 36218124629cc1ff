/*
 * Maps preset numbers to the cell sets in kPresetPatterns and deals preset numbers from a bag, so
 * each of the ten comes once per cycle before any repeats.
 */
#include "custom/PresetPatterns.h"

#include <algorithm>

namespace vuvudi {

const CellSet* presetByNumber(const std::string& number) {
    // The match is on exact text, so "01" or " 1" finds nothing.
    for (size_t k = 0; k < kPresetPatterns.size(); ++k)
        if (number == std::to_string(k + 1)) return &kPresetPatterns[k];
    return nullptr;
}

void PresetBag::fill() {
    items_.clear();
    for (int k = 1; k <= 10; ++k) items_.push_back(std::to_string(k));
}

void PresetBag::PickNumber(Random& random, std::string& lastPick) {
    if (!items_.empty()) {
        const int count = static_cast<int>(items_.size());
        // The clamp keeps the index within 0..count-1 whatever pick returns.
        const int k = std::clamp(random.pick(count), 0, count - 1);
        lastPick = items_.at(k);
        items_.erase(items_.begin() + k);
    }
    // Refilling right after the tenth draw means the next call always finds ten numbers.
    if (items_.empty()) fill();
}

}  // namespace vuvudi
