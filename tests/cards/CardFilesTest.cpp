/*
 * Checks the writer of one card file. The path is the card number plus ".txt" in the given folder,
 * and the 25 cells go out in order, one per CRLF-terminated line, with no temporary file left. A
 * failed write returns the system's error number and text and creates nothing.
 */
#include <gtest/gtest.h>

#include "cards/CardFiles.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

TEST(CardFiles, WritesTheTwentyFiveCellsColumnByColumnWithCrLf) {
    test::TempFolder dir;
    GeneratedCard card;
    // Cells are in file order, five per column, with "Free" as the thirteenth.
    const char* cells[25] = {"7",  "1",  "15", "3",  "9",  "16", "30", "22", "18", "27", "45", "31", "Free",
                             "40", "33", "60", "46", "50", "51", "58", "61", "75", "70", "64", "68"};
    for (int i = 0; i < 25; ++i) card[i] = cells[i];
    const auto file = cardFilePath(dir.path(), "482913");
    ASSERT_EQ(file, dir.path() / "482913.txt");
    ASSERT_FALSE(writeCardFile(*file, card));
    EXPECT_EQ(dir.read("482913.txt"),
              "7\r\n1\r\n15\r\n3\r\n9\r\n16\r\n30\r\n22\r\n18\r\n27\r\n45\r\n31\r\nFree\r\n40\r\n33\r\n"
              "60\r\n46\r\n50\r\n51\r\n58\r\n61\r\n75\r\n70\r\n64\r\n68\r\n");
    EXPECT_EQ(dir.snapshot().size(), 1u) << "no temporary file is left behind";
}

TEST(CardFiles, ReportsTheSystemsReasonWhenTheFolderIsMissing) {
    test::TempFolder dir;
    GeneratedCard card;
    card.fill("1");
    const auto failure = writeCardFile(dir.path() / "gone" / "123456.txt", card);
    ASSERT_TRUE(failure);
    // The failure carries a nonzero system error number and a description.
    EXPECT_NE(failure->number, 0);
    EXPECT_FALSE(failure->description.empty());
    EXPECT_TRUE(dir.snapshot().empty());
}

}  // namespace
}  // namespace vuvudi
