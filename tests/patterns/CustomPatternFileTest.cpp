/*
 * Tests CustomPatternFile::read against files written to a temporary program folder. It covers how
 * lines become 25 cell words, how unknown words read, when a letter counts as grey, which names
 * are missing or refused, and that names match their file whatever the case. The fixture writes
 * the content to CustomGames/P.txt and reads the pattern "P".
 */
#include <gtest/gtest.h>

#include "patterns/CustomPatternFile.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

// Joins the words with CR LF; with finalLineEnd false the last word has none, so {"a", "b"} gives
// "a\r\nb".
std::string lines(const std::vector<std::string>& words, bool finalLineEnd = true) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        out += words[i];
        if (finalLineEnd || i + 1 < words.size()) out += "\r\n";
    }
    return out;
}

std::vector<std::string> repeat(const std::string& word, int n) {
    return std::vector<std::string>(n, word);
}

class CustomPatternFileTest : public ::testing::Test {
protected:
    // Every call overwrites the same P.txt, so each case reads only its own content.
    CustomPatternFile::Result read(const std::string& content) {
        temp.write("CustomGames/P.txt", content);
        return CustomPatternFile::read(folder, "P");
    }
    test::TempFolder temp;
    ProgramFolder folder{temp.path()};
};

TEST_F(CustomPatternFileTest, ReadsEveryCellAndKeepsALastLineWithoutItsLineEnd) {
    struct Case {
        const char* what;
        std::string content;
        int redCells;
        std::string word24;
    };
    // A short file leaves the missing cells blue, lines past the 25th are ignored, and a blank
    // line adds no red cell.
    const Case cases[] = {
        {"25 lines, each with CR LF", lines(repeat("red", 25)), 25, "red"},
        {"last line without CR LF", lines(repeat("red", 25), false), 25, "red"},
        {"short file", lines(repeat("red", 10)), 10, "blue"},
        {"empty file", "", 0, "blue"},
        {"more than 25 lines", lines(repeat("red", 30)), 25, "red"},
        {"blank lines inside", lines({"red", "", "red"}), 2, "blue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = read(c.content);
        ASSERT_EQ(result.status, CustomPatternFile::Status::Read);
        EXPECT_EQ(result.pattern.redCells().count(), c.redCells);
        EXPECT_EQ(result.pattern.words[24], c.word24);
        EXPECT_EQ(result.pattern.name, "P");
    }
}

TEST_F(CustomPatternFileTest, AnUnknownWordIsBlue) {
    // Only the exact lower-case words count; a change of case or a space before or after makes the
    // word unknown.
    const auto result = read(lines({"red", "Red", "RED", "green", "grey ", " red", "grey", "blue"}));
    const std::vector<std::string> expected = {"red", "blue", "blue", "blue", "blue", "blue", "grey", "blue"};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(result.pattern.words[i], expected[i]) << i;
}

TEST_F(CustomPatternFileTest, ALetterIsNotCalledOnlyWhenAllFiveOfItsCellsAreGrey) {
    auto words = repeat("blue", 25);
    for (int row = 0; row < 5; ++row) words[cellIndex(0, row)] = "grey";  // B
    // O has only four grey cells, so B is the only letter reported.
    for (int row = 0; row < 4; ++row) words[cellIndex(4, row)] = "grey";  // O, one cell short
    EXPECT_EQ(read(lines(words)).pattern.greyLetters().letters(), "B");
}

TEST_F(CustomPatternFileTest, AMissingFileOrARefusedNameIsReported) {
    const auto missing = CustomPatternFile::read(folder, "Nowhere");
    EXPECT_EQ(missing.status, CustomPatternFile::Status::Missing);
    EXPECT_NE(missing.message.find("Nowhere"), std::string::npos);
    EXPECT_EQ(missing.pattern.redCells().count(), 0);  // no stale cells

    // The list file exists on disk, yet its name is still refused in any case.
    temp.write("CustomGames/GameList.txt", "P\r\n");
    for (const char* name : {"", "..", "../P", "sub\\P", "NUL", "GameList", "GAMELIST"}) {
        SCOPED_TRACE(name);
        const auto refused = CustomPatternFile::read(folder, name);
        EXPECT_EQ(refused.status, CustomPatternFile::Status::Refused);
        EXPECT_FALSE(refused.message.empty());
        // path gives nothing for a refused name, so no file under it can be opened.
        EXPECT_FALSE(CustomPatternFile::path(folder, name));
    }
}

TEST_F(CustomPatternFileTest, NamesMatchTheFileWithoutRegardToCase) {
    // Both the folder and the file are written in a different case from the name and the usual
    // spelling, and are still found.
    temp.write("customgames/hearts.TXT", lines(repeat("red", 25)));
    EXPECT_EQ(CustomPatternFile::read(folder, "Hearts").status, CustomPatternFile::Status::Read);
}

}  // namespace
}  // namespace vuvudi
