/*
 * Gives tests a private file tree and helpers to work in it. TempFolder makes a new folder under
 * the system temporary folder and removes its whole tree when destroyed. Its write, read and
 * exists pass paths through under(), so either slash may be used. ReadOnlyFolder takes the write
 * bits away only while it lives. InstalledProgramFolder builds its ProgramFolder on its
 * TempFolder's path, which is still empty at that point, and then fills that folder from the
 * installed program in the constructor's body.
 */
#include "support/LogicSupport.h"

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace vuvudi::test {

namespace {
// Backslashes become slashes and leading slashes are dropped, so "\\a\\b.txt" and "a/b.txt" both
// resolve to root/a/b.txt. Without the strip, operator/ would treat "/a" as absolute and discard
// root.
fs::path under(const fs::path& root, std::string relative) {
    for (char& c : relative)
        if (c == '\\') c = '/';
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    return root / relative;
}
}  // namespace

TempFolder::TempFolder() {
    std::random_device rd;
    // Tries up to 100 random names. create_directory returns false for a name that already exists,
    // so on a clash another number is drawn rather than sharing a folder.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / ("vuvudi-test-" + std::to_string(rd()));
        if (fs::create_directory(p)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing, and a failed removal is ignored.
    fs::remove_all(path_, ec);
}

namespace {
constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
}  // namespace

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    fs::permissions(folder_, kWrite, fs::perm_options::remove);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    std::error_code ec;
    // Only the owner's write bit comes back, which is enough for the tree under the folder to be
    // removed later.
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add, ec);
}

bool ReadOnlyFolder::refuses() const {
    const fs::path trial = folder_ / "trial";
    // A real file is opened as the test. As root the permission bits do not stop it, so only an
    // actual open shows a refusal. The test file is removed either way.
    const bool made = static_cast<bool>(std::ofstream(trial));
    std::error_code ec;
    fs::remove(trial, ec);
    return !made;
}

bool ReadOnlyFolder::skipsRow(const char* row) const {
    if (refuses()) return false;
    std::cout << "[  SKIPPED ROW ] " << row << ": a read-only folder takes files here (root)\n";
    return true;
}

void TempFolder::write(const std::string& relative, const std::string& content) const {
    const fs::path p = under(path_, relative);
    // Missing parent folders are created, so write("a/b/c.txt", ...) works in an empty folder.
    fs::create_directories(p.parent_path());
    // Binary mode keeps the bytes as given, and trunc replaces any earlier content.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string TempFolder::read(const std::string& relative) const {
    std::ifstream in(under(path_, relative), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempFolder::exists(const std::string& relative) const { return fs::exists(under(path_, relative)); }

std::map<std::string, std::string> TempFolder::snapshot() const {
    std::map<std::string, std::string> files;
    // Folders are keyed with a trailing "/" and empty content, so a folder that is added or
    // removed also shows in a comparison. Keys use "/" separators.
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        const std::string rel = fs::relative(entry.path(), path_).generic_string();
        if (entry.is_directory())
            files[rel + "/"] = "";
        else
            files[rel] = read(rel);
    }
    return files;
}

fs::path installedFolder() { return VUVUDI_INSTALLED_FOLDER; }

InstalledProgramFolder::InstalledProgramFolder() : folder_(temp_.path()) {
    const fs::path source = installedFolder();
    std::error_code ec;
    // The error_code overloads end the walk without throwing when the source is missing or
    // unreadable. That leaves a partial or empty tree.
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), source);
        // Cards a run of the program generated in the build's folder are no part of what
        // is installed: each test starts with none.
        if (it->is_directory() && rel == "GeneratedCards") {
            // Stops the iterator from descending into GeneratedCards, and continue leaves that
            // folder itself uncreated.
            it.disable_recursion_pending();
            continue;
        }
        const fs::path target = temp_.path() / rel;
        if (it->is_directory()) {
            fs::create_directories(target);
        } else if (it->path().extension() == ".txt") {
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing);
        } else if (rel.has_parent_path()) {  // installed pictures and sounds; not the programs
            fs::create_symlink(it->path(), target);
        }
    }
}

}  // namespace vuvudi::test
