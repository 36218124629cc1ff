#pragma once

#include <string>
#include <string_view>

namespace vuvudi {

// True for an http or https address with a host and no blank or control character:
// the only kind of address the program ever hands to the system to open.
bool isWebAddress(std::string_view url);

// The maker's web address from its settings file: the first line, without the blanks
// around it, when it is a web address; empty otherwise (the file is installed empty).
std::string webAddressFromSettings(std::string_view content);

}  // namespace vuvudi
