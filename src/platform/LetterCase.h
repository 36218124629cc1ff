#pragma once

#include <string>
#include <string_view>

namespace vuvudi {

// File names and the names of saved patterns are told apart without regard to
// letter case, as the file system the program was made for tells them apart.

// The text with its capital letters made small.
std::string lowerCase(std::string_view text);

// Whether two texts are the same letter for letter, capitals or not.
bool sameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vuvudi
