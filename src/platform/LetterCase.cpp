/*
 * Folds letter case one byte at a time through std::tolower.
 */
#include "platform/LetterCase.h"

#include <algorithm>
#include <cctype>

namespace vuvudi {

namespace {

// The cast keeps bytes above 127 from reaching std::tolower as negative values, which it does not
// accept.
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace vuvudi
