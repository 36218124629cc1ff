/*
 * Holds issued card numbers twice over: list_ keeps the order of issue and is what is saved, while
 * set_ answers membership, and every change updates both. Numbers enter only through add, which
 * loading uses, or through NextUniqueCardNumber, so the cap, the six-digit form and uniqueness
 * hold for every entry.
 */
#include "cards/CardNumberRegistry.h"

#include <algorithm>
#include <system_error>

#include "platform/TextFiles.h"

namespace fs = std::filesystem;

namespace vuvudi {

bool CardNumberRegistry::isCardNumber(std::string_view text) {
    // Six characters, no leading zero, all digits: 100000 to 999999.
    return text.size() == 6 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

CardNumberRegistry::LoadResult CardNumberRegistry::LoadGeneratedCardNumbers(const fs::path& file) {
    std::error_code ec;
    // An empty path also counts as Missing and is never read.
    if (file.empty() || !fs::exists(file, ec)) return LoadResult::Missing;
    auto items = ItemReader::read(file);
    if (!items) return LoadResult::Unreadable;
    // Each item passes through add, so bad, repeated or excess items are skipped without failing
    // the load.
    for (const std::string& item : *items) add(item);
    return LoadResult::Read;
}

bool CardNumberRegistry::SaveGeneratedCardNumbers(const fs::path& file) const {
    return LineWriter::write(file, list_);
}

int CardNumberRegistry::NextUniqueCardNumber(Random& random,
                                             const std::function<bool(const std::string&)>& taken) {
    if (room() <= 0) return 0;
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        // Scales rnd() over 900000 values starting at 100000; for example, 0.25 gives 325000. The
        // min keeps a result of 1.0 from making seven digits.
        const int n = std::min(999999, static_cast<int>(random.rnd() * 900000 + 100000));
        std::string text = std::to_string(n);
        if (contains(text) || (taken && taken(text))) continue;
        set_.insert(text);
        list_.push_back(std::move(text));
        return n;
    }
    return 0;
}

bool CardNumberRegistry::add(std::string_view number) {
    if (room() <= 0 || !isCardNumber(number)) return false;
    std::string text(number);
    // The set's insert is both the duplicate test and the insertion.
    if (!set_.insert(text).second) return false;
    list_.push_back(std::move(text));
    return true;
}

void CardNumberRegistry::dropLast(size_t count) {
    // Stops early when the list empties, so a count beyond the size just empties it.
    for (; count > 0 && !list_.empty(); --count) {
        set_.erase(list_.back());
        list_.pop_back();
    }
}

void CardNumberRegistry::keepIf(const std::function<bool(const std::string&)>& keep) {
    std::vector<std::string> kept;
    // A dropped number leaves the set as it is met; kept numbers move to the new list in order.
    for (std::string& number : list_)
        if (keep(number))
            kept.push_back(std::move(number));
        else
            set_.erase(number);
    list_ = std::move(kept);
}

void CardNumberRegistry::clear() {
    list_.clear();
    set_.clear();
}

}  // namespace vuvudi
