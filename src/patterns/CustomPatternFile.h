#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "patterns/CellSet.h"
#include "platform/ProgramFolder.h"

namespace vuvudi {

inline constexpr std::string_view kCustomGamesFolder = "\\CustomGames\\";
// The SavedPatternList lives beside the pattern files as "GameList.txt", so no
// pattern may take that name.
inline constexpr std::string_view kSavedPatternListName = "GameList";

// The name the custom-name labels show for a pattern handed over from the editor
// without being saved; it names no file.
inline constexpr std::string_view kUnsavedPatternName = "Unsaved Custom Pattern";

// The CellWords of a cell.
inline constexpr std::string_view kRedCell = "red";    // in the pattern
inline constexpr std::string_view kBlueCell = "blue";  // not in it
inline constexpr std::string_view kGreyCell = "grey";  // its column is not called

// A pattern drawn by the caller: one CellWord per CellIndex.
struct CustomPattern {
    std::string name;
    std::array<std::string, kCells> words;

    CellSet redCells() const;
    // The letters whose five cells are all "grey".
    ColumnSet greyLetters() const;
};

// The file "\CustomGames\<name>.txt": 25 lines, line k + 1 the CellWord of
// CellIndex k, each ended by CR LF.
class CustomPatternFile {
public:
    enum class Status { Read, Refused, Missing };
    // How the file is cut into words: at line ends (the chooser, the editor), or item by
    // item, an item ending at a comma or a line end with quotes honoured (the card
    // generator's shading). A file the editor writes, one word a line, reads the same.
    enum class Reading { ByLine, ByItem };
    struct Result {
        Status status = Status::Missing;
        CustomPattern pattern;  // the words read; all "blue" unless Read
        std::string message;    // for the message box when not Read
    };

    // Reads the pattern of that name. A name that is not a plain name, or that
    // is the saved pattern list's, is refused and nothing is opened. A missing
    // or unreadable file is reported. The last line counts without its CR LF;
    // only an empty piece after the final CR LF is dropped. A missing word or a
    // word other than "red", "blue" or "grey" reads as "blue"; words past the
    // 25th are ignored.
    static Result read(const ProgramFolder& folder, std::string_view name, Reading reading = Reading::ByLine);

    // Why the name cannot name a pattern file; empty when it can.
    static std::string nameProblem(std::string_view name);

    // The file of that name, or nullopt for a refused name.
    static std::optional<std::filesystem::path> path(const ProgramFolder& folder, std::string_view name);
};

}  // namespace vuvudi
