/*
 * Reads and writes uncompressed 32-bit BMP files. bitmap32Layout checks the headers of a whole
 * file, or of its first bytes, and returns where the rows lie and in which order, so a caller can
 * copy pixels straight out; anything it does not recognise gives nullopt. bitmap32File writes the
 * one kind it reads back: a V4 header with bit-field masks and the top row first.
 */
#include "platform/Bitmap32.h"

#include <cstring>

namespace vuvudi {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;     // BITMAPINFOHEADER
constexpr std::size_t kV4Header = 108;      // BITMAPV4HEADER, which holds the alpha mask
constexpr std::uint32_t kPlain = 0;         // BI_RGB
constexpr std::uint32_t kBitFields = 3;     // BI_BITFIELDS
constexpr std::uint32_t kRed = 0x00FF0000, kGreen = 0x0000FF00, kBlue = 0x000000FF, kAlpha = 0xFF000000;

// Little-endian reads with no bounds check; every call site in this file first makes sure the
// bytes lie within the span.
std::uint32_t u32(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
           static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}
std::uint16_t u16(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

std::optional<Bitmap32Layout> bitmap32Layout(std::span<const std::uint8_t> file) {
    return bitmap32Layout(file, file.size());
}

std::optional<Bitmap32Layout> bitmap32Layout(std::span<const std::uint8_t> file, std::size_t fileSize) {
    // Only bytes inside the file count, so a head longer than fileSize is cut down to it.
    if (file.size() > fileSize) file = file.first(fileSize);
    if (file.size() < kFileHeader + kInfoHeader || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    const std::uint32_t headerSize = u32(file, 14);
    // The info header must lie within the bytes given, which also makes the pixel offset check
    // below meaningful.
    if (headerSize < kInfoHeader || headerSize > file.size() - kFileHeader) return std::nullopt;
    const auto width = static_cast<std::int32_t>(u32(file, 18));
    const auto height = static_cast<std::int32_t>(u32(file, 22));
    if (u16(file, 26) != 1 || u16(file, 28) != 32) return std::nullopt;
    // The 16384 side limit keeps stride * height at most 1 GiB, so the byte count below cannot
    // overflow.
    if (width <= 0 || width > kBitmap32MaxSide || height == 0 || height < -kBitmap32MaxSide ||
        height > kBitmap32MaxSide)
        return std::nullopt;

    Bitmap32Layout layout;
    const std::uint32_t compression = u32(file, 30);
    if (compression == kBitFields) {
        // The masks follow a plain info header, or lie inside a larger one.
        const std::size_t masks = kFileHeader + kInfoHeader;
        // Red, green and blue masks are required; a header of 108 bytes or more also holds a
        // fourth, the alpha mask.
        const std::size_t count = headerSize >= kV4Header ? 4 : 3;
        if (masks + 4 * count > file.size()) return std::nullopt;
        if (u32(file, masks) != kRed || u32(file, masks + 4) != kGreen || u32(file, masks + 8) != kBlue)
            return std::nullopt;
        const std::uint32_t alphaMask = count == 4 ? u32(file, masks + 12) : 0;
        // A zero alpha mask means the fourth byte is not alpha; any mask other than 0 or
        // 0xFF000000 is refused.
        if (alphaMask != 0 && alphaMask != kAlpha) return std::nullopt;
        layout.alpha = alphaMask == kAlpha;
    } else if (compression != kPlain) {
        return std::nullopt;
    }

    layout.width = width;
    // Example: a stored height of -100 gives 100 rows with topDown set, so rowOffset(0) is the
    // first stored row.
    layout.height = height < 0 ? -height : height;
    layout.topDown = height < 0;
    layout.stride = static_cast<std::size_t>(width) * 4;
    layout.pixels = u32(file, 10);
    const std::size_t bytes = layout.stride * static_cast<std::size_t>(layout.height);
    // The rows must start after both headers and end within fileSize: 2 x 3 pixels need 24 bytes
    // from layout.pixels. Testing against fileSize - pixels, after pixels <= fileSize, avoids
    // overflow.
    if (layout.pixels < kFileHeader + headerSize || layout.pixels > fileSize || bytes > fileSize - layout.pixels)
        return std::nullopt;
    return layout;
}

std::vector<std::uint8_t> bitmap32File(int width, int height, std::span<const std::uint32_t> pixels,
                                       bool alpha) {
    // The header is always 122 bytes, 14 for the file and 108 for the V4 header, and the pixels
    // follow it directly.
    const std::size_t header = kFileHeader + kV4Header;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> out;
    out.reserve(header + bytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, static_cast<std::uint32_t>(header + bytes));
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(header));
    put32(out, kV4Header);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(-height));  // top row first, as drawn
    put16(out, 1);
    put16(out, 32);
    put32(out, kBitFields);
    put32(out, static_cast<std::uint32_t>(bytes));
    put32(out, 3780);  // 96 dots per inch
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    for (std::uint32_t mask : {kRed, kGreen, kBlue, alpha ? kAlpha : 0u}) put32(out, mask);
    put32(out, 0x73524742);  // "sRGB"
    out.resize(header, 0);   // the colour end points and gamma, unused with sRGB
    const std::size_t start = out.size();
    out.resize(start + bytes);
    // With fewer pixels than width * height, the pixel area stays zero-filled.
    if (bytes > 0 && pixels.size() * 4 >= bytes) {
        // Little-endian 0xAARRGGBB is blue, green, red, alpha in memory.
        for (std::size_t i = 0; i < bytes / 4; ++i) {
            // Without alpha the fourth byte is written as 0xFF whatever AA held.
            const std::uint32_t p = alpha ? pixels[i] : (pixels[i] | kAlpha);
            out[start + 4 * i] = static_cast<std::uint8_t>(p);
            out[start + 4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
            out[start + 4 * i + 2] = static_cast<std::uint8_t>(p >> 16);
            out[start + 4 * i + 3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    return out;
}

}  // namespace vuvudi
