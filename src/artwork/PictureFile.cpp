#include "artwork/PictureFile.h"

#include <fcntl.h>
#include <sys/mman.h>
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

void fixPixels(std::uint8_t* pixels, const Bitmap32Layout& layout) {
    for (int y = 0; y < layout.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + layout.stride * static_cast<std::size_t>(y));
        if (layout.alpha)
            holdToAlpha(row, layout.width);
        else
            makeOpaque(row, layout.width);
    }
}

bool readAt(int fd, std::uint8_t* into, std::size_t size, std::size_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, into + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

constexpr std::size_t kBandBytes = 64 * 1024;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kRowAlignment = 64;

// Makes the pages of a fresh picture at once: touching them one at a time as the
// file is read costs more than the reading. Memory used before is left alone.
void prefault(std::uint8_t* pixels, std::size_t length) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(pixels) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(pixels) + length) & ~(page - 1);
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

// Reads the pixels straight from the file into the picture's memory.
QImage readBitmap32From(int fd, std::size_t fileSize, bool premultiplied, PictureMemory* memory) {
    std::uint8_t head[1024];
    const std::size_t headSize = std::min(sizeof head, fileSize);
    if (!readAt(fd, head, headSize, 0)) return {};
    const auto layout = bitmap32Layout(std::span<const std::uint8_t>(head, headSize), fileSize);
    if (!layout || (layout->alpha && !premultiplied)) return {};
    const auto format = layout->alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage image = memory ? memory->take(layout->width, layout->height, format)
                          : QImage(layout->width, layout->height, format);
    if (image.isNull() || static_cast<std::size_t>(image.bytesPerLine()) != layout->stride) return {};
    std::uint8_t* pixels = image.bits();
    const std::size_t length = layout->stride * static_cast<std::size_t>(layout->height);
    prefault(pixels, length);
    bool read = true;
    if (layout->topDown) {
        // A band of rows at a time, set right while it is still in the cache.
        const int band = std::max(1, static_cast<int>(kBandBytes / layout->stride));
        for (int y = 0; read && y < layout->height; y += band) {
            Bitmap32Layout rows = *layout;
            rows.height = std::min(band, layout->height - y);
            std::uint8_t* at = pixels + layout->stride * static_cast<std::size_t>(y);
            read = readAt(fd, at, layout->stride * static_cast<std::size_t>(rows.height), layout->rowOffset(y));
            if (read) fixPixels(at, rows);
        }
    } else if ((read = readAt(fd, pixels, length, layout->pixels))) {
        // Stored bottom row first: turn the rows over in place.
        std::vector<std::uint8_t> spare(layout->stride);
        for (int top = 0, bottom = layout->height - 1; top < bottom; ++top, --bottom) {
            std::uint8_t* a = pixels + layout->stride * static_cast<std::size_t>(top);
            std::uint8_t* b = pixels + layout->stride * static_cast<std::size_t>(bottom);
            std::memcpy(spare.data(), a, layout->stride);
            std::memcpy(a, b, layout->stride);
            std::memcpy(b, spare.data(), layout->stride);
        }
        fixPixels(pixels, *layout);
    }
    return read ? image : QImage();
}

// The picture of an open file: copied when it is a 32-bit BMP, decoded otherwise. Only
// the program's own pre-made pictures (`decode` false) keep a premultiplied alpha; any
// other file with an alpha channel is decoded as other programs write it.
QImage readOpenFile(int fd, bool decode, PictureMemory* memory) {
    struct stat info {};
    constexpr off_t kLimit = 200 + off_t{4} * kBitmap32MaxSide * kBitmap32MaxSide;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLimit) return {};
    const auto size = static_cast<std::size_t>(info.st_size);
    QImage image = readBitmap32From(fd, size, !decode, memory);
    if (!image.isNull() || !decode) return image;
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (!readAt(fd, bytes.get(), size, 0)) return {};
    image.loadFromData(bytes.get(), static_cast<int>(std::min<std::size_t>(size, INT32_MAX)));
    return image;
}

QImage readFileAt(const std::filesystem::path& file, bool decode, PictureMemory* memory = nullptr) {
    if (file.empty()) return {};
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    QImage image = readOpenFile(fd, decode, memory);
    ::close(fd);
    return image;
}

}  // namespace

struct PictureMemory::Block {
    void* mapping = MAP_FAILED;
    std::size_t mappingLength = 0;
    std::uint8_t* start = nullptr;
    std::size_t size = 0;

    explicit Block(std::size_t bytes) {
        size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        mappingLength = size + kLargePage;  // room to start on a large page
        mapping = ::mmap(nullptr, mappingLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED) {
            size = 0;
            return;
        }
        const auto at = (reinterpret_cast<std::uintptr_t>(mapping) + kLargePage - 1) & ~(kLargePage - 1);
        start = reinterpret_cast<std::uint8_t*>(at);
        // Only advice: without large pages the block works the same, in small ones.
        ::madvise(start, size, MADV_HUGEPAGE);
    }
    ~Block() {
        if (mapping != MAP_FAILED) ::munmap(mapping, mappingLength);
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
};

PictureMemory::PictureMemory(std::size_t bytes) : block_(std::make_shared<Block>(bytes)) {}

std::size_t PictureMemory::bytesFor(int width, int height) {
    const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(std::max(width, 0)) *
                              static_cast<std::size_t>(std::max(height, 0));
    return (bytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

QImage PictureMemory::take(int width, int height, QImage::Format format) {
    const std::size_t bytes = bytesFor(width, height);
    if (width <= 0 || height <= 0 || bytes > block_->size - used_) return QImage(width, height, format);
    std::uint8_t* pixels = block_->start + used_;
    used_ += bytes;
    // Each picture, and each copy Qt shares with it, holds the block.
    auto* holder = new std::shared_ptr<Block>(block_);
    return QImage(
        pixels, width, height, static_cast<qsizetype>(width) * 4, format,
        [](void* held) { delete static_cast<std::shared_ptr<Block>*>(held); }, holder);
}

QImage readBitmap32(const std::filesystem::path& file, PictureMemory* memory) {
    return readFileAt(file, false, memory);
}

QImage readPicture(const std::filesystem::path& file) {
    return readFileAt(file, true);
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
