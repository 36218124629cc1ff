#pragma once

// Shared by the fuzz targets of readers that take a path: a program folder in a fresh
// temporary folder, made once per fuzzer process, into which each input is written
// as the file the reader opens.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/ProgramFolder.h"

namespace vuvudi::fuzz {

class FuzzFolder {
public:
    FuzzFolder() : top_(makeTop()), folder_(top_ / "Program") {
        std::filesystem::create_directories(top_ / "Program");
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(top_, ec);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const ProgramFolder& folder() const { return folder_; }
    std::filesystem::path root() const { return top_ / "Program"; }

    // Writes `bytes` as they are to a path below the program folder ("/" separated),
    // creating its folders; returns the file.
    std::filesystem::path write(const std::string& relative, std::string_view bytes) const {
        const std::filesystem::path file = root() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) std::abort();
        return file;
    }

private:
    // In memory where the system offers it: a run writes and renames several files.
    static std::filesystem::path makeTop() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "vuvudi-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }

    std::filesystem::path top_;
    ProgramFolder folder_;
};

// The one folder of this fuzzer process.
inline const FuzzFolder& fuzzFolder() {
    static const FuzzFolder folder;
    return folder;
}

}  // namespace vuvudi::fuzz
