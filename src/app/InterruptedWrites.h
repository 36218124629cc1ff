#pragma once

#include <string>
#include <vector>

#include "platform/ProgramFolder.h"

namespace vuvudi {

// The folders of the program folder that the program writes files into.
const std::vector<std::string>& writtenFolders();

// At start: removes what a program stopped in the middle of writing a file left in
// those folders (LineWriter's temporary files), and nothing else. Returns how many
// files were removed.
int removeInterruptedWrites(const ProgramFolder& folder);

}  // namespace vuvudi
