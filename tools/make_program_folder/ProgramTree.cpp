#include "ProgramTree.h"

#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/TextFiles.h"

namespace fs = std::filesystem;

namespace vuvudi::tree {

namespace {

bool ensureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return !ec;
}

// Settings, shortcut and list files: written only when missing.
bool firstContent(const fs::path& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    if (fs::exists(file, ec)) return true;
    return LineWriter::write(file, lines);
}

bool copyHelp(const fs::path& helpFolder) {
    bool ok = true;
    const fs::path source = VUVUDI_HELP_SOURCE;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(source, ec)) {
        const fs::path target = helpFolder / entry.path().filename();
        auto text = readWholeFile(entry.path());
        if (!text) {
            ok = false;
            continue;
        }
        // Help files are written with CR LF line ends, as the program reads them.
        std::string crlf;
        for (char c : *text) {
            if (c == '\r') continue;
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        if (readWholeFile(target) != crlf) ok = LineWriter::writeRaw(target, crlf) && ok;
    }
    return ok;
}

}  // namespace

bool writeProgramFolder(const fs::path& root, const std::string& /*espeak*/) {
    const fs::path res = root / "ResourceFiles";
    bool ok = true;
    for (const char* folder :
         {"AutoVuvudiNumbers75", "CustomGames", "EnglishNumbers", "FrenchNumbers", "SpanishNumbers",
          "GamePatternTitles", "ResourceFiles/75Number/Numbers", "ResourceFiles/75Number/PrevNumbers",
          "ResourceFiles/Big75Numbers/PreviousBIGNumbers", "ResourceFiles/TopMenuBar/NumberOfCalls",
          "ResourceFiles/AutoCallHorizontalSpeeds", "ResourceFiles/KeyboardShortCuts/Big",
          "ResourceFiles/LanguageSymbols", "ResourceFiles/ColorGreySettings", "ResourceFiles/HelpFiles",
          "ResourceFiles/GamePlaylistsZelpo"})
        ok = ensureFolder(root / folder) && ok;

    ok = firstContent(res / "CustomizeSettings.txt", {"ON", "ON", "ON", "ON"}) && ok;
    ok = firstContent(res / "NumberMode.txt", {"Normal"}) && ok;
    ok = firstContent(res / "ColorStatus.txt", {"COLOR"}) && ok;
    ok = firstContent(res / "StartupGameList.txt", {"NoList"}) && ok;
    const std::pair<const char*, const char*> shortcuts[] = {
        {"CallNumber", "C"}, {"RepeatNumber", "G"}, {"OpenPattern", "R"}, {"ResetGame", "A"},
        {"CheckCard", "O"},  {"ShowOptions", "M"},  {"AutoCallON", "S"},  {"AutoCallOFF", "V"}};
    for (const auto& [stem, key] : shortcuts)
        ok = firstContent(res / "KeyboardShortCuts" / (std::string(stem) + "Shortcut.txt"), {key}) && ok;
    {
        std::error_code ec;
        if (!fs::exists(root / "CustomGames" / "GameList.txt", ec))
            ok = LineWriter::writeRaw(root / "CustomGames" / "GameList.txt", "") && ok;
    }
    ok = copyHelp(res / "HelpFiles") && ok;
    if (!ok) std::fprintf(stderr, "make_program_folder: some files could not be written\n");
    return ok;
}

}  // namespace vuvudi::tree
