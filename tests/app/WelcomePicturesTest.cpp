#include <QImageWriter>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/Welcome.h"
#include "artwork/PictureFile.h"
#include "artwork/WelcomePictures.h"
#include "platform/Bitmap32.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

namespace fs = std::filesystem;

fs::path startPictureFile(test::TestServices& t, const QString& name) {
    return t.installed.folder().path(artwork::welcomePicturePath(name).toStdString());
}

QImage drawn(const QString& name) {
    for (const auto& picture : artwork::welcomePictures())
        if (picture.name == name) return picture.draw(picture.size);
    return {};
}

// The written pictures are the drawings, pixel for pixel, so reading them instead of
// drawing changes nothing on the screen.
TEST(WelcomePictures, InstalledPicturesAreTheDrawingsPixelForPixel) {
    test::TestServices t;
    for (const auto& picture : artwork::welcomePictures()) {
        const QImage read = artwork::premadePicture(startPictureFile(t, picture.name), picture.size, 1.0);
        ASSERT_FALSE(read.isNull()) << picture.name.toStdString();
        EXPECT_EQ(read, picture.draw(picture.size)) << picture.name.toStdString();
    }
}

TEST(WelcomePictures, StartWindowLooksTheSameWithAndWithoutThePictureFiles) {
    QImage withFiles, withoutFiles;
    {
        test::TestServices t;
        withFiles = t.forms().get<Welcome>().grab().toImage();
    }
    {
        test::TestServices t;
        for (const auto& picture : artwork::welcomePictures()) fs::remove(startPictureFile(t, picture.name));
        withoutFiles = t.forms().get<Welcome>().grab().toImage();
    }
    EXPECT_EQ(withFiles, withoutFiles);
}

// Pictures read together share one block of memory: each is the picture read alone, one
// the block has no room for gets its own memory, and all stay whole, also as pixmaps,
// after the block's owner is gone.
TEST(WelcomePictures, PicturesReadIntoOneBlockAreThePicturesReadAlone) {
    test::TestServices t;
    std::vector<std::pair<QString, QImage>> alone;
    std::vector<QImage> together;
    std::vector<QPixmap> shown;
    {
        artwork::PictureMemory memory(1);  // one large page: the background and little more
        for (const QString name : {"Background", "Start", "Panel", "Exit"}) {
            const QSize size = drawn(name).size();
            alone.emplace_back(name, artwork::premadePicture(startPictureFile(t, name), size, 1.0));
            together.push_back(artwork::premadePicture(startPictureFile(t, name), size, 1.0, &memory));
            shown.push_back(QPixmap::fromImage(artwork::premadePicture(startPictureFile(t, name), size, 1.0, &memory)));
        }
        // The background and the first copy of the start button lie one after the other.
        EXPECT_EQ(together[1].constBits() - together[0].constBits(),
                  static_cast<qsizetype>(artwork::PictureMemory::bytesFor(together[0].width(), together[0].height())));
    }
    for (std::size_t i = 0; i < alone.size(); ++i) {
        const auto& [name, picture] = alone[i];
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_EQ(together[i], picture) << name.toStdString();
        EXPECT_EQ(shown[i].toImage(), picture) << name.toStdString();
    }
}

// A file that cannot be used as it is leaves the picture to the drawing.
TEST(WelcomePictures, WrongOrTruncatedFilesAreDrawnInstead) {
    test::TestServices t;
    const QImage panel = drawn("Panel");
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> spoilers = {
        {"missing", [](const fs::path& f) { fs::remove(f); }},
        {"truncated",
         [](const fs::path& f) {
             const auto size = fs::file_size(f);
             const fs::path copy = f.string() + ".copy";
             fs::copy_file(f, copy);
             fs::remove(f);
             fs::rename(copy, f);
             fs::resize_file(f, size - 100);
         }},
        {"not a picture",
         [](const fs::path& f) {
             fs::remove(f);
             std::ofstream(f) << "hello";
         }},
        {"another size",
         [&](const fs::path& f) {
             fs::remove(f);
             artwork::saveBitmap32(panel.scaled(panel.size() / 2), f);
         }},
        {"another format",
         [&](const fs::path& f) {
             fs::remove(f);
             QImageWriter(QString::fromStdString(f.string()), "PNG").write(panel);
         }},
    };
    for (const auto& [why, spoil] : spoilers) {
        test::TestServices fresh;
        const fs::path file = startPictureFile(fresh, "Panel");
        spoil(file);
        EXPECT_TRUE(artwork::premadePicture(file, panel.size(), 1.0).isNull()) << why;
        EXPECT_EQ(artwork::welcomePicture(fresh.installed.folder(), "Panel", panel.size(), 1.0), panel) << why;
    }
    // Made for one pixel to the point, never shown blurred on a denser screen.
    EXPECT_TRUE(artwork::premadePicture(startPictureFile(t, "Panel"), panel.size(), 2.0).isNull());
}

