/*
 * Reads the leading decimal number of a text by hand, accepting only '.' as the decimal point.
 * Example: "  -12.5kg" gives -12.5. ValInt narrows that value to an int.
 */
#include "platform/Val.h"

#include <cmath>
#include <limits>

namespace vuvudi {

double Val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    double sign = 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') sign = -1;
        ++i;
    }
    double value = 0;
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i++] - '0');
        any = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            value += (s[i++] - '0') * scale;
            scale /= 10;
            any = true;
        }
    }
    // A sign or a point with no digit, as in "-" or ".", gives 0. "-.5" gives -0.5.
    return any ? sign * value : 0.0;
}

int ValInt(std::string_view text) {
    const double v = Val(text);
    // A very long run of digits can grow to infinity, and that gives 0.
    if (!std::isfinite(v)) return 0;
    // Values out of range are clamped: "9999999999" gives the largest int. Otherwise the cast
    // drops the fraction, so -2.7 gives -2.
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace vuvudi
