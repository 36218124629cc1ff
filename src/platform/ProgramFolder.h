#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vuvudi {

// The program's own folder. Every file the program reads or writes is this folder
// followed by a fixed relative path written with "\" separators, e.g.
// "\ResourceFiles\HelpFiles\GameListHelp.txt". Names are matched without regard to
// case, so "\KeyboardShortCuts\BIG\" finds the folder "Big".
class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The real path of a fixed relative path. Each existing component is matched
    // without regard to case; components that do not exist yet keep their spelling,
    // so the result can be used to create a file. A component that would leave the
    // folder ("..", ".", a drive) or holds a NUL gives an empty path.
    std::filesystem::path path(std::string_view relative) const;

    // A file named from outside (typed by the caller or read from a file) inside a
    // fixed folder: `folder` + `name` + `extension`. Refused (nullopt) unless `name`
    // is a plain name (see isPlainName).
    std::optional<std::filesystem::path> fileIn(std::string_view folder, std::string_view name,
                                                 std::string_view extension) const;

    bool exists(std::string_view relative) const;

private:
    std::filesystem::path root_;
};

// A plain file name: not empty, not blanks only, at most 100 characters, no path
// separator, no drive colon, no wildcard or other character that files on any
// system refuse, no control character, not "." or "..", no trailing dot or blank,
// and no device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an
// extension, in any case).
bool isPlainName(std::string_view name);

// Why a name is refused, for a message; empty for a plain name.
std::string plainNameProblem(std::string_view name);

// The folder of the running executable.
std::filesystem::path executableFolder();

}  // namespace vuvudi
