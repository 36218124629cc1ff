#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/Random.h"

namespace vuvudi {

// The numbers already issued to cards, in order of issue, with a set beside the list
// so that testing a candidate does not grow with the register. Only six-digit
// numbers are ever held: they become file names.
class CardNumberRegistry {
public:
    // The list's count is a 16-bit signed integer in the stored format's history.
    static constexpr int kCardNumberListCap = 32767;
    // Candidates tried before a draw gives up; each is accepted with a chance above
    // 0.9, so only a broken generator ever reaches this.
    static constexpr int kMaxDraws = 10000;
    static constexpr const char* kFileName = "CardNumbersAlreadyGenerated.txt";

    // A card number: six decimal digits, at least 100000.
    static bool isCardNumber(std::string_view text);

    enum class LoadResult { Read, Missing, Unreadable };
    // Appends the numbers of the register file, one item each. Anything but a
    // six-digit number, a number already held and whatever exceeds the cap is ignored.
    LoadResult LoadGeneratedCardNumbers(const std::filesystem::path& file);
    // Rewrites the register file whole (CR LF lines, atomically); false on failure.
    bool SaveGeneratedCardNumbers(const std::filesystem::path& file) const;

    // Draws a six-digit number that the register does not hold and that `taken`
    // does not refuse, and appends it. 0 when the register is full (nothing changes).
    int NextUniqueCardNumber(Random& random, const std::function<bool(const std::string&)>& taken = {});

    // Appends a number; false (and nothing changes) for anything but a new card
    // number, or when the register is full.
    bool add(std::string_view number);
    // Takes back the last `count` numbers issued.
    void dropLast(size_t count);
    // Keeps only the numbers `keep` accepts, in their order.
    void keepIf(const std::function<bool(const std::string&)>& keep);
    void clear();

    bool contains(const std::string& number) const { return set_.count(number) > 0; }
    int size() const { return static_cast<int>(list_.size()); }
    int room() const { return kCardNumberListCap - size(); }
    const std::vector<std::string>& entries() const { return list_; }

private:
    std::vector<std::string> list_;
    std::unordered_set<std::string> set_;
};

}  // namespace vuvudi
