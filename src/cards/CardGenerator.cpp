/*
 * Keeps the generated-cards folder, its register of issued numbers and the page on show in step. A
 * page is made in two calls: startPage draws six cards and issues numbers from registry_, counting
 * a card file still on disk as taken. recordPage then writes one file per numbered card, saves the
 * register and takes back the numbers of cards left without files. fileCount_ is listed from the
 * folder only in refreshFileCount; writes and a first save of the register add to it, so
 * limitReached needs no listing. DeleteAllGeneratedCards removes card files and leftovers, then
 * trims the register to the files that remain.
 */
#include "cards/CardGenerator.h"

#include <algorithm>
#include <cerrno>

#include "platform/LetterCase.h"
#include "platform/TextFiles.h"

namespace fs = std::filesystem;

namespace vuvudi {

CardGenerator::CardGenerator(const ProgramFolder& folder, Random& random)
    : folder_(folder),
      random_(random),
      remover_([](const fs::path& file, std::error_code& ec) { return fs::remove(file, ec); }) {
    // Both paths must be set before any other member runs, since every folder test reads them.
    resolvePaths();
}

// Resolved once: a name that does not exist yet would make each lookup list the folder.
void CardGenerator::resolvePaths() {
    cardsFolder_ = folder_.path(kFolder);
    // The register lives inside the cards folder, so both paths are built from kFolder.
    registerFile_ = folder_.path(std::string(kFolder) + "\\" + CardNumberRegistry::kFileName);
}

bool CardGenerator::folderExists() const {
    std::error_code ec;
    return fs::is_directory(cardsFolder_, ec);
}

bool CardGenerator::createFolder() {
    std::error_code ec;
    fs::create_directories(cardsFolder_, ec);
    // Resolved again after creating, so the paths come from the folder that now exists rather than
    // from the lookup made while it was missing.
    resolvePaths();
    // Success is judged by the folder being there afterwards, not by the error of
    // create_directories, so a folder that already existed also counts.
    return folderExists();
}

CardGenerator::FolderState CardGenerator::folderState() const {
    std::error_code ec;
    const fs::file_status status = fs::status(cardsFolder_, ec);
    // An existing folder is writable only if a file can be made where the register goes.
    if (fs::is_directory(status))
        return LineWriter::canWrite(registerFile_) ? FolderState::Writable : FolderState::NotWritable;
    // Missing is only for a path that does not exist; a status error or a file in the folder's
    // place falls through to NotWritable.
    if (status.type() == fs::file_type::not_found && LineWriter::canWrite(cardsFolder_))
        return FolderState::Missing;
    return FolderState::NotWritable;
}

void CardGenerator::refreshFileCount() {
    int count = 0;
    std::error_code ec;
    // Listing stops at the first iteration error, keeping the count of entries seen so far.
    for (fs::directory_iterator it(cardsFolder_, ec), end; !ec && it != end; it.increment(ec)) {
        // An entry whose type cannot be read is counted as a file.
        std::error_code typeError;
        // A file being written, or left half-way by a stopped program, is no card.
        if (!it->is_directory(typeError) && !isLineWriterTemporary(it->path())) ++count;
    }
    fileCount_ = count;
}

CardNumberRegistry::LoadResult CardGenerator::LoadGeneratedCardNumbers() {
    return registry_.LoadGeneratedCardNumbers(registerFile_);
}

bool CardGenerator::SaveGeneratedCardNumbers() {
    std::error_code ec;
    // Asked before saving: only a register created by this save adds a file to the count, while
    // rewriting one that was already there leaves it.
    const bool existed = fs::exists(registerFile_, ec);
    const bool saved = registry_.SaveGeneratedCardNumbers(registerFile_);
    if (saved && !existed) ++fileCount_;
    return saved;
}

bool CardGenerator::cardFileExists(const std::string& number) const {
    const auto file = cardFilePath(cardsFolder_, number);
    std::error_code ec;
    // A text that is no card number has no path, and so counts as no file.
    return file && fs::exists(*file, ec);
}

CardGenerator::PageRefusal CardGenerator::pageRefusal(int cardsPerPage) const {
    if (limitReached()) return PageRefusal::LimitReached;
    // The page's size is clamped as startPage clamps it; for example, 0 asks for room for one
    // number.
    if (registry_.room() < std::clamp(cardsPerPage, 1, kPreviewCards)) return PageRefusal::RegisterFull;
    return PageRefusal::None;
}

bool CardGenerator::printed(const std::string& number) const {
    return std::find(printed_.begin(), printed_.end(), number) != printed_.end();
}

CardGenerator::PageRefusal CardGenerator::startPage(int cardsPerPage) {
    const int k = std::clamp(cardsPerPage, 1, kPreviewCards);
    if (const PageRefusal refusal = pageRefusal(k); refusal != PageRefusal::None) return refusal;
    // The cards stay in a local until every number is issued, so a refused page leaves the page on
    // show unchanged.
    auto cards = GenerateSixCards(random_);
    std::vector<std::string> numbers;
    // A number whose card file is still on disk belongs to a card printed before.
    const auto taken = [this](const std::string& number) { return cardFileExists(number); };
    for (int i = 0; i < k; ++i) {
        const int number = registry_.NextUniqueCardNumber(random_, taken);
        // 0 means no room or the draws gave up; the numbers issued so far in this loop are the
        // register's last entries, so dropping that many restores it.
        if (number == 0) {
            registry_.dropLast(numbers.size());
            return PageRefusal::RegisterFull;
        }
        numbers.push_back(std::to_string(number));
    }
    cards_ = std::move(cards);
    numbers_ = std::move(numbers);
    printed_.clear();
    return PageRefusal::None;
}

CardGenerator::Recording CardGenerator::recordPage() {
    Recording result;
    for (const std::string& number : numbers_) {
        // The loop breaks on the first failure, so the count written so far is also the index of
        // the current card.
        const int card = result.written;
        // Issued numbers are always card numbers; the path refuses anything else.
        const auto file = cardFilePath(cardsFolder_, number);
        std::optional<FileFailure> failure =
            file ? writeCardFile(*file, cards_[card]) : FileFailure{EINVAL, "Not a card number."};
        if (failure) {
            result.failure = std::move(failure);
            break;
        }
        ++result.written;
        ++fileCount_;
    }
    if (result.failure) {
        // Example: four numbered cards and the third fails, so written is 2; the last two numbers
        // are dropped and the page keeps the first two.
        registry_.dropLast(numbers_.size() - static_cast<size_t>(result.written));
        numbers_.resize(static_cast<size_t>(result.written));
    }
    // The register is saved even after a failure, so it holds the numbers of the files that were
    // written.
    result.registerSaved = SaveGeneratedCardNumbers();
    return result;
}

CardGenerator::StoredCard CardGenerator::checkStored(const std::string& number,
                                                     const GeneratedCard& cells) const {
    const auto file = cardFilePath(cardsFolder_, number);
    // The checks run in order and the first one that fails names the outcome; std::equal over both
    // ranges also fails when the line and cell counts differ.
    if (!file) return StoredCard::NoNumber;
    if (!registry_.contains(number)) return StoredCard::NotInRegister;
    const auto lines = WholeFileReader::read(*file, WholeFileReader::LastPiece::DropIfEmpty);
    if (!lines) return StoredCard::NoFile;
    return std::equal(lines->begin(), lines->end(), cells.begin(), cells.end()) ? StoredCard::Stored
                                                                                : StoredCard::OtherNumbers;
}

CardGenerator::PageRefusal CardGenerator::makePage(int cardsPerPage, Recording* recording) {
    const PageRefusal refusal = startPage(cardsPerPage);
    if (refusal != PageRefusal::None) return refusal;
    Recording result = recordPage();
    // The recording is handed out only when asked for; the refusal returned here is None.
    if (recording) *recording = std::move(result);
    return refusal;
}

CardGenerator::Deletion CardGenerator::DeleteAllGeneratedCards() {
    Deletion result;
    // Names are compared lower-cased, so the register and any ".txt" file are matched whatever
    // their case.
    const std::string registerName = lowerCase(registerFile_.filename().string());
    // Files are gathered first and removed after the listing ends, so the folder is not changed
    // while it is iterated.
    std::vector<fs::path> doomed;
    std::error_code ec;
    for (fs::directory_iterator it(cardsFolder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        const std::string name = lowerCase(it->path().filename().string());
        // The register is rewritten below, never left missing.
        if ((name.ends_with(".txt") && name != registerName) || isLeftoverWrite(it->path()))
            doomed.push_back(it->path());
    }
    for (const fs::path& file : doomed) {
        std::error_code removeError;
        remover_(file, removeError);
        if (removeError) {
            // A failed removal is counted and only its first reason is kept; the remaining
            // removals still run.
            ++result.failed;
            if (!result.firstFailure)
                result.firstFailure = FileFailure{removeError.value(), removeError.message()};
        }
    }
    // A card whose file could not be deleted keeps its number.
    registry_.keepIf([this](const std::string& number) { return cardFileExists(number); });
    result.registerSaved = registry_.SaveGeneratedCardNumbers(registerFile_);
    // The folder is listed again, since removals may have partly failed.
    refreshFileCount();
    return result;
}

}  // namespace vuvudi
