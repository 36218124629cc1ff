/*
 * Tests bitmap32Layout, the reader for 32-bit BMP files. It accepts a file whose pixel rows can be
 * copied directly and reports the width, the height, whether the file has alpha, whether the rows
 * run top down, and where each row begins. It is checked against files made by bitmap32File,
 * against a plain bottom-up file built from them, and against many spoiled versions that it must
 * refuse.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bitmap32.h"

namespace vuvudi {
namespace {

// Two rows of three pixels, top row first, with alpha bytes 0x80, 0xFF, 0x00, 0xFF, 0x7F and 0x01,
// so any mixing of alpha shows.
std::vector<std::uint8_t> twoByThree(bool alpha) {
    const std::vector<std::uint32_t> pixels = {0x80102030, 0xFF405060, 0x00000000,
                                               0xFFFFFFFF, 0x7F7F7F7F, 0x01000000};
    return bitmap32File(3, 2, pixels, alpha);
}

// Stores v little-endian, as the fields of a BMP header are stored.
void put32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t pixelAt(const std::vector<std::uint8_t>& file, const Bitmap32Layout& layout, int x, int y) {
    std::uint32_t v;
    // memcpy reads four bytes from any offset without a misaligned load.
    std::memcpy(&v, file.data() + layout.rowOffset(y) + 4 * static_cast<std::size_t>(x), 4);
    return v;
}

TEST(Bitmap32, WrittenPicturesAreReadBackPixelForPixel) {
    for (bool alpha : {false, true}) {
        const auto file = twoByThree(alpha);
        const auto layout = bitmap32Layout(file);
        ASSERT_TRUE(layout) << alpha;
        EXPECT_EQ(layout->width, 3);
        EXPECT_EQ(layout->height, 2);
        EXPECT_EQ(layout->alpha, alpha);
        // Without alpha, the writer stores 0xFF in the top byte, so 0x80102030 is read back as
        // 0xFF102030.
        EXPECT_EQ(pixelAt(file, *layout, 0, 0), alpha ? 0x80102030u : 0xFF102030u);
        EXPECT_EQ(pixelAt(file, *layout, 2, 1), alpha ? 0x01000000u : 0xFF000000u);
    }
}

// A plain file from another program stores its bottom row first.
TEST(Bitmap32, PlainBottomUpFileGivesItsTopRowFirst) {
    auto file = twoByThree(false);
    // Make it an info-header file of bottom-up rows: the same pixels, rows swapped.
    std::vector<std::uint8_t> plain(file.begin(), file.begin() + 54);
    // The pixels now start at byte 54 (14 + 40), the header is a 40-byte info header, the height
    // is a positive 2, which BMP takes as bottom-up, and the compression is 0, meaning none.
    put32(plain, 10, 54);
    put32(plain, 14, 40);
    put32(plain, 22, 2);
    put32(plain, 30, 0);
    const auto top = bitmap32Layout(file);
    // Each row is 12 bytes, three pixels of four bytes. The bottom row (y = 1) is stored first.
    plain.insert(plain.end(), file.begin() + static_cast<long>(top->rowOffset(1)),
                 file.begin() + static_cast<long>(top->rowOffset(1) + 12));
    plain.insert(plain.end(), file.begin() + static_cast<long>(top->rowOffset(0)),
                 file.begin() + static_cast<long>(top->rowOffset(0) + 12));
    const auto layout = bitmap32Layout(plain);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->topDown);
    EXPECT_FALSE(layout->alpha);
    // Row 0 is the top row even though it is stored last, so rowOffset must count from the end for
    // bottom-up files.
    EXPECT_EQ(pixelAt(plain, *layout, 0, 0), 0xFF102030u);
    EXPECT_EQ(pixelAt(plain, *layout, 0, 1), 0xFFFFFFFFu);
}

// Every other kind of file is left to the slow reader.
TEST(Bitmap32, RefusesFilesItCannotCopy) {
    const std::vector<std::pair<std::string, std::function<void(std::vector<std::uint8_t>&)>>> cases = {
        {"not a BMP", [](auto& f) { f[0] = 'P'; }},
        {"24 bits a pixel", [](auto& f) { f[28] = 24; }},
        {"run-length compressed", [](auto& f) { put32(f, 30, 1); }},
        {"colours in another order", [](auto& f) { put32(f, 54, 0x000000FF); }},
        {"an alpha mask of another byte", [](auto& f) { put32(f, 66, 0x00FF0000); }},
        {"no width", [](auto& f) { put32(f, 18, 0); }},
        {"no height", [](auto& f) { put32(f, 22, 0); }},
        {"wider than any picture", [](auto& f) { put32(f, 18, 1u << 20); }},
        {"pixels inside the headers", [](auto& f) { put32(f, 10, 20); }},
        {"pixels past the end", [](auto& f) { put32(f, 10, 1u << 30); }},
        {"a header larger than the file", [](auto& f) { put32(f, 14, 1u << 30); }},
        {"the last byte cut off", [](auto& f) { f.pop_back(); }},
        {"only the headers", [](auto& f) { f.resize(122); }},
        {"empty", [](auto& f) { f.clear(); }},
    };
    // The unspoiled file must pass, so each refusal below comes from its one change alone.
    ASSERT_TRUE(bitmap32Layout(twoByThree(true)));
    for (const auto& [why, spoil] : cases) {
        auto file = twoByThree(true);
        spoil(file);
        EXPECT_FALSE(bitmap32Layout(file)) << why;
    }
}

}  // namespace
}  // namespace vuvudi
