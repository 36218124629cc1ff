#pragma once

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vuvudi::test {

// `count` values spread over [0, 1) without a short cycle, so that a scripted
// generator gives varied shuffles and distinct card numbers.
inline std::vector<double> spreadValues(int count, double step = 0.6180339887498949) {
    std::vector<double> values;
    double v = 0.1234;
    for (int i = 0; i < count; ++i) {
        values.push_back(v);
        v = std::fmod(v + step, 1.0);
    }
    return values;
}

// A draw of six cards takes 65 shuffles of 2 x 15 values.
inline constexpr int kValuesPerDraw = 65 * 30;

// A script whose values after one draw of six cards are `numberValues`.
inline std::vector<double> numbersAfterDraw(const std::vector<double>& numberValues) {
    std::vector<double> values = spreadValues(kValuesPerDraw);
    values.insert(values.end(), numberValues.begin(), numberValues.end());
    return values;
}

// The card files of the generated-cards folder of `programFolder`: every file there but
// the register.
inline int storedCardFiles(const std::filesystem::path& programFolder) {
    int n = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(programFolder / "GeneratedCards", ec))
        n += entry.is_regular_file() && entry.path().filename() != "CardNumbersAlreadyGenerated.txt";
    return n;
}

}  // namespace vuvudi::test
