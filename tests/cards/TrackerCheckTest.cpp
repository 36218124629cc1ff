/*
 * Tests the check of one typed card against a board: readTrackerCard turns the typed text into a
 * card file read from the program folder, and checkCard loads that read into a TrackerCard and
 * judges it against a BoardView (game key, called balls, two previews). The fixture writes two
 * cards and keeps one TrackerCard across all checks in a test, so each test can see what an
 * earlier check left behind. The tests cover that a second check starts afresh, which called
 * numbers get marked, what the frame caption shows, failed loads, which typed texts count as card
 * numbers, short and long files, the preparation of each game, and custom previews.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cards/TrackerCheck.h"
#include "cards/TrackerTestSupport.h"
#include "patterns/PatternCatalogue.h"
#include "support/LogicSupport.h"

namespace fs = std::filesystem;

namespace vuvudi {
namespace {

using test::ballsOf;
using test::shownLines;

// Puts "\r\n" after every item, the last one included, so {"1", "2"} becomes "1\r\n2\r\n".
std::string cardFile(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += item + "\r\n";
    return text;
}

// A program folder with two plain cards: 111111 holds 1..25 by CellIndex and 222222
// holds 26..50, so no number of one is on the other.
struct TrackerCheck : ::testing::Test {
    // Declared before folder so that it is built first, because folder's initializer reads
    // root.path().
    test::TempFolder root;
    ProgramFolder folder{root.path()};
    // Shared by every check in one test, so whatever one check leaves on it is still there for the
    // next.
    TrackerCard card;

    TrackerCheck() {
        // Cell i of 111111 holds 1 + i and the centre holds "Free".
        root.write("GeneratedCards/111111.txt", cardFile(test::plainCardItems()));
        std::vector<std::string> other;
        // Cell i holds 26 + i, so cell 0 is 26 and cell 24 is 50, with the centre "Free".
        for (int i = 0; i < 25; ++i) other.push_back(i == 12 ? "Free" : std::to_string(26 + i));
        root.write("GeneratedCards/222222.txt", cardFile(other));
        card.Form_Load({}, {});
    }

    // Reads the typed number's file from the fixture folder and judges it on the fixture's card.
    CheckOutcome check(const std::string& typed, const BoardView& board) {
        return checkCard(card, board, readTrackerCard(folder, typed));
    }
};

// The called list comes from ballsOf, which skips cell 12 and labels cell i by its number on the
// plain card, so cell 20 becomes "I21". Both previews get the same cells.
BoardView game(const std::string& key, CellSet called, CellSet preview = {}) {
    BoardView board;
    board.gameKey = key;
    board.calledList = ballsOf(called);
    board.redSquare = preview;
    board.redSquare2 = preview;
    return board;
}

// A second check judges its own card only: whatever the first left (marks, greys,
// overlays, banners), the second ends as it would on a fresh window.
TEST_F(TrackerCheck, ASecondCheckNeverInheritsTheFirst) {
    // A custom game, the game without a test, and then every catalogue game, each using its own
    // board cells as the preview.
    std::vector<std::pair<std::string, CellSet>> games = {{"CUSTOM", CellSet::parse("0, 6, 12, 13")},
                                                          {"None", {}}};
    for (const BuiltInPattern& row : PatternCatalogue::all()) games.emplace_back(row.gameKey, row.boardCells);
    for (const auto& [key, preview] : games) {
        SCOPED_TRACE(key);
        // Every cell is called, so 111111 wins in every game except "None".
        const BoardView board = game(key, CellSet::all(), preview);
        ASSERT_TRUE(check("111111", board).loaded);
        EXPECT_EQ(card.Winner, key != "None");
        // Not one of 222222's numbers is in the called list, so it loses; a fresh card judged the
        // same way is the reference it must match.
        ASSERT_TRUE(check("222222", board).loaded);
        TrackerCard fresh;
        fresh.Form_Load({}, {});
        checkCard(fresh, board, readTrackerCard(folder, "222222"));
        EXPECT_EQ(card.colours, fresh.colours);
        EXPECT_EQ(card.lines, fresh.lines);
        EXPECT_EQ(card.Winner, fresh.Winner);
        EXPECT_EQ(card.NotAGoodZavar, fresh.NotAGoodZavar);
        EXPECT_FALSE(card.Winner);
        // The losing check shows the banner in every game that has a test.
        EXPECT_EQ(card.NotAGoodZavar, key != "None");
        EXPECT_TRUE(shownLines(card).empty());
    }
}

TEST_F(TrackerCheck, MarksTheCalledNumbersWildOnesIncludedAndNeverTheCentre) {
    BoardView board = game("None", {});
    board.calledList = {"B1", "I20", "O75", "N33", "b2", "3", "Free", "B01"};
    const CheckOutcome outcome = check("111111", board);
    ASSERT_TRUE(outcome.loaded);
    EXPECT_FALSE(outcome.verdict);
    // The letter is stripped only from some labels: "B1" becomes "1", but "b2" and "B01" stay as
    // given. 33 and 75 are not on the card, and "Free" marks no cell.
    EXPECT_EQ(card.CalledNumList,
              (std::vector<std::string>{"1", "20", "75", "33", "b2", "3", "Free", "B01"}));
    // "3" stands in the list as a bare number already, so cell 2 matches it too.
    EXPECT_EQ(card.calledCells(), CellSet::parse("0, 2, 19"));
    EXPECT_FALSE(card.Winner);
    EXPECT_FALSE(card.NotAGoodZavar) << "a game without a test shows no banner";
}

// The older check writes the number on the frame; a card loaded by this check must
// not appear under it.
TEST_F(TrackerCheck, TheFrameNeverNamesAnEarlierCard) {
    // Stands for a caption left by the older check.
    card.CardDemoCaption = "C Number - 222222";
    // 999999 has no file, so nothing loads and the caption stays.
    EXPECT_FALSE(check("999999", game("OneLine", {})).loaded);
    EXPECT_EQ(card.CardDemoCaption, "C Number - 222222") << "the cells still show that card";
    ASSERT_TRUE(check("111111", game("OneLine", {})).loaded);
    // A card loaded by this check clears the number from the caption and puts none in its place.
    EXPECT_EQ(card.CardDemoCaption, "C Number - ");
}

TEST_F(TrackerCheck, NoPatternIsJudgedByTheOneLineTest) {
    // Cells 0-4 are called, which is one full line; the NoPattern game judges it as One Line and
    // so wins.
    const CheckOutcome outcome = check("111111", game("NoPattern", CellSet::parse("0-4")));
    ASSERT_TRUE(outcome.verdict);
    EXPECT_TRUE(outcome.verdict->win);
    EXPECT_TRUE(card.lines[overlay::vertical(0)]);
    EXPECT_EQ(card.colours[5], kAvailableCell) << "the empty pattern starts all available";
}

// After a failed load nothing of the earlier card is judged: no marks, no overlays,
// no banner.
TEST_F(TrackerCheck, ACardThatCannotBeLoadedIsNeitherMarkedNorJudged) {
    // A 70 KiB file of '7's is expected to read as Unreadable.
    root.write("GeneratedCards/333333.txt", std::string(70 * 1024, '7'));
    // A folder named like a card file is treated as a missing card.
    fs::create_directories(root.path() / "GeneratedCards" / "444444.txt");
    struct Case {
        const char* typed;
        CardFileRead::Status status;
        const char* words;
    } cases[] = {
        {"555555", CardFileRead::Status::Missing, "does not exist"},
        {"444444", CardFileRead::Status::Missing, "does not exist"},
        {"333333", CardFileRead::Status::Unreadable, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const BoardView board = game("OneLine", CellSet::all());
        // Each case starts from a winning 111111 check, so there is a previous state that the
        // failed load has to clear.
        ASSERT_TRUE(check("111111", board).loaded);
        ASSERT_TRUE(card.Winner);
        const CardFileRead read = readTrackerCard(folder, c.typed);
        EXPECT_EQ(read.status, c.status);
        const CheckOutcome outcome = checkCard(card, board, read);
        EXPECT_FALSE(outcome.loaded);
        EXPECT_FALSE(outcome.verdict);
        EXPECT_NE(outcome.message.find(c.words), std::string::npos) << outcome.message;
        EXPECT_TRUE(card.NumberList.empty());
        // Only the captions survive; the number list, the marks, the overlays and both banners are
        // all cleared.
        EXPECT_EQ(card.captions[0], "1") << "the cells keep the earlier card's numbers";
        EXPECT_TRUE(card.calledCells().empty());
        EXPECT_TRUE(shownLines(card).empty());
        EXPECT_FALSE(card.Winner);
        EXPECT_FALSE(card.NotAGoodZavar);
    }
}

// Only a card number names a card file. Any other text is a missing card, with the
// text shown as typed, even where a file of that name would be found.
TEST_F(TrackerCheck, OnlyACardNumberNamesACardFile) {
    // Each of these files would match some typed text below, yet none of them may be opened.
    root.write("Secret.txt", cardFile(test::plainCardItems()));
    root.write("GeneratedCards/12345.txt", cardFile(test::plainCardItems()));
    root.write("GeneratedCards/011111.txt", cardFile(test::plainCardItems()));
    root.write("GeneratedCards/CardNumbersAlreadyGenerated.txt", "111111\r\n");
    // 666666 is a well-formed number, but its file is a link to a file outside GeneratedCards.
    fs::create_symlink(root.path() / "Secret.txt", root.path() / "GeneratedCards" / "666666.txt");
    for (const char* typed : {"", "12345", "1111111", "011111", "../Secret", "..\\Secret", "111111.txt",
                              "11111*", "CardNumbersAlreadyGenerated", "111111/../111111",
                              "\xef\xbc\x91"
                              "11111",
                              "666666"}) {
        SCOPED_TRACE(typed);
        const CardFileRead read = readTrackerCard(folder, typed);
        // Every text except 666666 fails as a card number; 666666 passes that test but is reported
        // missing.
        EXPECT_EQ(read.status, std::string(typed) == "666666" ? CardFileRead::Status::Missing
                                                              : CardFileRead::Status::NotACardNumber);
        EXPECT_TRUE(read.items.empty());
        // The message is the same for every text: the typed text goes in unchanged between the
        // folder and ".txt".
        EXPECT_EQ(read.message,
                  "File " + (root.path() / "GeneratedCards").string() + "/" + typed + ".txt does not exist");
    }
    // The real card still reads in full.
    EXPECT_EQ(readTrackerCard(folder, "111111").items, test::plainCardItems());
}

TEST_F(TrackerCheck, ShortAndLongCardFilesShowTheFirstTwentyFiveItems) {
    // A card with three items; in it cell 0 holds 5, so "B5" marks cell 0.
    root.write("GeneratedCards/777777.txt", "5\r\n6\r\n7\r\n");
    std::vector<std::string> thirty = test::plainCardItems();
    for (int i = 0; i < 5; ++i) thirty.push_back("99");
    // The first 25 items are the plain card, followed by five extra "99".
    root.write("GeneratedCards/888888.txt", cardFile(thirty));
    BoardView board = game("None", {});
    board.calledList = {"B5", "O75"};

    ASSERT_TRUE(check("777777", board).loaded);
    EXPECT_EQ(card.captions[0], "5");
    // Cells that have no item show an empty caption, and so does the centre.
    EXPECT_EQ(card.captions[3], "");
    EXPECT_EQ(card.captions[kFreeCell], "");
    EXPECT_EQ(card.calledCells(), CellSet::parse("0"));

    ASSERT_TRUE(check("888888", board).loaded);
    // The number list keeps all 30 items, but the cells show only the first 25.
    EXPECT_EQ(card.NumberList.size(), 30u);
    EXPECT_EQ(card.captions[24], "25");
    EXPECT_EQ(card.captions[kFreeCell], "Free");
}

TEST_F(TrackerCheck, EachGameStartsFromItsOwnPreparation) {
    // Column N, used as the custom preview in every case.
    const CellSet custom = CellSet::parse("2, 7, 12, 17, 22");
    struct Case {
        const char* key;
        CellSet available;
        CellSet outside;
    } cases[] = {
        {"OneLine", CellSet::all(), {}},
        {"None", CellSet::all(), {}},
        {"BigT", CellSet::parse("0-5, 7, 9-15, 17, 19-24"), CellSet::parse("6, 8, 16, 18")},
        {"4Corners", {}, {}},
        {"CUSTOM", custom, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // An earlier check's verdict shown, and all its overlays.
        TrackerCard fresh;
        // Overlays and a verdict are put on first, so the test can show that prepareFor clears
        // them.
        fresh.lines.fill(true);
        fresh.showVerdict(true);
        fresh.prepareFor(c.key, custom);
        EXPECT_TRUE(shownLines(fresh).empty());
        EXPECT_FALSE(fresh.Winner || fresh.NotAGoodZavar);
        for (int i = 0; i < kCells; ++i) {
            if (c.available.contains(i)) {
                EXPECT_EQ(fresh.colours[i], kAvailableCell) << i;
            } else if (c.outside.contains(i)) {
                EXPECT_EQ(fresh.colours[i], (CellColours{cellcolour::kBlack, cellcolour::kOutside})) << i;
            } else if (std::string(c.key) == "4Corners" && (i == 0 || i == 4 || i == 20 || i == 24)) {
                EXPECT_EQ(fresh.colours[i], kAvailableCorner) << i;
            } else {
                EXPECT_EQ(fresh.colours[i], kBlankedCell) << i;
            }
        }
    }
    TrackerCard counted;
    counted.prepareFor("CUSTOM", custom);
    // The count to win for a custom game is the number of preview cells: 5.
    EXPECT_EQ(counted.NumToWinTXT, "5");
}

// A cell counts as called by its back colour alone, whatever its fore colour.
TEST(TrackerCard, ASetIsCompleteWhenEachOfItsCellsHasTheCalledColour) {
    TrackerCard card = test::cardWithCalled(CellSet::parse("0, 6, 12"));
    // The fore colour is blanked, but a called back colour is enough for the cell to count as
    // called.
    card.colours[7] = {cellcolour::kBlanked, cellcolour::kCalled};
    // A back colour one off the called colour does not count.
    card.colours[18].back = cellcolour::kCalled - 1;
    EXPECT_TRUE(card.complete(CellSet::parse("0, 6, 7, 12")));
    // An empty set is complete.
    EXPECT_TRUE(card.complete({}));
    EXPECT_FALSE(card.complete(CellSet::parse("0, 6, 12, 18")));
    EXPECT_FALSE(card.complete(CellSet::parse("1")));
}

// The N4 cell of a custom game follows the previews once more after the test.
TEST_F(TrackerCheck, CustomGameReopensTheFourthNCellShownOnEitherPreview) {
    // Cell 13 (N4) is the only cell called. The previews differ only in that cell, and their union
    // has six cells.
    BoardView board = game("CUSTOM", CellSet::parse("13"));
    board.redSquare = CellSet::parse("2, 7, 12, 17, 22");
    board.redSquare2 = CellSet::parse("2, 7, 12, 13, 17, 22");
    const CheckOutcome outcome = check("111111", board);
    ASSERT_TRUE(outcome.verdict);
    // The four column N cells other than the centre and N4 are not called, so the game is lost.
    EXPECT_FALSE(outcome.verdict->win);
    EXPECT_EQ(card.NumToWinTXT, "6");
    // Cell 13 is on the second preview only, yet it ends called and shown in black.
    EXPECT_TRUE(card.isCalled(13));
    EXPECT_EQ(card.colours[13].fore, cellcolour::kBlack);
    // Cell 0 is on neither preview, so it is blanked.
    EXPECT_EQ(card.colours[0], kBlankedCell);
}

}  // namespace
}  // namespace vuvudi
