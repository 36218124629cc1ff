#pragma once

#include <filesystem>
#include <string>

namespace vuvudi::tree {

// Writes every folder and file of the installed program folder below `root`.
// Installed pictures, sounds and help texts are written when missing or when the
// tool that draws them is newer; settings, shortcut and list files are written only
// when missing, so the caller's own settings are never overwritten.
// `espeak` is the espeak-ng program; without it no sound is written.
// Returns false when something could not be written.
bool writeProgramFolder(const std::filesystem::path& root, const std::string& espeak);

}  // namespace vuvudi::tree