// The board reads each picture from its file at each call: a hall may replace one while
// the program runs, in our own format or any other.
TEST(PictureFiles, ReplacedPictureIsReadAgainInAnyFormat) {
    test::TestServices t;
    const fs::path file = t.files().path() / "Replaced.bmp";
    QImage red(40, 30, QImage::Format_RGB32), blue(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    ASSERT_TRUE(artwork::saveBitmap32(red, file));
    Image image(nullptr);
    ASSERT_TRUE(image.loadPicture(file));
    EXPECT_EQ(image.pixmap().toImage().convertToFormat(QImage::Format_RGB32), red);
    fs::remove(file);
    ASSERT_TRUE(blue.save(QString::fromStdString(file.string()), "BMP"));  // 24 bits, decoded by Qt
    ASSERT_TRUE(image.loadPicture(file));
    EXPECT_EQ(image.pixmap().toImage().convertToFormat(QImage::Format_RGB32), blue);
    // Our reader and Qt's decoder agree on a written picture.
    fs::remove(file);
    ASSERT_TRUE(artwork::saveBitmap32(drawn("Background"), file));
    const QImage decoded(QString::fromStdString(file.string()));
    EXPECT_EQ(artwork::readPicture(file), decoded.convertToFormat(QImage::Format_RGB32));
    // A hall's picture with see-through parts keeps them as other programs wrote them.
    fs::remove(file);
    QImage glass(40, 30, QImage::Format_ARGB32);
    glass.fill(QColor(200, 100, 50, 90));
    ASSERT_TRUE(glass.save(QString::fromStdString(file.string()), "BMP"));
    EXPECT_EQ(artwork::readPicture(file).convertToFormat(QImage::Format_ARGB32),
              QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_ARGB32));
}

// Whatever a file holds, the picture read is a valid premultiplied one (a colour never
// above its alpha) and an opaque picture is opaque; five pixels a row reach every loop.
TEST(PictureFiles, PixelsAreMadeValidForTheirFormat) {
    test::TestServices t;
    const fs::path file = t.files().path() / "Pixels.bmp";
    const std::vector<std::uint32_t> given = {0x40FF8020, 0x80808080, 0x00FFFFFF, 0xFF123456, 0x10203040};
    const std::vector<std::uint32_t> premultiplied = {0x40404020, 0x80808080, 0x00000000, 0xFF123456,
                                                      0x10101010};
    for (bool alpha : {true, false}) {
        const auto bytes = bitmap32File(5, 1, given, alpha);  // one row: either row order
        fs::remove(file);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        const QImage read = artwork::readBitmap32(file);
        ASSERT_EQ(read.size(), QSize(5, 1));
        const auto* row = reinterpret_cast<const std::uint32_t*>(read.constScanLine(0));
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(row[x], alpha ? premultiplied[x] : (given[x] | 0xFF000000u)) << alpha << x;
    }
}

// Other programs store the bottom row first and may leave the fourth byte empty; the
// picture read is the one Qt's own decoder gives, band after band of a tall picture.
TEST(PictureFiles, BottomUpFileFromAnotherProgramReadsAsQtDecodesIt) {
    test::TestServices t;
    const fs::path file = t.files().path() / "Tall.bmp";
    const int width = 3, height = 9000;  // more rows than one band
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0x00FFFFFF;
    auto bytes = bitmap32File(width, height, pixels, false);
    // The same pixels bottom row first, in a plain info header, the fourth byte empty.
    const auto layout = *bitmap32Layout(bytes);
    std::vector<std::uint8_t> plain(bytes.begin(), bytes.begin() + 54);
    const auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) plain[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put(10, 54);
    put(14, 40);
    put(22, height);
    put(30, 0);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
            for (int i = 0; i < 4; ++i) plain.push_back(static_cast<std::uint8_t>(p >> (8 * i)));
        }
    put(2, static_cast<std::uint32_t>(plain.size()));
    ASSERT_EQ(layout.height, height);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(plain.data()),
                                                static_cast<std::streamsize>(plain.size()));
    const QImage decoded(QString::fromStdString(file.string()));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(artwork::readPicture(file), decoded.convertToFormat(QImage::Format_RGB32));
    // Our own top-down file of the same pixels gives the same picture.
    fs::remove(file);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(artwork::readPicture(file), decoded.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace vuvudi
