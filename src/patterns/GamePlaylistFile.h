#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProgramFolder.h"

namespace vuvudi {

inline constexpr std::string_view kPlaylistFolder = "\\ResourceFiles\\GamePlaylistsZelpo\\";
inline constexpr std::string_view kStartupGameListFile = "\\ResourceFiles\\StartupGameList.txt";
inline constexpr std::string_view kUntitledGameList = "Untitled List - NOT SAVED";
inline constexpr std::string_view kNoStartupList = "NoList";

// A saved game list: "\ResourceFiles\GamePlaylistsZelpo\<list name>.txt", one
// GameListEntry a line, markers included, each line ended by CR LF. The list name
// comes from the caller's typing or from the folder's listing; only plain names
// are accepted, so nothing outside the playlist folder is ever touched.
class GamePlaylistFile {
public:
    struct SaveResult {
        bool saved = false;
        std::string fileName;  // "<list name>.txt"
        std::string message;   // why nothing was written, for the message box
    };
    // Writes the entries, replacing a file of that name. An entry that would not
    // read back whole (a comma or a line break in it, or blanks at its ends) is
    // written between double quotes; every other entry is written as it stands.
    static SaveResult save(const ProgramFolder& folder, std::string_view listName,
                           const std::vector<std::string>& entries);

    // The bytes `save` writes for the entries.
    static std::string contents(const std::vector<std::string>& entries);

    // The file names (with their extension) of the playlist folder that match
    // "*.txt*", sorted without regard to case; empty when the folder is missing.
    // Names that could not be opened as plain names are left out.
    static std::vector<std::string> list(const ProgramFolder& folder);

    struct LoadResult {
        bool loaded = false;
        std::vector<std::string> entries;  // every item read, in file order
        std::string message;               // why nothing was read
    };
    // Reads a listed file by the ItemReader rule.
    static LoadResult load(const ProgramFolder& folder, std::string_view fileName);

    struct DeleteResult {
        bool deleted = false;
        std::string message;
    };
    static DeleteResult remove(const ProgramFolder& folder, std::string_view fileName);

    // The list's name as the name box shows it: the file name before its last ".".
    static std::string listNameOf(std::string_view fileName);

    // Why a typed list name cannot name a file; empty when it can.
    static std::string nameProblem(std::string_view listName);
};

// "\ResourceFiles\StartupGameList.txt", installed and never written: the last item
// read, or nullopt when the file is missing or empty.
class StartupGameListFile {
public:
    static std::optional<std::string> read(const ProgramFolder& folder);
};

}  // namespace vuvudi
