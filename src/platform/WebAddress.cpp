#include "platform/WebAddress.h"

#include <cctype>

#include "platform/LetterCase.h"

namespace vuvudi {

bool isWebAddress(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        return sameIgnoringCase(url.substr(0, prefix.size()), prefix);
    };
    size_t hostStart;
    if (startsWithNoCase("https://"))
        hostStart = 8;
    else if (startsWithNoCase("http://"))
        hostStart = 7;
    else
        return false;
    // The check covers the whole text, scheme included, so even a trailing blank refuses the
    // address.
    for (unsigned char c : url)
        if (c <= 32 || c == 127 || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`')
            return false;
    if (hostStart >= url.size()) return false;
    const char first = url[hostStart];
    // The host must begin with a letter or digit, or with '[' for a bracketed address.
    return std::isalnum(static_cast<unsigned char>(first)) || first == '[';
}

std::string webAddressFromSettings(std::string_view content) {
    // With no line end, find_first_of gives npos and the whole content is the line.
    std::string_view line = content.substr(0, content.find_first_of("\r\n"));
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (!isWebAddress(line)) return {};
    return std::string(line);
}

}  // namespace vuvudi
