#include "artwork/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/Bitmap32.h"
#include "platform/TextFiles.h"

namespace vuvudi::artwork {

namespace {

// The bytes of a whole file, left uninitialised until read.
struct FileBytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    std::span<const std::uint8_t> span() const { return {data.get(), size}; }
};

// The whole file in one read; nothing when it cannot be read or is larger than any
// picture the reader takes.
std::optional<FileBytes> readFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<FileBytes> result;
    struct stat info {};
    constexpr off_t kLimit = 200 + off_t{4} * kBitmap32MaxSide * kBitmap32MaxSide;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLimit) {
        FileBytes bytes{std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(info.st_size)),
                        0};
        const auto want = static_cast<std::size_t>(info.st_size);
        while (bytes.size < want) {
            const ssize_t n = ::read(fd, bytes.data.get() + bytes.size, want - bytes.size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            bytes.size += static_cast<std::size_t>(n);
        }
        result = std::move(bytes);
    }
    ::close(fd);
    return result;
}

// The fourth byte of an opaque picture is unused by the file and must be full for Qt.
void makeOpaque(std::uint32_t* __restrict row, int width) {
    for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
}

// A colour above its alpha is not a premultiplied pixel: each byte is held to the alpha
// (the alpha byte itself stays).
void holdToAlpha(std::uint32_t* __restrict row, int width) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i p = _mm_loadu_si128(at);
        __m128i a = _mm_srli_epi32(p, 24);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 8));
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        _mm_storeu_si128(at, _mm_min_epu8(p, a));
    }
#endif
    for (; x < width; ++x) {
        const std::uint32_t p = row[x], a = p >> 24;
        const std::uint32_t r = std::min((p >> 16) & 0xFFu, a), g = std::min((p >> 8) & 0xFFu, a),
                            b = std::min(p & 0xFFu, a);
        row[x] = a << 24 | r << 16 | g << 8 | b;
    }
}

QImage fromBitmap32(std::span<const std::uint8_t> bytes) {
    const auto layout = bitmap32Layout(bytes);
    if (!layout) return {};
    QImage image(layout->width, layout->height,
                 layout->alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull()) return {};
    std::uint8_t* bits = image.bits();
    const auto line = static_cast<std::size_t>(image.bytesPerLine());
    for (int y = 0; y < layout->height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bits + line * static_cast<std::size_t>(y));
        std::memcpy(row, bytes.data() + layout->rowOffset(y), layout->stride);
        if (layout->alpha)
            holdToAlpha(row, layout->width);
        else
            makeOpaque(row, layout->width);
    }
    return image;
}

}  // namespace

QImage readBitmap32(const std::filesystem::path& file) {
    if (file.empty()) return {};
    const auto bytes = readFile(file);
    return bytes ? fromBitmap32(bytes->span()) : QImage();
}

QImage readPicture(const std::filesystem::path& file) {
    if (file.empty()) return {};
    const auto bytes = readFile(file);
    if (!bytes) return {};
    QImage image = fromBitmap32(bytes->span());
    if (!image.isNull()) return image;
    image.loadFromData(bytes->data.get(), static_cast<int>(std::min<std::size_t>(bytes->size, INT32_MAX)));
    return image;
}

bool saveBitmap32(const QImage& image, const std::filesystem::path& file) {
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels =
        image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::vector<std::uint32_t> values;
    values.reserve(static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y));
        values.insert(values.end(), row, row + pixels.width());
    }
    const auto bytes = bitmap32File(pixels.width(), pixels.height(), values, alpha);
    return LineWriter::writeRaw(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace vuvudi::artwork
