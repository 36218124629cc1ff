#pragma once

// Fakes and helpers of the logic tests, also read by the window tests and the fuzz
// targets: it must not need gtest or Qt.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "boards/ShortcutKeys.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"

namespace vuvudi::test {

// A generator that returns the given numbers in turn, from the start again when
// they run out. randomize() is counted, not applied.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values = {0.0}) : values_(std::move(values)) {}
    double rnd() override {
        const double v = values_[next_ % values_.size()];
        ++next_;
        return v;
    }
    void randomize() override { ++reseeds; }
    void script(std::vector<double> values) {
        values_ = std::move(values);
        next_ = 0;
    }
    int reseeds = 0;

private:
    std::vector<double> values_;
    size_t next_ = 0;
};

// A fresh, empty folder that is removed with the fixture.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

    // Writes `content` as it is to a path relative to the folder ("/" or "\").
    void write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

    // Every file below the folder with its content, to compare the tree before and after.
    std::map<std::string, std::string> snapshot() const;

private:
    std::filesystem::path path_;
};

// Takes the write permission from a folder while it lives. Root still writes there, so
// a case that needs a folder refusing files asks `refuses()` first and is skipped when not
// (`skipsRow` says so on the test's output).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    // Whether a new file in the folder is refused.
    bool refuses() const;
    // Whether the table row `row` must be skipped, the folder taking files all the same.
    bool skipsRow(const char* row) const;

private:
    std::filesystem::path folder_;
};

// A program folder laid out as the build installs it: folders are real, pictures and
// sounds are links to the installed ones, text files are copies the test may change.
class InstalledProgramFolder {
public:
    InstalledProgramFolder();
    const std::filesystem::path& path() const { return temp_.path(); }
    TempFolder& temp() { return temp_; }
    ProgramFolder& folder() { return folder_; }

private:
    TempFolder temp_;
    ProgramFolder folder_;
};

// The folder the build writes the installed program into.
std::filesystem::path installedFolder();

// The file that keeps a command's shortcut key, relative to the program folder.
inline std::string keyFile(int command) {
    return std::string("ResourceFiles/KeyboardShortCuts/") + ShortcutKeys::kFileStems[command] +
           "Shortcut.txt";
}

}  // namespace vuvudi::test
