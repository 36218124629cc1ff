/*
 * Tests CardNumberRegistry on its own. It covers drawing six-digit numbers until one is neither
 * registered nor rejected by a caller's test, the cap of 32767 entries, and the 0 result when no
 * number can be had. It also covers reading and saving the register file, and taking numbers back
 * with the lookup set kept in step.
 */
#include <gtest/gtest.h>

#include "cards/CardNumberRegistry.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

// r gives the number Int(r * 900000 + 100000).
double valueFor(int number) {
    return (number - 100000 + 0.5) / 900000.0;
}

TEST(CardNumberRegistry, DrawsAgainUntilTheNumberIsNew) {
    CardNumberRegistry registry;
    // The second call draws 123456 again, rejects it as already held, and then draws 100000.
    test::ScriptedRandom random({valueFor(123456), valueFor(123456), valueFor(100000), valueFor(999999)});
    EXPECT_EQ(registry.NextUniqueCardNumber(random), 123456);
    EXPECT_EQ(registry.NextUniqueCardNumber(random), 100000);
    EXPECT_EQ(registry.NextUniqueCardNumber(random), 999999);
    EXPECT_EQ(registry.entries(), (std::vector<std::string>{"123456", "100000", "999999"}));
}

TEST(CardNumberRegistry, SkipsNumbersThatAreTakenElsewhere) {
    CardNumberRegistry registry;
    test::ScriptedRandom random({valueFor(222222), valueFor(333333)});
    // The caller's test rejects 222222 even though the registry is empty; only the accepted 333333
    // is added.
    const auto taken = [](const std::string& n) { return n == "222222"; };
    EXPECT_EQ(registry.NextUniqueCardNumber(random, taken), 333333);
    EXPECT_EQ(registry.size(), 1);
}

TEST(CardNumberRegistry, HoldsAtMost32767NumbersAndThenRefuses) {
    CardNumberRegistry registry;
    // Adds 32766 numbers from 100000 up; the drawn 900000 then makes 32767.
    for (int n = 100000; registry.size() < 32766; ++n) ASSERT_TRUE(registry.add(std::to_string(n)));
    test::ScriptedRandom random({valueFor(900000)});
    EXPECT_EQ(registry.NextUniqueCardNumber(random), 900000);
    EXPECT_EQ(registry.size(), 32767);
    // 0 stands for no number, and nothing is added.
    EXPECT_EQ(registry.NextUniqueCardNumber(random), 0);
    EXPECT_FALSE(registry.add("900001"));
    EXPECT_EQ(registry.size(), 32767);
}

TEST(CardNumberRegistry, GivesUpRatherThanDrawingForeverFromABrokenGenerator) {
    CardNumberRegistry registry;
    test::ScriptedRandom random({valueFor(555555)});
    EXPECT_EQ(registry.NextUniqueCardNumber(random), 555555);
    // The script holds one value, so the second call ends with 0 rather than drawing on, and adds
    // nothing.
    EXPECT_EQ(registry.NextUniqueCardNumber(random), 0);
    EXPECT_EQ(registry.size(), 1);
}

TEST(CardNumberRegistry, ReadsOnlySixDigitNumbersFromItsFile) {
    test::TempFolder dir;
    // Numbers read back become file names: anything else is left out.
    dir.write("reg.txt",
              "123456\r\n\r\n12345\r\n1234567\r\n012345\r\n12a456\r\n..\\..\\boot\r\n"
              "234567,345678\r\n 456789 \r\n123456\r\n\"567890\"\r\n-12345\r\n");
    CardNumberRegistry registry;
    EXPECT_EQ(registry.LoadGeneratedCardNumbers(dir.path() / "reg.txt"),
              CardNumberRegistry::LoadResult::Read);
    // Kept: 123456 once, both halves of the comma pair, and the spaced and quoted numbers. Left
    // out: the blank line, five and seven digits, a leading zero, a letter, a path, a sign and the
    // repeat of 123456.
    EXPECT_EQ(registry.entries(),
              (std::vector<std::string>{"123456", "234567", "345678", "456789", "567890"}));
    EXPECT_TRUE(registry.contains("345678"));
    // The empty string is never a member.
    EXPECT_FALSE(registry.contains(""));
}

TEST(CardNumberRegistry, MissingAndEmptyFilesGiveAnEmptyRegister) {
    test::TempFolder dir;
    dir.write("empty.txt", "");
    CardNumberRegistry registry;
    EXPECT_EQ(registry.LoadGeneratedCardNumbers(dir.path() / "none.txt"),
              CardNumberRegistry::LoadResult::Missing);
    // An empty file reads as Read with no numbers, while a missing file is reported apart as
    // Missing.
    EXPECT_EQ(registry.LoadGeneratedCardNumbers(dir.path() / "empty.txt"),
              CardNumberRegistry::LoadResult::Read);
    EXPECT_EQ(registry.size(), 0);
}

TEST(CardNumberRegistry, SavesOneNumberALineInOrderOfIssue) {
    test::TempFolder dir;
    CardNumberRegistry registry;
    for (const char* n : {"654321", "100000", "999999"}) registry.add(n);
    ASSERT_TRUE(registry.SaveGeneratedCardNumbers(dir.path() / "reg.txt"));
    // Issue order is kept and each number ends in CRLF; loading the file gives the same list back.
    EXPECT_EQ(dir.read("reg.txt"), "654321\r\n100000\r\n999999\r\n");
    CardNumberRegistry again;
    again.LoadGeneratedCardNumbers(dir.path() / "reg.txt");
    EXPECT_EQ(again.entries(), registry.entries());

    registry.clear();
    // A cleared registry saves as empty text.
    ASSERT_TRUE(registry.SaveGeneratedCardNumbers(dir.path() / "reg.txt"));
    EXPECT_EQ(dir.read("reg.txt"), "");
}

TEST(CardNumberRegistry, TakesBackAndFiltersNumbersKeepingTheSetInStep) {
    CardNumberRegistry registry;
    for (const char* n : {"111111", "222222", "333333", "444444"}) registry.add(n);
    // Drops the last-added number, 444444.
    registry.dropLast(1);
    EXPECT_FALSE(registry.contains("444444"));
    registry.keepIf([](const std::string& n) { return n != "222222"; });
    EXPECT_EQ(registry.entries(), (std::vector<std::string>{"111111", "333333"}));
    EXPECT_FALSE(registry.contains("222222"));
    // Adding 222222 again succeeds, so the filter removed it from the lookup set too.
    EXPECT_TRUE(registry.add("222222"));
}

}  // namespace
}  // namespace vuvudi
