/*
 * Reads whole files and cuts them into comma items or lines, and writes files whole through a
 * temporary file that is renamed over the target. Each temporary name carries the writing
 * process's number and a running count; temporaryWriter reads that number back, so isLeftoverWrite
 * can tell whether its writer is still running and removeLeftoverWrites can delete what no write
 * will finish. ItemReader and WholeFileReader both read through readWholeFile and differ only in
 * how they cut the text.
 */
#include "platform/TextFiles.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vuvudi {

std::optional<std::string> readWholeFile(const fs::path& file) {
    std::error_code ec;
    // The error_code form makes a missing path or a failed check return false instead of throwing,
    // and a folder is refused like a missing file.
    if (file.empty() || !fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // bad() marks a read that failed partway, whose partial text is not returned.
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool LineWriter::write(const fs::path& file, const std::vector<std::string>& lines) {
    // One buffer per thread, kept: the card register (up to a quarter of a megabyte) is
    // rewritten at every page, and fresh memory each time costs more than the writing.
    thread_local std::string text;
    text.clear();
    std::size_t size = 0;
    // Each line adds two bytes for CR LF. For example, "ab" and "c" give 4 + 3 = 7, so the buffer
    // grows once.
    for (const std::string& line : lines) size += line.size() + 2;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return writeRaw(file, text);
}

namespace {

// "<file>.tmp<process>-<count>": a name no other write of this process uses, which the
// clean-up of interrupted writes knows (isLeftoverWrite).
fs::path temporaryFor(const fs::path& file) {
    // The process number keeps separate processes apart, and the atomic count keeps threads and
    // repeated writes of this process apart.
    static std::atomic<unsigned> counter{0};
    fs::path temp = file;
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temp;
}

}  // namespace

bool LineWriter::writeRaw(const fs::path& file, std::string_view text) {
    // A path such as "folder/" has no file name and is refused before any temporary is made.
    if (file.empty() || file.filename().empty()) return false;
    const fs::path temp = temporaryFor(file);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        // A failed write or flush removes the temporary and leaves the target as it was.
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    // The rename replaces an existing target in one step. If it fails, the temporary is removed
    // and the old file stays.
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool LineWriter::canWrite(const fs::path& file) {
    if (file.empty() || file.filename().empty()) return false;
    const fs::path temp = temporaryFor(file);
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write("probe", 5);
    out.flush();
    out.close();
    std::error_code ec;
    fs::remove(temp, ec);
    // The state is read after close(), so a failed write, flush or close all show as false. A
    // failed removal of the probe file is ignored.
    return !out.fail();
}

namespace {

// The writer's process of a temporary file's name, or 0 when the name is not one.
long temporaryWriter(const fs::path& file) {
    const std::string name = file.filename().string();
    // The last ".tmp" in the name counts. A name that starts with ".tmp" has no target before it
    // and is not a temporary. Example: "cards.txt.tmp4127-3" gives rest "4127-3", and both parts
    // are digits, so the writer is 4127.
    const size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp == 0) return 0;
    const std::string rest = name.substr(tmp + 4);
    const size_t dash = rest.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() <= 18 &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string::npos || !digits(std::string_view(rest).substr(0, dash)) ||
        !digits(std::string_view(rest).substr(dash + 1)))
        return 0;
    return std::stol(rest.substr(0, dash));
}

}  // namespace

bool isLineWriterTemporary(const fs::path& file) {
    // A writer number of 0, as in "x.tmp0-1", does not count.
    return temporaryWriter(file) > 0;
}

bool isLeftoverWrite(const fs::path& file) {
    const long writer = temporaryWriter(file);
    if (writer <= 0) return false;
    // This process's own temporaries may belong to a write still in progress, so they are never
    // taken as leftovers.
    if (writer == ::getpid()) return false;
    // A number beyond pid_t cannot belong to any running process.
    if (writer > std::numeric_limits<pid_t>::max()) return true;
    // EPERM: a process of another user runs under that number.
    return ::kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH;
}

int removeLeftoverWrites(const fs::path& folder) {
    // The leftovers are collected first and removed afterwards, so the folder is not changed while
    // it is being read.
    std::vector<fs::path> leftovers;
    std::error_code ec;
    // Iteration stops at the first error, so an unreadable folder removes nothing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && isLeftoverWrite(it->path())) leftovers.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& file : leftovers) {
        std::error_code removeError;
        if (fs::remove(file, removeError)) ++removed;
    }
    return removed;
}

// Example: `a , "b,c"x` then CR LF, then `d,` gives "a", "b,c", "d" and "". The blank after a is
// trimmed, x after the quote is dropped, and the final comma ends an empty item. Empty content
// gives no items.
std::vector<std::string> ItemReader::parse(std::string_view s) {
    std::vector<std::string> items;
    size_t i = 0;
    const size_t n = s.size();
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < n) {
        while (i < n && isBlank(s[i])) ++i;
        std::string item;
        if (i < n && s[i] == '"') {
            ++i;
            while (i < n && s[i] != '"') item.push_back(s[i++]);
            // A quote that is never closed takes everything up to the end of the content.
            if (i < n) ++i;  // closing quote
            // Whatever stands between the closing quote and the delimiter is dropped.
            while (i < n && s[i] != ',' && s[i] != '\r' && s[i] != '\n') ++i;
        } else {
            while (i < n && s[i] != ',' && s[i] != '\r' && s[i] != '\n') item.push_back(s[i++]);
            while (!item.empty() && isBlank(item.back())) item.pop_back();
        }
        items.push_back(std::move(item));
        // Content that stops without a line end still keeps its last item. A final line end adds
        // no empty item, because the loop then ends.
        if (i >= n) break;
        if (s[i] == ',') {
            ++i;
            // A comma at the very end of the file ends one more (empty) item.
            if (i >= n) items.emplace_back();
        } else {
            // CR LF counts as one line end, and a lone CR or LF as one. So "a", LF, LF, "b" gives
            // "a", "", "b".
            if (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n') ++i;
            ++i;
        }
    }
    return items;
}

std::optional<std::vector<std::string>> ItemReader::read(const fs::path& file) {
    auto content = readWholeFile(file);
    if (!content) return std::nullopt;
    return parse(*content);
}

std::optional<std::string> ItemReader::lastItem(const fs::path& file) {
    auto items = read(file);
    if (!items || items->empty()) return std::nullopt;
    return items->back();
}

// Only LF ends a piece, and a CR just before it is dropped; a lone CR stays inside its piece. The
// text after the last LF is always one more piece, so there is at least one piece. Example: "a" CR
// LF "b" CR LF gives "a", "b", "", and DropIfEmpty leaves "a", "b". Empty content gives one empty
// piece, which Drop removes.
std::vector<std::string> WholeFileReader::split(std::string_view content, LastPiece last) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t lf = content.find('\n', start);
        if (lf == std::string_view::npos) {
            pieces.emplace_back(content.substr(start));
            break;
        }
        std::string_view piece = content.substr(start, lf - start);
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        pieces.emplace_back(piece);
        start = lf + 1;
    }
    if (last == LastPiece::Drop || (last == LastPiece::DropIfEmpty && pieces.back().empty()))
        pieces.pop_back();
    return pieces;
}

std::optional<std::vector<std::string>> WholeFileReader::read(const fs::path& file,
                                                              LastPiece last) {
    auto content = readWholeFile(file);
    if (!content) return std::nullopt;
    return split(*content, last);
}

}  // namespace vuvudi
