// ItemReader::parse on any bytes: never crashes, and every item is what the rule
// says a file can hold.

#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/TextFiles.h"

using vuvudi::ItemReader;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

std::string trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// The rule for text without quotes, written the plain way: split at every comma and
// line end, trim blanks; a final line end closes the last item, a final comma opens
// one more (empty) item.
std::vector<std::string> quoteFreeModel(std::string_view s) {
    std::vector<std::string> items;
    if (s.empty()) return items;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!isDelimiter(s[i])) continue;
        items.push_back(trimmed(s.substr(start, i - start)));
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        start = i + 1;
    }
    const bool endsInLineEnd = s.back() == '\r' || s.back() == '\n';
    if (!endsInLineEnd) items.push_back(trimmed(s.substr(start)));
    return items;
}

// A value LineWriter can write and the reader gives back unchanged.
bool writable(const std::string& v) {
    if (v.empty()) return true;
    if (isBlank(v.front()) || isBlank(v.back()) || v.front() == '"') return false;
    for (char c : v)
        if (isDelimiter(c)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = vuvudi::fuzz::asText(data, size);
    const std::vector<std::string> items = ItemReader::parse(input);

    FUZZ_CHECK(items.empty() == input.empty(), "a file with any byte holds at least one item");
    size_t delimiters = 0;
    for (char c : input) delimiters += isDelimiter(c) ? 1 : 0;
    FUZZ_CHECK(items.size() <= delimiters + 1, "more items than commas and line ends allow");

    size_t at = 0;
    for (const std::string& item : items) {
        // Every item is one piece of the file, in file order.
        const size_t found = input.find(item, at);
        FUZZ_CHECK(found != std::string_view::npos, "an item is not a piece of the file, in order");
        at = found + item.size();

        FUZZ_CHECK(item.empty() || item.front() != '"', "an item begins with its quote");
        bool needsQuotes = !item.empty() && (isBlank(item.front()) || isBlank(item.back()));
        for (char c : item) needsQuotes = needsQuotes || isDelimiter(c);
        if (needsQuotes)
            FUZZ_CHECK(input.find('"' + item) != std::string_view::npos,
                       "a comma, line end or outer blank in an item that was not quoted");
    }

    if (input.find('"') == std::string_view::npos)
        FUZZ_CHECK(items == quoteFreeModel(input), "text without quotes is not split as the rule says");

    // What LineWriter writes from such values reads back the same.
    std::vector<std::string> values;
    std::string written;
    for (const std::string& item : items) {
        if (!writable(item)) continue;
        values.push_back(item);
        written += item + "\r\n";
    }
    FUZZ_CHECK(ItemReader::parse(written) == values, "written values do not read back");
    return 0;
}
