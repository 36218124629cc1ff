// WholeFileReader::split on any bytes, in each of its three modes: the pieces hold no
// line feed, joined again they give back the file, and the last piece is kept or
// dropped as asked.

#include <algorithm>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/TextFiles.h"

using vuvudi::WholeFileReader;
using LastPiece = WholeFileReader::LastPiece;

namespace {

// The file with every CR LF made a bare LF: what the pieces joined by LF must give.
std::string withBareLineFeeds(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out.push_back(s[i]);
    return out;
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) out += (i ? "\n" : "") + pieces[i];
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = vuvudi::fuzz::asText(data, size);
    const auto kept = WholeFileReader::split(input, LastPiece::Keep);
    const auto dropped = WholeFileReader::split(input, LastPiece::Drop);
    const auto droppedIfEmpty = WholeFileReader::split(input, LastPiece::DropIfEmpty);

    size_t lineFeeds = 0;
    for (char c : input) lineFeeds += c == '\n' ? 1 : 0;
    FUZZ_CHECK(kept.size() == lineFeeds + 1, "one piece more than line feeds");
    for (const std::string& piece : kept)
        FUZZ_CHECK(piece.find('\n') == std::string::npos, "a piece holds a line feed");
    FUZZ_CHECK(joined(kept) == withBareLineFeeds(input), "the pieces do not give back the file");

    // Drop loses exactly the last piece; DropIfEmpty only when it is empty.
    FUZZ_CHECK(dropped.size() == lineFeeds, "Drop keeps the wrong number of pieces");
    FUZZ_CHECK(std::equal(dropped.begin(), dropped.end(), kept.begin()), "Drop changed a piece");
    const bool lastEmpty = kept.back().empty();
    FUZZ_CHECK(droppedIfEmpty == (lastEmpty ? dropped : kept), "DropIfEmpty dropped the wrong piece");
    if (!input.empty() && input.back() == '\n')
        FUZZ_CHECK(lastEmpty, "a file ending in a line end has a last piece that is not empty");
    return 0;
}
