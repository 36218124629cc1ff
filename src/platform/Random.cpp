#include "platform/Random.h"

#include <chrono>

namespace vuvudi {

ClockRandom::ClockRandom() { randomize(); }

double ClockRandom::rnd() {
    // 53 random bits give every double in [0, 1) that the generator can reach.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandom::randomize() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                      static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32),
                      static_cast<std::uint32_t>(++reseeds_)};
    engine_.seed(seq);
}

void shuffleTwice(std::vector<std::string>& items, Random& random) {
    const int count = static_cast<int>(items.size());
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i) std::swap(items[i], items[random.pick(count)]);
}

}  // namespace vuvudi
