#pragma once

#include <QImage>
#include <filesystem>
#include <string>

#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi::test {

// Writes a small stand-in picture at a fixed relative path of the test's program
// folder, so a test can see which picture a control shows. An installed picture
// linked there is unlinked first, never written through.
inline std::filesystem::path standIn(TestServices& t, const std::string& relative) {
    const std::filesystem::path file = t.installed.folder().path(relative);
    std::filesystem::create_directories(file.parent_path());
    std::error_code ec;
    std::filesystem::remove(file, ec);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    const bool jpg = file.extension() == ".jpg";
    image.save(QString::fromStdString(file.string()), jpg ? "JPG" : "BMP");
    return file;
}

// The path a control shows, as the program folder names it.
inline QString shows(TestServices& t, const std::string& relative) {
    return QString::fromStdString(t.installed.folder().path(relative).string());
}

// Ball k + 1 for a scripted draw from a full pool in board order: Int(r x 75) = k.
inline double pickFromFullPool(int k) {
    return (k + 0.5) / 75.0;
}

}  // namespace vuvudi::test
