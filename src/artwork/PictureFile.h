#pragma once

#include <QImage>
#include <cstddef>
#include <filesystem>
#include <memory>

// Picture files as the program reads and writes them. The program folder writer saves
// every BMP as an uncompressed 32-bit file, which is read by copying its rows; any
// other picture (a hall's own, a JPEG) is decoded as before.
namespace vuvudi::artwork {

// The picture of `file`, or a null image when it is missing or unreadable. An opaque
// 32-bit BMP is read without decoding.
QImage readPicture(const std::filesystem::path& file);

// Memory for pictures read together, such as a window's as it opens: one block, in large
// pages where the system offers them. A picture in its own allocation costs a page fault
// and an address-translation miss for every few kilobytes it holds; a whole window's
// pictures in a few large pages cost a handful. Each picture keeps the block alive, so
// the block goes with the last of them; a picture that does not fit gets its own memory.
class PictureMemory {
public:
    explicit PictureMemory(std::size_t bytes);

    // A picture of 32 bits a pixel with its rows in the block (its pixels undefined).
    QImage take(int width, int height, QImage::Format format);

    // The bytes a picture of `width` x `height` takes from a block.
    static std::size_t bytesFor(int width, int height);

private:
    struct Block;
    std::shared_ptr<Block> block_;
    std::size_t used_ = 0;
};

// Only an uncompressed 32-bit BMP, read without decoding, with its alpha (premultiplied,
// as the program folder writer saves the start window's pictures); a null image for any
// other file, so the caller can draw the picture instead. With `memory`, the picture's
// pixels lie in it.
QImage readBitmap32(const std::filesystem::path& file, PictureMemory* memory = nullptr);

// Saves `image` as an uncompressed 32-bit BMP, through a file aside and a rename, so
// the file is always whole. An image with an alpha channel keeps it.
bool saveBitmap32(const QImage& image, const std::filesystem::path& file);

}  // namespace vuvudi::artwork
