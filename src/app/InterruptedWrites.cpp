#include "app/InterruptedWrites.h"

#include <string>
#include <vector>

#include "cards/CardGenerator.h"
#include "patterns/CustomPatternFile.h"
#include "patterns/GamePlaylistFile.h"
#include "platform/TextFiles.h"

namespace vuvudi {

const std::vector<std::string>& writtenFolders() {
    static const std::vector<std::string> folders = {
        CardGenerator::kFolder,                // card files and the register
        std::string(kCustomGamesFolder),       // custom patterns and their list
        std::string(kPlaylistFolder),          // game lists
        "\\ResourceFiles",                     // the board's settings
        "\\ResourceFiles\\KeyboardShortCuts",  // the shortcut files
    };
    return folders;
}

int removeInterruptedWrites(const ProgramFolder& folder) {
    int removed = 0;
    for (const std::string& relative : writtenFolders()) {
        const auto path = folder.path(relative);
        if (!path.empty()) removed += removeLeftoverWrites(path);
    }
    return removed;
}

}  // namespace vuvudi
