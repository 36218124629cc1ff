/*
 * ClockRandom is the program's seeded random generator: randomize mixes two clock readings and a
 * re-seed count into one value, and splitmix spreads that value over the four state words. next
 * advances those words and returns 64 bits. rnd turns those bits into a double in [0, 1), which
 * Random::pick and shuffleTwice build on.
 */
#include "platform/Random.h"

#include <chrono>

namespace vuvudi {

ClockRandom::ClockRandom() { randomize(); }

namespace {
// k must lie between 1 and 63, since a shift by 64 is undefined; the callers pass 7, 21 and 45.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
// Each call moves `state` on by a fixed step and returns a mixed copy of it, so four calls in a
// row give four different words from one seed.
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

std::uint64_t ClockRandom::next() {
    // The output is taken from s_[1] before the words are changed, so the first value after a seed
    // already comes from a seeded word.
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// Example: next() >> 11 is at most 2^53 - 1, and times 2^-53 that is just below 1, so 1.0 itself
// never comes out.
double ClockRandom::rnd() {
    // 53 random bits give every double in [0, 1) that the generator can reach.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

void ClockRandom::randomize() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    // The running count makes two re-seeds in the same clock tick differ.
    std::uint64_t state = ticks ^ rotl(wall, 21) ^ (++reseeds_ * 0xd1b54a32d192ed03ULL);
    // All four words draw on the same running `state`, so none of them repeats another.
    for (auto& word : s_) word = splitmix(state);
}

// pick(count) lies in 0..count-1 because rnd() stays below 1. An empty list skips both loops, and
// a swap of an item with itself leaves it in place.
void shuffleTwice(std::vector<std::string>& items, Random& random) {
    const int count = static_cast<int>(items.size());
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i) std::swap(items[i], items[random.pick(count)]);
}

}  // namespace vuvudi
