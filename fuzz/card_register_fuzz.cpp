// The card number register on any bytes: it holds only six-digit numbers from 100000
// to 999999, each once, at most 32767 of them, in the order the file first gives
// them; what a save writes reads back as the same register; and each number held
// names a card file directly in the generated-cards folder, never the register.

#include <string>
#include <unordered_set>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "cards/CardFiles.h"
#include "cards/CardNumberRegistry.h"
#include "platform/TextFiles.h"

using namespace vuvudi;

namespace {

bool sixDigits(const std::string& s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const auto& files = fuzz::fuzzFolder();
    const auto registerFile = files.write("GeneratedCards/CardNumbersAlreadyGenerated.txt", input);

    CardNumberRegistry registry;
    FUZZ_CHECK(registry.LoadGeneratedCardNumbers(registerFile) == CardNumberRegistry::LoadResult::Read,
               "the register could not be read");
    const auto& held = registry.entries();
    FUZZ_CHECK(registry.size() <= CardNumberRegistry::kCardNumberListCap,
               "more numbers than the register holds");

    std::vector<std::string> expected;
    std::unordered_set<std::string> seen;
    for (const std::string& item : ItemReader::parse(input))
        if (sixDigits(item) && item[0] != '0' && seen.insert(item).second) expected.push_back(item);
    FUZZ_CHECK(held == expected, "the register is not the file's first six-digit numbers, each once");

    for (const std::string& number : held) {
        const int value = std::stoi(number);
        FUZZ_CHECK(value >= 100000 && value <= 999999, "a number outside 100000-999999");
        FUZZ_CHECK(registry.contains(number), "the register's set lost a number");
        const auto card = cardFilePath(registerFile.parent_path(), number);
        FUZZ_CHECK(card && card->parent_path() == registerFile.parent_path() && *card != registerFile,
                   "a number held does not name its own card file");
    }

    FUZZ_CHECK(registry.SaveGeneratedCardNumbers(registerFile), "the register could not be saved");
    CardNumberRegistry again;
    again.LoadGeneratedCardNumbers(registerFile);
    FUZZ_CHECK(again.entries() == held, "a saved register does not read back");
    return 0;
}
