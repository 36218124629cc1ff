#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <vector>

#include "artwork/PictureFile.h"

namespace vuvudi {
class ProgramFolder;
}

// The start window's own pictures. Drawing them takes longer than showing the window
// itself (fonts, fitting words, gradients), so the program folder writer draws them at
// build time and the window reads them; it draws a picture itself when its file is
// missing or wrong, or was made for another size or another pixel ratio.
namespace vuvudi::artwork {

struct WindowPicture {
    QString name;  // the file's name, and the name the window shows it by
    QSize size;    // in pixels at a pixel ratio of 1
    std::function<QImage(QSize)> draw;
};

// Every pre-made picture of the start window.
const std::vector<WindowPicture>& welcomePictures();

// Where the picture `name` lies below the program folder, "\" separated.
QString welcomePicturePath(const QString& name);

// The memory all pre-made pictures but those named in `later` take from a block.
std::size_t welcomePictureBytes(const QStringList& later);

// The picture `name` of `size` pixels for a screen of `pixelRatio`: read from the
// program folder when a file of that size made for that ratio is there (into `memory`
// when given), drawn otherwise.
QImage welcomePicture(const ProgramFolder& folder, const QString& name, QSize size, double pixelRatio,
                      PictureMemory* memory = nullptr);

// Only the pre-made picture: a null image unless `file` holds one of `size` pixels made
// for `pixelRatio` (the writer makes them for a ratio of 1).
QImage premadePicture(const std::filesystem::path& file, QSize size, double pixelRatio,
                      PictureMemory* memory = nullptr);

}  // namespace vuvudi::artwork
