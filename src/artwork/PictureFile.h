#pragma once

#include <QImage>
#include <filesystem>

// Picture files as the program reads and writes them. The program folder writer saves
// every BMP as an uncompressed 32-bit file, which is read by copying its rows; any
// other picture (a hall's own, a JPEG) is decoded as before.
namespace vuvudi::artwork {

// The picture of `file`, or a null image when it is missing or unreadable. An opaque
// 32-bit BMP is read without decoding.
QImage readPicture(const std::filesystem::path& file);

// Only an uncompressed 32-bit BMP, read without decoding, with its alpha (premultiplied,
// as the program folder writer saves the start window's pictures); a null image for any
// other file, so the caller can draw the picture instead.
QImage readBitmap32(const std::filesystem::path& file);

// Saves `image` as an uncompressed 32-bit BMP, through a file aside and a rename, so
// the file is always whole. An image with an alpha channel keeps it.
bool saveBitmap32(const QImage& image, const std::filesystem::path& file);

}  // namespace vuvudi::artwork
