#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cards/CardDraw.h"
#include "cards/CardFiles.h"
#include "cards/CardNumberRegistry.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"

namespace vuvudi {

// The card generator's state apart from its window: the register of issued numbers,
// the count of files in the generated-cards folder, and the page on show. A page is
// drawn and numbered by startPage, then stored by recordPage; only cards whose files
// were written keep their numbers.
class CardGenerator {
public:
    // Files the generated-cards folder may hold, the register included.
    static constexpr int kGeneratedCardsLimit = 30000;
    static constexpr const char* kFolder = "\\GeneratedCards";

    CardGenerator(const ProgramFolder& folder, Random& random);

    const std::filesystem::path& cardsFolder() const { return cardsFolder_; }
    const std::filesystem::path& registerFile() const { return registerFile_; }
    bool folderExists() const;
    bool createFolder();

    // Whether the card files of a new page could be written in the folder now. An
    // existing folder is tried with a temporary file named as LineWriter's, so the
    // clean-up of interrupted writes removes one left behind; anything else standing in
    // its place takes no card. Making a page never makes the folder (opening the
    // generator does), so a missing folder is Missing when the program folder would
    // take it, and NotWritable when not.
    enum class FolderState { Writable, Missing, NotWritable };
    FolderState folderState() const;

    // Counts the files of the folder (every kind but temporary files, no subfolders).
    // Pages keep the count themselves, so the folder is listed only here.
    void refreshFileCount();
    int fileCount() const { return fileCount_; }
    bool limitReached() const { return fileCount_ >= kGeneratedCardsLimit; }

    CardNumberRegistry::LoadResult LoadGeneratedCardNumbers();
    bool SaveGeneratedCardNumbers();
    CardNumberRegistry& registry() { return registry_; }
    const CardNumberRegistry& registry() const { return registry_; }

    enum class PageRefusal { None, LimitReached, RegisterFull };
    // Whether a new page of `cardsPerPage` numbered cards would be refused now, by the
    // limit or by a register without room for its numbers.
    PageRefusal pageRefusal(int cardsPerPage) const;
    // Tests the limit and the register's room, then draws six cards and issues a
    // number to each of the first `cardsPerPage`. A refused page changes nothing.
    PageRefusal startPage(int cardsPerPage);

    struct Recording {
        int written = 0;                     // card files written, from card 1 on
        std::optional<FileFailure> failure;  // why the next card was not written
        bool registerSaved = true;
    };
    // Writes the card files of the numbered cards in order and stops at the first
    // that fails; the numbers of cards left without a file are taken back. Then the
    // register file is saved.
    Recording recordPage();

    // startPage and, when it is not refused, recordPage.
    PageRefusal makePage(int cardsPerPage, Recording* recording = nullptr);

    // Whether a card about to be printed is a stored card: its number in the register
    // and its card file holding exactly the cells given.
    enum class StoredCard { Stored, NoNumber, NotInRegister, NoFile, OtherNumbers };
    StoredCard checkStored(const std::string& number, const GeneratedCard& cells) const;

    // The cards of the page on show that reached paper. A printed card is never
    // printed again; only a new page clears the marks.
    void markPrinted(const std::string& number) { printed_.push_back(number); }
    bool printed(const std::string& number) const;
    bool pagePrinted() const { return !printed_.empty(); }

    const std::array<GeneratedCard, kPreviewCards>& cards() const { return cards_; }
    // The numbers of the page's numbered cards, card 1 first.
    const std::vector<std::string>& pageNumbers() const { return numbers_; }

    struct Deletion {
        int failed = 0;  // card files still there
        std::optional<FileFailure> firstFailure;
        bool registerSaved = true;
    };
    // Deletes every ".txt" file of the folder but the register, and every temporary file
    // an interrupted write left behind; keeps in the register
    // the numbers whose card files are still there, saves it and counts the folder.
    Deletion DeleteAllGeneratedCards();

    // How a file is deleted; the default removes it from the disk.
    using Remover = std::function<bool(const std::filesystem::path&, std::error_code&)>;
    void setRemover(Remover remover) { remover_ = std::move(remover); }

private:
    void resolvePaths();
    bool cardFileExists(const std::string& number) const;

    const ProgramFolder& folder_;
    Random& random_;
    std::filesystem::path cardsFolder_;
    std::filesystem::path registerFile_;
    CardNumberRegistry registry_;
    int fileCount_ = 0;
    std::array<GeneratedCard, kPreviewCards> cards_{};
    std::vector<std::string> numbers_;
    std::vector<std::string> printed_;
    Remover remover_;
};

}  // namespace vuvudi
