/*
 * Reads, writes, lists and deletes the game-list files of the playlist folder, and reads the
 * startup list's last item. Every operation on a named file first runs the plain-name check and
 * then asks ProgramFolder::fileIn for a path under kPlaylistFolder. When either refuses, the
 * result comes back with its flag false and only a message set, and no file is touched. save
 * writes the bytes contents builds, and load reads them back through ItemReader. storedForm is
 * what keeps an entry whole across that round trip.
 */
#include "patterns/GamePlaylistFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/LetterCase.h"
#include "platform/TextFiles.h"

namespace fs = std::filesystem;

namespace vuvudi {

namespace {

// Only space and tab count here, so an entry that ends in any other whitespace is written without
// quotes.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The ItemReader splits at commas and line ends and drops blanks at an item's ends;
// quotes keep such an entry whole. An entry holding a double quote cannot be quoted.
std::string storedForm(const std::string& entry) {
    // This test comes before every other one, so an entry holding a double quote is written
    // unchanged whatever commas or blanks it also holds.
    if (entry.find('"') != std::string::npos) return entry;
    // For example, "Big X Game" stays bare, while " Big X" (leading space) and "A, B" come back
    // wrapped in double quotes. An empty entry stays bare and becomes an empty line.
    const bool needsQuotes = entry.find_first_of(",\r\n") != std::string::npos ||
                             (!entry.empty() && (isBlank(entry.front()) || isBlank(entry.back())));
    return needsQuotes ? "\"" + entry + "\"" : entry;
}

std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

std::string GamePlaylistFile::nameProblem(std::string_view listName) {
    return plainNameProblem(listName);
}

std::string GamePlaylistFile::contents(const std::vector<std::string>& entries) {
    std::string text;
    // CR LF follows every entry, the last one included: entries "a" and "b" give "a\r\nb\r\n", and
    // no entries give an empty string.
    for (const std::string& entry : entries) text += storedForm(entry) + "\r\n";
    return text;
}

GamePlaylistFile::SaveResult GamePlaylistFile::save(const ProgramFolder& folder, std::string_view listName,
                                                    const std::vector<std::string>& entries) {
    SaveResult result;
    const std::string problem = nameProblem(listName);
    // fileIn is asked only when the check found no problem, and it is passed ".txt" as the
    // extension.
    const auto file = problem.empty() ? folder.fileIn(kPlaylistFolder, listName, ".txt") : std::nullopt;
    if (!file) {
        // The text names the check's problem, or, when the check passed but fileIn still gave no
        // path, a general plain-name sentence.
        result.message = "The game list cannot be saved under the name " + quoted(listName) + ". " +
                         (problem.empty() ? "The name is not a plain name." : problem) +
                         " Type a plain name, such as Friday Night.";
        return result;
    }
    // fileName is set before the write, so a failed write returns it together with the message.
    result.fileName = std::string(listName) + ".txt";
    if (!LineWriter::writeRaw(*file, contents(entries))) {
        result.message = "The game list " + quoted(listName) +
                         " could not be saved. Check that the folder ResourceFiles\\GamePlaylistsZelpo "
                         "exists and may be written to.";
        return result;
    }
    result.saved = true;
    return result;
}

std::vector<std::string> GamePlaylistFile::list(const ProgramFolder& folder) {
    std::vector<std::string> names;
    const fs::path dir = folder.path(kPlaylistFolder);
    std::error_code ec;
    // A missing folder, or an error while stepping through it, ends the loop and leaves what was
    // gathered so far. An error on a single entry's type only skips that entry.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        const std::string name = it->path().filename().string();
        const std::string low = lowerCase(name);
        // "*.txt*", without the temporary files of an interrupted save.
        if (low.find(".txt") == std::string::npos || low.find(".txt.tmp") != std::string::npos) continue;
        if (!isPlainName(name)) continue;
        names.push_back(name);
    }
    // Names are ordered without regard to case. Names equal apart from case fall back to byte
    // order, so "Friday.txt" always sorts before "friday.txt".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lowerCase(a), lb = lowerCase(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

GamePlaylistFile::LoadResult GamePlaylistFile::load(const ProgramFolder& folder, std::string_view fileName) {
    LoadResult result;
    const std::string problem = plainNameProblem(fileName);
    // Unlike save, no extension is added, because the name already carries the one that list
    // reported.
    const auto file = problem.empty() ? folder.fileIn(kPlaylistFolder, fileName, "") : std::nullopt;
    if (!file) {
        // When fileIn refuses a name that passed the check, problem is empty and the message ends
        // right after "cannot be opened. ".
        result.message = "The game list " + quoted(fileName) + " cannot be opened. " + problem;
        return result;
    }
    auto items = ItemReader::read(*file);
    // Only an empty optional from ItemReader fails the load; otherwise its items are moved into
    // entries in file order.
    if (!items) {
        result.message =
            "The game list " + quoted(fileName) + " could not be read. It may have been deleted or moved.";
        return result;
    }
    result.loaded = true;
    result.entries = std::move(*items);
    return result;
}

GamePlaylistFile::DeleteResult GamePlaylistFile::remove(const ProgramFolder& folder,
                                                        std::string_view fileName) {
    DeleteResult result;
    const std::string problem = plainNameProblem(fileName);
    const auto file = problem.empty() ? folder.fileIn(kPlaylistFolder, fileName, "") : std::nullopt;
    if (!file) {
        result.message = "The game list " + quoted(fileName) + " cannot be deleted. " + problem;
        return result;
    }
    std::error_code ec;
    // A missing file, a folder of that name, remove returning false, or any error code all end
    // with the same message.
    if (!fs::is_regular_file(*file, ec) || !fs::remove(*file, ec) || ec) {
        result.message = "The game list " + quoted(fileName) + " could not be deleted.";
        return result;
    }
    result.deleted = true;
    return result;
}

std::string GamePlaylistFile::listNameOf(std::string_view fileName) {
    // The name is cut at the last dot: "Friday.Night.txt" gives "Friday.Night", "x.txt.bak" gives
    // "x.txt", and a name with no dot comes back whole.
    const size_t dot = fileName.rfind('.');
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::optional<std::string> StartupGameListFile::read(const ProgramFolder& folder) {
    // The path is fixed, so it goes straight through folder.path with no plain-name check.
    return ItemReader::lastItem(folder.path(kStartupGameListFile));
}

}  // namespace vuvudi
