#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vuvudi {

// One uniform generator in [0, 1). A pick from a list of `count` is
// Int(rnd() * count).
class Random {
public:
    virtual ~Random() = default;
    virtual double rnd() = 0;
    // Re-seed from the clock.
    virtual void randomize() = 0;

    int pick(int count) { return static_cast<int>(rnd() * count); }
};

// The generator the program runs with. A re-seed within the same clock tick never
// repeats the previous sequence: every seed also mixes in a running count.
class ClockRandom final : public Random {
public:
    ClockRandom();
    double rnd() override;
    void randomize() override;

private:
    std::uint64_t next();
    // xoshiro256**: fast, well-mixed, and seeded in a few steps (a card page
    // re-seeds dozens of times).
    std::uint64_t s_[4] = {};
    std::uint64_t reseeds_ = 0;
};

// Two passes over the list, each swapping every item with the item at a random
// position.
void shuffleTwice(std::vector<std::string>& items, Random& random);

}  // namespace vuvudi
