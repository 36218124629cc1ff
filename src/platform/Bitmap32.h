#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vuvudi {

// Uncompressed 32-bit BMP files: the program folder writer saves its pictures this way,
// so reading one is copying its rows, with no decoding. Any other kind of file is not
// understood here; the caller decodes it the slow way instead.
struct Bitmap32Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;  // rows stored top row first (a negative height in the file)
    bool alpha = false;    // the fourth byte of a pixel is its alpha, premultiplied
    std::size_t pixels = 0;  // offset of the first stored row
    std::size_t stride = 0;  // bytes from one stored row to the next (width * 4)

    // Offset of picture row `y` (0 is the top).
    std::size_t rowOffset(int y) const {
        return pixels + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
    }
};

// The largest side accepted; larger pictures are left to the slow reader.
inline constexpr int kBitmap32MaxSide = 16384;

// The layout of `file` when it is a whole uncompressed 32-bit BMP whose pixels are
// blue, green, red and a fourth byte, in that order; nothing otherwise (another
// format, a truncated file, sizes that do not add up).
std::optional<Bitmap32Layout> bitmap32Layout(std::span<const std::uint8_t> file);

// The same from the first bytes of a file of `fileSize` bytes: nothing when its headers
// do not lie within `head`.
std::optional<Bitmap32Layout> bitmap32Layout(std::span<const std::uint8_t> head, std::size_t fileSize);

// A file of `width` x `height` pixels given top row first, each pixel one 32-bit value
// 0xAARRGGBB; with `alpha`, AA is the pixel's premultiplied alpha, else it is ignored.
std::vector<std::uint8_t> bitmap32File(int width, int height, std::span<const std::uint32_t> pixels,
                                       bool alpha);

}  // namespace vuvudi
