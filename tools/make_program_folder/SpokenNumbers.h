#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vuvudi::tree {

// One spoken number: its file below the program folder, the espeak-ng voice and the
// words, as a caller says them ("N, 42").
struct SpokenNumber {
    std::string file;  // "/" separated, e.g. "EnglishNumbers/N42.WAV"
    std::string voice;
    std::string words;
};

// Every spoken number of both boards in English, French and Spanish.
std::vector<SpokenNumber> spokenNumbers();

// Speaks every number whose file is missing below `root` with `espeak` (espeak-ng),
// several at once. A file appears only whole (written aside, then renamed), so an
// interrupted run never leaves a file that a later run would keep.
// Returns the number of files that could not be written.
int speakMissingNumbers(const std::filesystem::path& root, const std::string& espeak);

}  // namespace vuvudi::tree
