#pragma once

#include <filesystem>
#include <string>

namespace vuvudi::tree {

struct Options {
    // The espeak-ng program; empty, or a program that does not exist, writes no sound.
    std::string espeak;
    // Draw every picture again, also those that exist (the drawings have changed).
    bool redrawPictures = false;
};

// Writes every folder and file of the installed program folder below `root`.
// Pictures and spoken numbers are written when missing (pictures also when asked to
// redraw them); help texts when their content differs; settings, shortcut and list
// files only when missing, so the caller's own settings are never overwritten.
// Returns false when something could not be written.
bool writeProgramFolder(const std::filesystem::path& root, const Options& options);

}  // namespace vuvudi::tree
