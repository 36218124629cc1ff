/*
 * Tests the text file helpers. ItemReader splits content into items at commas and line ends, and
 * WholeFileReader splits only at line ends, with a chosen rule for the last piece. LineWriter
 * writes CR LF lines, and removeLeftoverWrites clears the temporary files of a writer that was
 * killed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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
    // Unquoted items are trimmed and quotes keep commas inside an item. A trailing comma or a lone
    // line end yields an empty item, while empty content yields none, and an unclosed quote takes
    // the rest of the text.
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
    // lastItem gives the last parsed item, here D of C and D.
    EXPECT_EQ(ItemReader::lastItem(temp.path() / "two.txt"), "D");
    EXPECT_EQ(ItemReader::lastItem(temp.path() / "empty.txt"), std::nullopt);
    EXPECT_EQ(ItemReader::lastItem(temp.path() / "missing.txt"), std::nullopt);
    EXPECT_EQ(ItemReader::read(temp.path()), std::nullopt);  // a folder is no file
}

TEST(WholeFileReader, SplitsAtLineEndsAndTreatsTheLastPieceAsAsked) {
    using L = WholeFileReader::LastPiece;
    // Keep keeps the empty piece after a final line end, Drop drops the last piece even when it
    // holds text, and DropIfEmpty drops it only when it is empty.
    EXPECT_EQ(WholeFileReader::split("a\r\nb\r\n", L::Keep), (Items{"a", "b", ""}));
    EXPECT_EQ(WholeFileReader::split("a\r\nb\r\n", L::Drop), (Items{"a", "b"}));
    EXPECT_EQ(WholeFileReader::split("a\r\nb", L::Drop), (Items{"a"}));
    EXPECT_EQ(WholeFileReader::split("a\r\nb", L::DropIfEmpty), (Items{"a", "b"}));
    EXPECT_EQ(WholeFileReader::split("a\r\nb\r\n", L::DropIfEmpty), (Items{"a", "b"}));
    EXPECT_EQ(WholeFileReader::split("", L::DropIfEmpty), (Items{}));
    // A bare LF also splits, and commas do not.
    EXPECT_EQ(WholeFileReader::split("a,b\nc", L::Keep), (Items{"a,b", "c"}));
}

TEST(LineWriter, WritesCrLfLinesWholeAndReplacesTheOldFile) {
    test::TempFolder temp;
    const auto file = temp.path() / "out.txt";
    temp.write("out.txt", "old content that is longer\r\n");
    // The old content is longer than the new, yet the file must hold only the new lines, each
    // ending in CR LF.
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
    // A folder holding a file stands where the output would go: the write must fail and leave
    // keep.txt as it was.
    temp.write("dir/keep.txt", "x");
    EXPECT_FALSE(LineWriter::write(temp.path() / "dir", {"a"}));  // a folder stands there
    EXPECT_EQ(temp.read("dir/keep.txt"), "x");
}

// LineWriter writes "<file>.tmp<process>-<count>" and renames it; nothing else is one
// of its temporary files.
TEST(LineWriter, KnowsItsOwnTemporaryFilesByName) {
    // A name counts only with a non-empty stem, a lower-case .tmp, digits, one dash, digits, and
    // nothing after.
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {"851867.txt.tmp25974-7", true},
        {"NumberMode.txt.tmp1-0", true},
        {"a.tmp12-345", true},
        {"851867.txt", false},
        {"notes.tmp", false},
        {"a.tmp12", false},
        {"a.tmp-1", false},
        {"a.tmp1-", false},
        {"a.tmp1-2.txt", false},
        {"a.tmpx-1", false},
        {".tmp5-5", false},
        {"a.TMP1-2", false},
        {"a.tmp1-2-3", false},
        {"a.tmp 1-2", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isLineWriterTemporary(c.name), c.temporary) << c.name;
}

// A program killed (kill -9) between writing a file and putting it in place leaves its
// temporary file. Exactly those are removed: not a temporary file whose writer still
// runs, not a file of another name, not one in a folder below.
TEST(LineWriter, TheTemporaryFilesOfAKilledWriterAreRemovedAndNothingElse) {
    test::TempFolder temp;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The child writes a temporary file named with its own process number and kills itself
        // before renaming it.
        std::ofstream(temp.path() / ("851867.txt.tmp" + std::to_string(::getpid()) + "-3")) << "half a ca";
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));
    temp.write("CardNumbersAlreadyGenerated.txt.tmp99999999-0", "half");
    // A temporary name carrying this test's own process number belongs to a running writer and
    // must stay.
    const std::string running = "NumberMode.txt.tmp" + std::to_string(::getpid()) + "-0";
    for (const std::string& name : {running, std::string("123456.txt"), std::string("notes.tmp"),
                                    std::string("a.tmp12"), std::string("a.tmp1-2.txt")})
        temp.write(name, "kept");
    // The same leftover name one folder down stays, since only the folder itself is searched.
    temp.write("below/CardNumbersAlreadyGenerated.txt.tmp99999999-0", "kept");
    const auto kept = temp.snapshot();

    // Two are removed: the killed child's file and the one whose writer number the test expects no
    // running process to hold.
    EXPECT_EQ(removeLeftoverWrites(temp.path()), 1 + 1);
    auto expected = kept;
    expected.erase("851867.txt.tmp" + std::to_string(writer) + "-3");
    expected.erase("CardNumbersAlreadyGenerated.txt.tmp99999999-0");
    EXPECT_EQ(temp.snapshot(), expected);
    // A missing folder removes nothing and reports 0.
    EXPECT_EQ(removeLeftoverWrites(temp.path() / "missing"), 0);
}

}  // namespace
}  // namespace vuvudi
