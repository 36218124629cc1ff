/*
 * Maps fixed relative paths, with "\" or "/" separators, onto the program folder. path splits the
 * text into components, refuses any that would leave the folder, and walks down matching existing
 * entries without regard to case; after the first missing one the rest keep their spelling. fileIn
 * joins a name from outside only when plainNameProblem finds nothing wrong with it.
 */
#include "platform/ProgramFolder.h"

#include <array>
#include <system_error>
#include <vector>

#include "platform/LetterCase.h"

namespace fs = std::filesystem;

namespace vuvudi {

namespace {

// Empty components are dropped, so "\A//B\" gives "A" and "B", and a leading separator means the
// same as none.
std::vector<std::string> components(std::string_view relative) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : relative) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

// A component that climbs, names a drive, or holds a NUL: the system reads a name only
// up to its NUL, so "A.bmp\0.txt" would open "A.bmp".
bool leavesFolder(const std::string& part) {
    return part == "." || part == ".." || part.find(':') != std::string::npos ||
           part.find('\0') != std::string::npos;
}

// The entry of `dir` whose name equals `name` without regard to case; the exact
// spelling wins when both exist.
std::optional<std::string> findEntry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    // The exact spelling is tried first; otherwise the first case-insensitive match the directory
    // listing yields wins, and an unreadable directory gives nothing.
    if (fs::exists(dir / name, ec)) return name;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (sameIgnoringCase(entry, name)) return entry;
    }
    return std::nullopt;
}

}  // namespace

ProgramFolder::ProgramFolder(fs::path root) : root_(std::move(root)) {}

fs::path ProgramFolder::path(std::string_view relative) const {
    fs::path result = root_;
    bool existing = true;
    for (const std::string& part : components(relative)) {
        // A refused component empties the whole result, which fileIn and exists test for.
        if (leavesFolder(part)) return {};
        if (existing) {
            if (auto found = findEntry(result, part)) {
                result /= *found;
                continue;
            }
            // Below a missing component nothing exists, so later components skip the lookup and
            // keep their spelling.
            existing = false;
        }
        result /= part;
    }
    return result;
}

std::optional<fs::path> ProgramFolder::fileIn(std::string_view folder, std::string_view name,
                                              std::string_view extension) const {
    if (!isPlainName(name)) return std::nullopt;
    std::string relative(folder);
    // A separator is added only when needed: folder "\Saved", name "A" and ".txt" give
    // "\Saved\A.txt".
    if (!relative.empty() && relative.back() != '\\' && relative.back() != '/') relative += '\\';
    relative += name;
    relative += extension;
    fs::path p = path(relative);
    if (p.empty()) return std::nullopt;
    return p;
}

bool ProgramFolder::exists(std::string_view relative) const {
    const fs::path p = path(relative);
    std::error_code ec;
    return !p.empty() && fs::exists(p, ec);
}

std::string plainNameProblem(std::string_view name) {
    if (name.empty()) return "The name is empty.";
    // Checks run in this order so the message names the first problem: "   " is reported as blank.
    if (name.find_first_not_of(" \t") == std::string_view::npos) return "The name is blank.";
    if (name.size() > 100) return "The name is longer than 100 characters.";
    for (unsigned char c : name) {
        if (c < 32 || c == 127) return "The name holds a control character.";
        if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return "The name may not hold any of \\ / : * ? \" < > |.";
    }
    if (name == "." || name == "..") return "The name may not be a dot.";
    if (name.back() == '.' || name.back() == ' ') return "The name may not end in a dot or a blank.";
    if (name.front() == ' ') return "The name may not begin with a blank.";
    // Devices are matched on the part before the first dot, lower-cased with trailing blanks
    // removed: "Con .txt" and "LPT3.log" are refused.
    std::string stem = lowerCase(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    static const std::array<const char*, 4> devices = {"con", "prn", "aux", "nul"};
    for (const char* d : devices)
        if (stem == d) return "The name is reserved for a device.";
    if (stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) &&
        stem[3] >= '1' && stem[3] <= '9')
        return "The name is reserved for a device.";
    return {};
}

bool isPlainName(std::string_view name) { return plainNameProblem(name).empty(); }

fs::path executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the current directory is returned instead.
    if (ec) return fs::current_path();
    return exe.parent_path();
}

}  // namespace vuvudi
