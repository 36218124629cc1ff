#include "cards/CardFiles.h"

#include <cerrno>
#include <system_error>

#include "cards/CardNumberRegistry.h"
#include "platform/TextFiles.h"

namespace fs = std::filesystem;

namespace vuvudi {

std::optional<fs::path> cardFilePath(const fs::path& cardsFolder, std::string_view number) {
    if (!CardNumberRegistry::isCardNumber(number)) return std::nullopt;
    return cardsFolder / (std::string(number) + ".txt");
}

std::vector<std::string> cardFileLines(const GeneratedCard& card) {
    return std::vector<std::string>(card.begin(), card.end());
}

std::optional<FileFailure> writeCardFile(const fs::path& file, const GeneratedCard& card) {
    // The writer reports only success; the reason is the one the system left in errno.
    errno = 0;
    if (LineWriter::write(file, cardFileLines(card))) return std::nullopt;
    const int code = errno != 0 ? errno : EIO;
    return FileFailure{code, std::generic_category().message(code)};
}

}  // namespace vuvudi
