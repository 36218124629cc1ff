#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TextFiles.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

using Items = std::vector<std::string>;

TEST(ItemReader, SplitsAtCommasAndLineEndsAndHonoursQuotes) {
    struct Case {
        const char* content;
        Items items;
    };
    const Case cases[] = {
        {"", {}},
        {"C\r\n", {"C"}},
        {"C,D\r\n", {"C", "D"}},
        {"C\r\nD\r\n", {"C", "D"}},
        {"\r\n", {""}},
        {"C\r\n\r\n", {"C", ""}},
        {"First, open the list\r\n", {"First", "open the list"}},
        {"\"First, open the list\"\r\n", {"First, open the list"}},
        {"  padded  \r\n", {"padded"}},
        {"no line end", {"no line end"}},
        {"unix\nline\n", {"unix", "line"}},
        {"a,\r\n", {"a", ""}},
        {"a,", {"a", ""}},
        {"\"unclosed", {"unclosed"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemReader::parse(c.content), c.items) << c.content;
}

TEST(ItemReader, LastItemCountsAndEmptyOrMissingFilesKeepTheBuiltInValue) {
    test::TempFolder temp;
    temp.write("two.txt", "C\r\nD\r\n");
    temp.write("empty.txt", "");
    EXPECT_EQ(ItemReader::lastItem(temp.path() / "two.txt"), "D");
    EXPECT_EQ(ItemReader::lastItem(temp.path() / "empty.txt"), std::nullopt);
    EXPECT_EQ(ItemReader::lastItem(temp.path() / "missing.txt"), std::nullopt);
    EXPECT_EQ(ItemReader::read(temp.path()), std::nullopt);  // a folder is no file
}

TEST(WholeFileReader, SplitsAtLineEndsAndTreatsTheLastPieceAsAsked) {
    using L = WholeFileReader::LastPiece;
    EXPECT_EQ(WholeFileReader::split("a\r\nb\r\n", L::Keep), (Items{"a", "b", ""}));
    EXPECT_EQ(WholeFileReader::split("a\r\nb\r\n", L::Drop), (Items{"a", "b"}));
    EXPECT_EQ(WholeFileReader::split("a\r\nb", L::Drop), (Items{"a"}));
    EXPECT_EQ(WholeFileReader::split("a\r\nb", L::DropIfEmpty), (Items{"a", "b"}));
    EXPECT_EQ(WholeFileReader::split("a\r\nb\r\n", L::DropIfEmpty), (Items{"a", "b"}));
    EXPECT_EQ(WholeFileReader::split("", L::DropIfEmpty), (Items{}));
    EXPECT_EQ(WholeFileReader::split("a,b\nc", L::Keep), (Items{"a,b", "c"}));
}

TEST(LineWriter, WritesCrLfLinesWholeAndReplacesTheOldFile) {
    test::TempFolder temp;
    const auto file = temp.path() / "out.txt";
    temp.write("out.txt", "old content that is longer\r\n");
    ASSERT_TRUE(LineWriter::write(file, {"ON", "OFF"}));
    EXPECT_EQ(temp.read("out.txt"), "ON\r\nOFF\r\n");
    ASSERT_TRUE(LineWriter::write(file, {}));
    EXPECT_EQ(temp.read("out.txt"), "");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(LineWriter, ReportsAFileItCannotWriteAndKeepsTheOldOne) {
    test::TempFolder temp;
    EXPECT_FALSE(LineWriter::write(temp.path() / "no/such/folder/x.txt", {"a"}));
    EXPECT_FALSE(LineWriter::write({}, {"a"}));
    temp.write("dir/keep.txt", "x");
    EXPECT_FALSE(LineWriter::write(temp.path() / "dir", {"a"}));  // a folder stands there
    EXPECT_EQ(temp.read("dir/keep.txt"), "x");
}

}  // namespace
}  // namespace vuvudi
