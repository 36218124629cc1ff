// The 32-bit BMP layout on any bytes: a layout is given only when every stored row lies
// inside the file, and a picture written by the program's own writer is read back with
// its size, its row order and its pixels.

#include <cstring>
#include <vector>

#include "FuzzCheck.h"
#include "platform/Bitmap32.h"

using namespace vuvudi;

namespace {

void checkInside(std::span<const uint8_t> file) {
    const auto layout = bitmap32Layout(file);
    if (!layout) return;
    FUZZ_CHECK(layout->width > 0 && layout->height > 0, "a layout without pixels");
    FUZZ_CHECK(layout->width <= kBitmap32MaxSide && layout->height <= kBitmap32MaxSide, "a picture too large");
    FUZZ_CHECK(layout->stride == static_cast<size_t>(layout->width) * 4, "a row is not four bytes a pixel");
    for (int y : {0, layout->height - 1}) {
        const size_t row = layout->rowOffset(y);
        FUZZ_CHECK(row >= 54 && row <= file.size() && layout->stride <= file.size() - row,
                   "a row outside the file or over its headers");
    }
}

// The input's first bytes choose a small picture; the rest are its pixels.
void checkRoundTrip(std::span<const uint8_t> input) {
    if (input.size() < 3) return;
    const int width = input[0] % 9 + 1, height = input[1] % 9 + 1;
    const bool alpha = input[2] & 1;
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    std::memcpy(pixels.data(), input.data() + 3, std::min(pixels.size() * 4, input.size() - 3));
    const auto file = bitmap32File(width, height, pixels, alpha);
    const auto layout = bitmap32Layout(file);
    FUZZ_CHECK(layout && layout->width == width && layout->height == height && layout->alpha == alpha,
               "a written picture is not read back with its size");
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t stored;
            std::memcpy(&stored, file.data() + layout->rowOffset(y) + 4 * static_cast<size_t>(x), 4);
            const uint32_t given = pixels[static_cast<size_t>(y * width + x)];
            FUZZ_CHECK(stored == (alpha ? given : given | 0xFF000000u), "a pixel changed on its way");
        }
    // Every shorter file is refused: the last row is cut.
    FUZZ_CHECK(!bitmap32Layout(std::span(file).first(file.size() - 1)), "a truncated picture taken");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    checkInside(input);
    checkRoundTrip(input);
    return 0;
}
