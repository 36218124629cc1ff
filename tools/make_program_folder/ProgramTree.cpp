/*
 * Builds the installed program folder below a root: its folders, first settings, shortcut and list
 * files, help texts, pictures and spoken numbers. writeProgramFolder runs these steps in turn and
 * ANDs their results, so one failure does not stop the rest. Pictures are drawn and saved on all
 * cores through parallelFor, each one written to a ".part" file and renamed; the spoken numbers
 * come from SpokenNumbers. Help files are rewritten when their content differs, while settings and
 * list files are written only when missing.
 */
#include "ProgramTree.h"

#include <QImage>
#include <atomic>
#include <cstdio>
#include <system_error>
#include <vector>

#include "Parallel.h"
#include "SpokenNumbers.h"
#include "artwork/PictureSets.h"
#include "platform/TextFiles.h"

namespace fs = std::filesystem;

namespace vuvudi::tree {

namespace {

// With an error code create_directories reports failure as false instead of throwing; a folder
// that already exists is no error.
bool ensureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return !ec;
}

// "\ResourceFiles\X.bmp" below `root`.
fs::path below(const fs::path& root, const QString& installedPath) {
    // Backslashes become slashes and leading slashes are dropped, so "\ResourceFiles\X.bmp" joins
    // as root/ResourceFiles/X.bmp; a path still rooted would replace `root` in the join.
    QString relative = installedPath;
    relative.replace('\\', '/');
    while (relative.startsWith('/')) relative.remove(0, 1);
    return root / relative.toStdString();
}

// Settings, shortcut and list files: written only when missing.
bool firstContent(const fs::path& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    // An error while checking counts as a missing file, so the file is then written.
    if (fs::exists(file, ec)) return true;
    return LineWriter::write(file, lines);
}

bool copyHelp(const fs::path& helpFolder) {
    bool ok = true;
    const fs::path source = VUVUDI_HELP_SOURCE;
    std::error_code ec;
    // A source folder that cannot be opened sets ec, the loop runs no turn and the function
    // returns false.
    for (const auto& entry : fs::directory_iterator(source, ec)) {
        const fs::path target = helpFolder / entry.path().filename();
        auto text = readWholeFile(entry.path());
        if (!text) {
            ok = false;
            continue;
        }
        // Help files are written with CR LF line ends, as the program reads them.
        std::string crlf;
        // Every CR is dropped and every LF gets a CR before it, so "a\nb" and "a\r\nb" both become
        // "a\r\nb".
        for (char c : *text) {
            if (c == '\r') continue;
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        // Written only when the target is unreadable or differs; once ok is false it stays false.
        if (readWholeFile(target) != crlf) ok = LineWriter::writeRaw(target, crlf) && ok;
    }
    return ok && !ec;
}

// Saves aside and renames, so a picture file is always whole.
bool savePicture(const QImage& image, const fs::path& target) {
    // ".jpg" targets are saved as JPEG at quality 92, every other target as BMP at the default
    // quality.
    const bool jpeg = target.extension() == ".jpg";
    fs::path temp = target;
    temp += ".part";
    if (!image.save(QString::fromStdString(temp.string()), jpeg ? "JPG" : "BMP", jpeg ? 92 : -1))
        return false;
    std::error_code ec;
    // When the rename fails the temp file is removed and false returned, so the target keeps its
    // old file or stays missing.
    fs::rename(temp, target, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

bool writePictures(const fs::path& root, bool redraw) {
    std::vector<artwork::InstalledPicture> todo;
    // Every picture's folder is made first, also for pictures that are skipped, and a failure ends
    // the step; redraw selects every picture, otherwise only missing ones.
    for (artwork::InstalledPicture& picture : artwork::installedPictures()) {
        std::error_code ec;
        const fs::path target = below(root, picture.path);
        if (!ensureFolder(target.parent_path())) return false;
        if (redraw || !fs::exists(target, ec)) todo.push_back(std::move(picture));
    }
    std::atomic<int> failed{0};
    // Each job reads only its own entry and writes only its own target; failures are counted
    // atomically and named on stderr.
    parallelFor(todo.size(), [&](std::size_t i) {
        const fs::path target = below(root, todo[i].path);
        if (!savePicture(todo[i].draw(), target)) {
            std::fprintf(stderr, "make_program_folder: could not write %s\n", target.string().c_str());
            ++failed;
        }
    });
    return failed == 0;
}

bool writeSounds(const fs::path& root, const std::string& espeak) {
    for (const char* folder : {"EnglishNumbers", "FrenchNumbers", "SpanishNumbers"})
        if (!ensureFolder(root / folder)) return false;
    std::error_code ec;
    // Without espeak-ng the step still returns true, so the rest of the folder counts as written.
    if (espeak.empty() || !fs::exists(espeak, ec)) {
        // The rest of the folder is still written; the tests name the missing sounds.
        std::fprintf(stderr,
                     "make_program_folder: espeak-ng was not found: the spoken numbers were not written "
                     "(install the espeak-ng package and build again)\n");
        return true;
    }
    // Succeeds only when every missing number was spoken.
    return speakMissingNumbers(root, espeak) == 0;
}

}  // namespace

bool writeProgramFolder(const fs::path& root, const Options& options) {
    const fs::path res = root / "ResourceFiles";
    bool ok = true;
    // The call comes before `&& ok` everywhere, so each step runs even after an earlier failure.
    for (const char* folder : {"CustomGames", "ResourceFiles/KeyboardShortCuts/Big",
                               "ResourceFiles/HelpFiles", "ResourceFiles/GamePlaylistsZelpo"})
        ok = ensureFolder(root / folder) && ok;

    // Starting values, kept once written: a file already there, the user's settings, is left as it
    // is.
    ok = firstContent(res / "CustomizeSettings.txt", {"ON", "ON", "ON", "ON"}) && ok;
    ok = firstContent(res / "NumberMode.txt", {"Normal"}) && ok;
    ok = firstContent(res / "ColorStatus.txt", {"COLOR"}) && ok;
    ok = firstContent(res / "StartupGameList.txt", {"NoList"}) && ok;
    // The maker's web address: none until the hall's supplier sets one.
    {
        std::error_code ec;
        // WebAddress.txt is written empty, with no line at all.
        if (!fs::exists(res / "WebAddress.txt", ec)) ok = LineWriter::writeRaw(res / "WebAddress.txt", "") && ok;
    }
    // Eight shortcut files, each named stem + "Shortcut.txt" and holding its one key letter, such
    // as "C" in CallNumberShortcut.txt.
    const std::pair<const char*, const char*> shortcuts[] = {
        {"CallNumber", "C"}, {"RepeatNumber", "G"}, {"OpenPattern", "R"}, {"ResetGame", "A"},
        {"CheckCard", "O"},  {"ShowOptions", "M"},  {"AutoCallON", "S"},  {"AutoCallOFF", "V"}};
    for (const auto& [stem, key] : shortcuts)
        ok = firstContent(res / "KeyboardShortCuts" / (std::string(stem) + "Shortcut.txt"), {key}) && ok;
    {
        std::error_code ec;
        // GameList.txt starts empty and is never overwritten.
        if (!fs::exists(root / "CustomGames" / "GameList.txt", ec))
            ok = LineWriter::writeRaw(root / "CustomGames" / "GameList.txt", "") && ok;
    }
    // Help, pictures and sounds run last, and each one runs whatever the result of the others.
    ok = copyHelp(res / "HelpFiles") && ok;
    ok = writePictures(root, options.redrawPictures) && ok;
    ok = writeSounds(root, options.espeak) && ok;
    if (!ok) std::fprintf(stderr, "make_program_folder: some files could not be written\n");
    return ok;
}

}  // namespace vuvudi::tree
