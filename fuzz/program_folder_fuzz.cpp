// ProgramFolder on any bytes: a path built from them never leaves the program folder,
// is refused only for a reason, and a name from outside becomes a file only when it
// is a plain name, directly inside its folder.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/ProgramFolder.h"

namespace fs = std::filesystem;
using vuvudi::ProgramFolder;

namespace {

// A small program folder, made once, with a file beside it that no path may reach.
struct Fixture {
    fs::path top;
    fs::path root;
    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "vuvudi-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        top = pattern;
        root = top / "Program";
        fs::create_directories(root / "CustomGames");
        fs::create_directories(root / "ResourceFiles/KeyboardShortCuts/Big");
        fs::create_directories(top / "outside");
        std::ofstream(root / "CustomGames/GameList.txt") << "Heart\r\n";
        std::ofstream(root / "ResourceFiles/KeyboardShortCuts/Big/A.bmp") << "A";
        std::ofstream(top / "outside/secret.txt") << "secret";
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(top, ec);
    }
};

const Fixture& fixture() {
    static Fixture f;
    return f;
}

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

// Why a component may not be followed: it climbs, names a drive, or holds a NUL that
// the system would cut the name at.
bool refusedComponent(const std::string& part) {
    return part == "." || part == ".." || part.find(':') != std::string::npos ||
           part.find('\0') != std::string::npos;
}

// The components of `p` below `root`; fails when `p` is not below it.
std::vector<std::string> below(const fs::path& root, const fs::path& p) {
    auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
    FUZZ_CHECK(r == root.end(), "a path leaves the program folder");
    std::vector<std::string> rest;
    for (; q != p.end(); ++q) rest.push_back(q->string());
    return rest;
}

void checkPath(const ProgramFolder& folder, std::string_view relative) {
    const fs::path p = folder.path(relative);
    const std::vector<std::string> wanted = components(relative);
    const bool refuse = std::any_of(wanted.begin(), wanted.end(), refusedComponent);
    FUZZ_CHECK(p.empty() == refuse, "a path refused without reason, or a climbing path followed");
    if (p.empty()) return;
    FUZZ_CHECK(p.native().find('\0') == std::string::npos, "a path holds a NUL");
    const std::vector<std::string> rest = below(fixture().root, p);
    FUZZ_CHECK(rest.size() == wanted.size(), "a path lost or gained a component");
    for (size_t i = 0; i < rest.size(); ++i)
        FUZZ_CHECK(vuvudi::fuzz::lower(rest[i]) == vuvudi::fuzz::lower(wanted[i]), "a component changed beyond its case");
}

void checkName(const ProgramFolder& folder, const std::string& name) {
    const bool plain = vuvudi::isPlainName(name);
    FUZZ_CHECK(plain == vuvudi::plainNameProblem(name).empty(), "a refusal without a reason");
    if (plain) {
        FUZZ_CHECK(!name.empty() && name.size() <= 100, "a plain name of the wrong length");
        FUZZ_CHECK(name != "." && name != "..", "a plain name that climbs");
        FUZZ_CHECK(name.front() != ' ' && name.back() != ' ' && name.back() != '.',
                   "a plain name with an outer blank or a final dot");
        for (unsigned char c : name) {
            FUZZ_CHECK(c >= 32 && c != 127, "a plain name holds a control character");
            FUZZ_CHECK(std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) == std::string_view::npos,
                       "a plain name holds a separator, a colon or a wildcard");
        }
    }
    for (const char* place : {"\\CustomGames\\", "\\ResourceFiles\\GamePlaylistsZelpo"}) {
        const auto file = folder.fileIn(place, name, ".txt");
        FUZZ_CHECK(file.has_value() == plain, "fileIn took a name that is not plain, or refused a plain one");
        if (!file) continue;
        const std::vector<std::string> rest = below(fixture().root, *file);
        FUZZ_CHECK(rest.size() == components(place).size() + 1, "fileIn left its folder");
        FUZZ_CHECK(vuvudi::fuzz::lower(rest.back()) == vuvudi::fuzz::lower(name + ".txt"), "fileIn changed the name");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(vuvudi::fuzz::asText(data, size));
    const ProgramFolder folder(fixture().root);
    checkPath(folder, input);
    checkPath(folder, "\\ResourceFiles\\KeyboardShortCuts\\Big\\" + input + ".bmp");
    checkName(folder, input);
    return 0;
}
