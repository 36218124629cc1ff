#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardDraw.h"

namespace vuvudi {

// A failure of the file layer: its error number and description.
struct FileFailure {
    int number = 0;
    std::string description;
};

// The file of a card in the generated-cards folder: its number and ".txt". A number
// may be typed or read from the register, so anything but a card number (six digits,
// at least 100000) is refused: no other name, the register's included, becomes a path.
std::optional<std::filesystem::path> cardFilePath(const std::filesystem::path& cardsFolder,
                                                  std::string_view number);

// The 25 lines of a card file: the cells in CellIndex order, column B rows 1 to 5
// first, the centre ("Free") on line 13.
std::vector<std::string> cardFileLines(const GeneratedCard& card);

// Writes a card file (CR LF lines, through a temporary file, so a failure never
// leaves half a card). nullopt on success.
std::optional<FileFailure> writeCardFile(const std::filesystem::path& file, const GeneratedCard& card);

}  // namespace vuvudi
