#pragma once

#include <string_view>

namespace vuvudi {

// True for an http or https address with a host and no blank or control character:
// the only kind of address the program ever hands to the system to open.
bool isWebAddress(std::string_view url);

}  // namespace vuvudi
