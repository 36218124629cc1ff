#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuvudi {

// The whole content of a file, or nullopt when it is missing or unreadable.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Writes one value a line, each line ended by CR LF, the file rewritten whole. The
// text goes to a temporary file beside the target, which then replaces the target,
// so a crash never leaves half a file. Returns false when the file could not be
// written; the old file then stays as it was.
class LineWriter {
public:
    static bool write(const std::filesystem::path& file, const std::vector<std::string>& lines);
    // Writes `text` as it is (no line ends added), with the same safety.
    static bool writeRaw(const std::filesystem::path& file, std::string_view text);
    // Whether a write of `file` could go ahead now: its temporary file is made with a
    // few bytes, flushed and closed (so a full disk shows), and removed again. `file`
    // itself is not touched.
    static bool canWrite(const std::filesystem::path& file);
};

// LineWriter's temporary files are named "<file>.tmp<process>-<count>". One is left
// behind only when the program is stopped between writing it and putting it in place.
bool isLineWriterTemporary(const std::filesystem::path& file);
// A temporary file whose writer is no longer running: it will never be put in place.
bool isLeftoverWrite(const std::filesystem::path& file);
// Removes the leftover temporary files of `folder` (not of its subfolders); nothing else
// is touched. Returns how many were removed.
int removeLeftoverWrites(const std::filesystem::path& folder);

// Reads a file item by item: an item ends at a comma or a line end (CR LF, CR or LF),
// quotes are honoured, blanks around an unquoted item are dropped, and an empty
// line is an item with the empty value.
class ItemReader {
public:
    static std::vector<std::string> parse(std::string_view content);
    // nullopt when the file is missing or unreadable.
    static std::optional<std::vector<std::string>> read(const std::filesystem::path& file);
    // Where one value is expected: the last item read, or nullopt when the file is
    // missing, unreadable or empty (the caller keeps its built-in value).
    static std::optional<std::string> lastItem(const std::filesystem::path& file);
};

// Reads the whole file split at its line ends. A CR LF file ends with an empty
// piece after its final CR LF; each caller says what happens to the last piece.
class WholeFileReader {
public:
    enum class LastPiece { Keep, Drop, DropIfEmpty };
    static std::vector<std::string> split(std::string_view content, LastPiece last);
    static std::optional<std::vector<std::string>> read(const std::filesystem::path& file,
                                                        LastPiece last);
};

}  // namespace vuvudi
