/*
 * Exercises CardGenerator against a temporary program folder. A page is made in two steps:
 * startPage issues card numbers into the registry, then recordPage writes each card's file and
 * saves the register, and makePage does both. The tests check what stays on disk and in memory
 * after success, refusal and failure. Around them sit the kept file count and its limit, the check
 * that a shown card is stored, deleting all cards, and probing whether the card folder can be
 * written. The fixture's tests call refreshFileCount before making pages, because the limit test
 * reads the kept count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "cards/CardGenerator.h"
#include "cards/CardTestSupport.h"
#include "platform/TextFiles.h"
#include "support/LogicSupport.h"

namespace fs = std::filesystem;

namespace vuvudi {
namespace {

// Maps a six-digit number to the middle of its band of draw values: 123456 gives 23456.5 / 900000
// ≈ 0.02606, which scaled by 900000 and raised by 100000 is 123456.5.
double valueFor(int number) {
    return (number - 100000 + 0.5) / 900000.0;
}

// Builds the expected file text, each cell followed by CRLF, in the same format the card file test
// expects.
std::string cardText(const GeneratedCard& card) {
    std::string text;
    for (const std::string& cell : card) text += cell + "\r\n";
    return text;
}

int filesIn(const fs::path& folder) {
    // Counts every entry of any kind directly in the folder, without descending into subfolders.
    return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The suffix of a temporary file whose writer is gone: no process has that number.
constexpr const char* kDeadWritersTemporary = ".tmp99999999-7";

// Members are built in declaration order, so the folder and the random source exist before the
// generator that takes them.
struct CardPages : ::testing::Test {
    test::TempFolder root;
    ProgramFolder folder{root.path()};
    test::ScriptedRandom random{test::spreadValues(4099)};
    CardGenerator generator{folder, random};

    // A failure here stops the test before any page is tried.
    void SetUp() override { ASSERT_TRUE(generator.createFolder()); }
    static constexpr const char* kRegisterPath = "GeneratedCards/CardNumbersAlreadyGenerated.txt";
    std::string registerText() const { return root.read(kRegisterPath); }
    // Writes the in-memory register in the saved file's format, so the two can be compared as
    // text.
    std::string registerOfMemory() const {
        std::string text;
        for (const std::string& n : generator.registry().entries()) text += n + "\r\n";
        return text;
    }
    // Creates empty files f0.dat, f1.dat and so on in the card folder; each temporary stream makes
    // its file and closes it at once.
    void fill(int count, const std::string& ext = ".dat") {
        for (int i = 0; i < count; ++i)
            std::ofstream(generator.cardsFolder() / ("f" + std::to_string(i) + ext));
    }
};

TEST_F(CardPages, AFirstPageStoresEachNumberedCardAndTheRegister) {
    // No register file exists yet.
    EXPECT_EQ(generator.LoadGeneratedCardNumbers(), CardNumberRegistry::LoadResult::Missing);
    generator.refreshFileCount();
    EXPECT_EQ(generator.fileCount(), 0);
    CardGenerator::Recording recording;
    ASSERT_EQ(generator.makePage(6, &recording), CardGenerator::PageRefusal::None);
    EXPECT_EQ(recording.written, 6);
    EXPECT_FALSE(recording.failure);
    ASSERT_EQ(generator.pageNumbers().size(), 6u);
    for (int k = 0; k < 6; ++k) {
        const std::string& number = generator.pageNumbers()[k];
        EXPECT_TRUE(CardNumberRegistry::isCardNumber(number));
        // Each file holds exactly the card that was issued that number.
        EXPECT_EQ(root.read("GeneratedCards/" + number + ".txt"), cardText(generator.cards()[k]));
    }
    // Saved as soon as the numbers are issued, so a crash cannot issue them again.
    EXPECT_EQ(registerText(), registerOfMemory());
    // Six card files plus the register make 7.
    EXPECT_EQ(generator.fileCount(), 7);
}

TEST_F(CardPages, EveryPageAddsItsCardsToTheFolderAndTheRegister) {
    generator.refreshFileCount();
    int cards = 0;
    // Pages of varied size, 22 cards in all. Before each page the previous cards are kept, to
    // check that the page draws new ones.
    for (int k : {1, 6, 3, 2, 5, 4, 1}) {
        const auto before = generator.cards();
        ASSERT_EQ(generator.makePage(k), CardGenerator::PageRefusal::None);
        cards += k;
        EXPECT_NE(generator.cards(), before) << "all six cards are drawn anew";
        EXPECT_EQ(generator.pageNumbers().size(), static_cast<size_t>(k));
        EXPECT_EQ(generator.registry().size(), cards);
        EXPECT_EQ(registerText(), registerOfMemory());
        // One entry more than the cards, for the register file.
        EXPECT_EQ(filesIn(generator.cardsFolder()), cards + 1);
        EXPECT_EQ(generator.fileCount(), cards + 1) << "the kept count follows the folder";
    }
}

TEST_F(CardPages, NeverIssuesANumberWhoseCardFileExists) {
    root.write("GeneratedCards/123456.txt", "printed before\r\n");
    root.write("GeneratedCards/CardNumbersAlreadyGenerated.txt", "234567\r\n");
    generator.LoadGeneratedCardNumbers();
    generator.refreshFileCount();
    // Only the third number is free: 123456 has a card file though it is not registered, and
    // 234567 is registered.
    random.script(test::numbersAfterDraw({valueFor(123456), valueFor(234567), valueFor(345678)}));
    ASSERT_EQ(generator.startPage(1), CardGenerator::PageRefusal::None);
    EXPECT_EQ(generator.pageNumbers(), std::vector<std::string>{"345678"});
    // The older card file is left as it was.
    EXPECT_EQ(root.read("GeneratedCards/123456.txt"), "printed before\r\n");
}

TEST_F(CardPages, AFullRegisterRefusesThePageAndChangesNothing) {
    // The registry starts empty here, so this adds numbers from 100000 up until only two places
    // are left.
    for (int n = 100000; generator.registry().room() > 2; ++n) generator.registry().add(std::to_string(n));
    generator.SaveGeneratedCardNumbers();
    generator.refreshFileCount();
    const auto files = root.snapshot();
    const auto cards = generator.cards();
    // Three cards do not fit in two places, so the page is refused whole: nothing is written,
    // redrawn or registered.
    EXPECT_EQ(generator.makePage(3), CardGenerator::PageRefusal::RegisterFull);
    EXPECT_EQ(root.snapshot(), files);
    EXPECT_EQ(generator.cards(), cards);
    EXPECT_EQ(generator.registry().room(), 2);
    // What still fits is made.
    ASSERT_EQ(generator.makePage(2), CardGenerator::PageRefusal::None);
    EXPECT_EQ(generator.registry().room(), 0);
    EXPECT_EQ(generator.makePage(1), CardGenerator::PageRefusal::RegisterFull);
}

TEST_F(CardPages, AFailedCardFileStopsThePageAndTakesBackTheUnstoredNumbers) {
    generator.refreshFileCount();
    ASSERT_EQ(generator.startPage(6), CardGenerator::PageRefusal::None);
    const auto numbers = generator.pageNumbers();
    // A folder standing where card 3's file goes makes that file fail.
    fs::create_directory(generator.cardsFolder() / (numbers[2] + ".txt"));
    const auto recording = generator.recordPage();
    ASSERT_TRUE(recording.failure);
    // Cards 1 and 2 were written before the failure. Numbers 3 to 6 are dropped from the page and
    // from the registry.
    EXPECT_EQ(recording.written, 2);
    EXPECT_EQ(generator.pageNumbers(), std::vector<std::string>(numbers.begin(), numbers.begin() + 2));
    EXPECT_EQ(generator.registry().entries(), generator.pageNumbers());
    // The register on disk lists only the two stored numbers, in order.
    EXPECT_EQ(registerText(), numbers[0] + "\r\n" + numbers[1] + "\r\n");
    EXPECT_EQ(root.read("GeneratedCards/" + numbers[1] + ".txt"), cardText(generator.cards()[1]));
    for (int k = 3; k < 6; ++k) EXPECT_FALSE(root.exists("GeneratedCards/" + numbers[k] + ".txt"));
}

TEST_F(CardPages, AMissingFolderStoresNothingAndIssuesNothing) {
    generator.refreshFileCount();
    ASSERT_EQ(generator.startPage(4), CardGenerator::PageRefusal::None);
    // The folder is removed after the numbers were issued but before any file is written.
    fs::remove_all(generator.cardsFolder());
    const auto recording = generator.recordPage();
    ASSERT_TRUE(recording.failure);
    EXPECT_EQ(recording.written, 0);
    EXPECT_FALSE(recording.registerSaved);
    // All four issued numbers are taken back.
    EXPECT_EQ(generator.registry().size(), 0);
    EXPECT_TRUE(generator.pageNumbers().empty());
}

// Files of every kind count, the register among them.
TEST_F(CardPages, TheLimitIsTestedBeforeEveryPage) {
    // 29999 filler files stay under the limit. A page of six cards plus the register brings the
    // folder to 29999 + 6 + 1 = 30006 files.
    fill(29999);
    generator.refreshFileCount();
    EXPECT_FALSE(generator.limitReached());
    ASSERT_EQ(generator.makePage(6), CardGenerator::PageRefusal::None);
    EXPECT_EQ(generator.fileCount(), 30006);
    const std::string registered = registerText();
    // The next page is refused, with neither the folder nor the register touched.
    EXPECT_EQ(generator.makePage(1), CardGenerator::PageRefusal::LimitReached);
    EXPECT_EQ(filesIn(generator.cardsFolder()), 30006);
    EXPECT_EQ(registerText(), registered);

    // Exactly 30000 files refuse a page too.
    for (const std::string& n : generator.pageNumbers()) fs::remove(generator.cardsFolder() / (n + ".txt"));
    // Removing the six cards and the register leaves 29999 files; one more file brings the folder
    // to exactly 30000.
    fs::remove(generator.registerFile());
    fill(1, ".doc");
    // A new generator on the same folder, so its count comes only from the disk.
    CardGenerator reopened(folder, random);
    reopened.refreshFileCount();
    EXPECT_EQ(reopened.fileCount(), 30000);
    // 30000 files already counts as the limit.
    EXPECT_EQ(reopened.makePage(6), CardGenerator::PageRefusal::LimitReached);
}

// A file being written, or left half-way by a stopped program, is no stored card.
TEST_F(CardPages, TemporaryFilesAreNotCounted) {
    fill(3);
    // Neither temporary counts, the dead writer's nor one named with this process's id, so only
    // the 3 fillers remain.
    root.write(std::string("GeneratedCards/851867.txt") + kDeadWritersTemporary, "half a ca");
    root.write("GeneratedCards/CardNumbersAlreadyGenerated.txt.tmp" + std::to_string(::getpid()) + "-0", "");
    generator.refreshFileCount();
    EXPECT_EQ(generator.fileCount(), 3);
}

// A card is stored when the register holds its number and its file holds exactly the
// numbers the card shows.
TEST_F(CardPages, OnlyACardWhoseFileHoldsItsNumbersIsStored) {
    generator.refreshFileCount();
    ASSERT_EQ(generator.makePage(2), CardGenerator::PageRefusal::None);
    const auto numbers = generator.pageNumbers();
    const auto& cards = generator.cards();
    GeneratedCard changed = cards[0];
    // Setting the first cell to "1" or "2", whichever it is not, makes the cells differ from the
    // stored file.
    changed[0] = changed[0] == "1" ? "2" : "1";
    // A valid six-digit number whose file exists but which the register lacks.
    root.write("GeneratedCards/555555.txt", cardText(cards[0]));
    // Card 2 stays registered but loses its file.
    fs::remove(generator.cardsFolder() / (numbers[1] + ".txt"));
    using Stored = CardGenerator::StoredCard;
    const struct {
        std::string number;
        const GeneratedCard& cells;
        Stored expected;
    } cases[] = {
        {numbers[0], cards[0], Stored::Stored},
        {"", cards[0], Stored::NoNumber},
        {"Label1", cards[0], Stored::NoNumber},
        {"CardNumbersAlreadyGenerated", cards[0], Stored::NoNumber},
        {"555555", cards[0], Stored::NotInRegister},
        {numbers[1], cards[1], Stored::NoFile},
        {numbers[0], changed, Stored::OtherNumbers},
        {numbers[0], cards[1], Stored::OtherNumbers},
    };
    // Empty text, a label or the register's own name give NoNumber. Card 2's cells under card 1's
    // number give OtherNumbers.
    for (const auto& c : cases)
        EXPECT_EQ(generator.checkStored(c.number, c.cells), c.expected) << "'" << c.number << "'";
}

TEST_F(CardPages, DeleteAllRemovesCardFilesAndEmptiesTheRegister) {
    generator.refreshFileCount();
    ASSERT_EQ(generator.makePage(3), CardGenerator::PageRefusal::None);
    root.write("GeneratedCards/notes.doc", "kept");
    // The upper-case extension is matched too: the snapshot below shows this file deleted.
    root.write("GeneratedCards/OLD.TXT", "a text file all the same");
    // Left by a program stopped while it wrote a card.
    root.write(std::string("GeneratedCards/851867.txt") + kDeadWritersTemporary, "half a ca");
    const auto deletion = generator.DeleteAllGeneratedCards();
    EXPECT_EQ(deletion.failed, 0);
    EXPECT_TRUE(deletion.registerSaved);
    EXPECT_EQ(generator.registry().size(), 0);
    const auto files = root.snapshot();
    // Only the folder, notes.doc and the now empty register remain. The three cards, OLD.TXT and
    // the half-written temporary are gone.
    EXPECT_EQ(files,
              (std::map<std::string, std::string>{
                  {"GeneratedCards/", ""}, {"GeneratedCards/notes.doc", "kept"}, {kRegisterPath, ""}}));
    EXPECT_EQ(registerText(), "");
    // notes.doc and the register.
    EXPECT_EQ(generator.fileCount(), 2);
}

TEST_F(CardPages, DeleteAllKeepsTheNumbersOfCardsItCouldNotDelete) {
    generator.refreshFileCount();
    ASSERT_EQ(generator.makePage(4), CardGenerator::PageRefusal::None);
    const auto numbers = generator.pageNumbers();
    const fs::path stuck = generator.cardsFolder() / (numbers[1] + ".txt");
    // The injected remover fails with permission denied for card 2's file and removes every other
    // file for real.
    generator.setRemover([&](const fs::path& file, std::error_code& ec) {
        if (file == stuck) {
            ec = std::make_error_code(std::errc::permission_denied);
            return false;
        }
        return fs::remove(file, ec);
    });
    const auto deletion = generator.DeleteAllGeneratedCards();
    EXPECT_EQ(deletion.failed, 1);
    ASSERT_TRUE(deletion.firstFailure);
    // The error code's value reaches the failure as the system number, here EACCES.
    EXPECT_EQ(deletion.firstFailure->number, EACCES);
    // Only the undeleted card's number stays registered and saved.
    EXPECT_EQ(generator.registry().entries(), std::vector<std::string>{numbers[1]});
    EXPECT_EQ(registerText(), numbers[1] + "\r\n");
    // The stuck card file and the register.
    EXPECT_EQ(generator.fileCount(), 2);
    // The kept number is never issued again.
    random.script(test::numbersAfterDraw({valueFor(std::stoi(numbers[1])), valueFor(777777)}));
    ASSERT_EQ(generator.startPage(1), CardGenerator::PageRefusal::None);
    EXPECT_EQ(generator.pageNumbers(), std::vector<std::string>{"777777"});
}

// Whether a new page's cards could be written in the card folder: tried for real, with
// nothing left behind, and a missing folder is never made by asking.
TEST(CardFolder, TellsWhetherANewPagesCardsCanBeWritten) {
    using State = CardGenerator::FolderState;
    // Each row prepares a fresh temporary root, may make a folder read-only, and expects
    // folderState to report without changing anything.
    const auto makeFolder = [](const fs::path& root) { fs::create_directory(root / "GeneratedCards"); };
    const struct {
        const char* name;
        std::function<void(const fs::path& root)> prepare;
        const char* readOnly;  // the folder then made read-only, below the program folder
        State expected;
    } cases[] = {
        {"writable folder", makeFolder, nullptr, State::Writable},
        {"folder replaced by a file",
         [](const fs::path& root) { std::ofstream(root / "GeneratedCards") << "a file"; }, nullptr,
         State::NotWritable},
        {"missing folder that can be made", [](const fs::path&) {}, nullptr, State::Missing},
        {"read-only folder", makeFolder, "GeneratedCards", State::NotWritable},
        {"missing folder in a read-only program folder", [](const fs::path&) {}, "", State::NotWritable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder root;
        c.prepare(root.path());
        std::optional<test::ReadOnlyFolder> readOnly;
        if (c.readOnly) {
            // An empty path makes the program folder itself read-only.
            readOnly.emplace(root.path() / c.readOnly);
            // A row the read-only helper reports it cannot set up is skipped.
            if (readOnly->skipsRow(c.name)) continue;
        }
        // Comparing snapshots taken before and after shows the probe leaves no file behind and
        // does not create a missing folder.
        const auto before = root.snapshot();
        test::ScriptedRandom random;
        const ProgramFolder folder(root.path());
        // The probe is made through a const generator.
        const CardGenerator generator(folder, random);
        EXPECT_EQ(generator.folderState(), c.expected);
        EXPECT_EQ(root.snapshot(), before);
    }
}

}  // namespace
}  // namespace vuvudi
