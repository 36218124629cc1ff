#pragma once

#include <string>
#include <string_view>

namespace vuvudi {

// The leading decimal number of a text (blanks before it skipped, an optional sign,
// digits and one decimal point); 0 when the text does not begin with a number.
double Val(std::string_view text);

// Val rounded towards zero, as a whole count.
int ValInt(std::string_view text);

}  // namespace vuvudi
