/*
 * Lists the start window's pictures with their names, pixel sizes and drawing functions, and
 * serves each one either from a bitmap file in the program folder or by drawing it. welcomePicture
 * tries premadePicture first, which accepts a file only at a pixel ratio of 1 and only when its
 * size matches. Otherwise it calls the draw function of the list entry with that name.
 * welcomePictureBytes adds up the block memory the listed pictures need, skipping the names it is
 * given.
 */
#include "artwork/WelcomePictures.h"

#include "artwork/Artwork.h"
#include "artwork/PictureFile.h"
#include "artwork/WindowArt.h"
#include "platform/ProgramFolder.h"

namespace vuvudi::artwork {

namespace {

// A size in twips as the windows round it to pixels.
QSize pixels(int widthTwips, int heightTwips) {
    // Fifteen twips make a pixel, and the result is rounded: 11550 gives 770, 2055 gives 137 and
    // 900 gives 60.
    return {qRound(widthTwips / 15.0), qRound(heightTwips / 15.0)};
}

WindowPicture buttonPicture(const QString& name, int width, int height, const QString& words,
                            const QColor& colour) {
    // `words` and `colour` are captured by value, so the stored function keeps its own copies
    // after this call returns.
    return {name, pixels(width, height), [words, colour](QSize s) { return button(words, s, colour); }};
}

}  // namespace

// The sizes are the start window's: the window, its panel, the heading, the two game
// choices and the four buttons.
const std::vector<WindowPicture>& welcomePictures() {
    // Built once, on the first call, and shared by every later call.
    static const std::vector<WindowPicture> pictures = {
        {"Background", pixels(11550, 9750), welcomeBackground},
        {"Panel", pixels(10900, 5380), welcomePanel},
        {"ChooseYourGame", pixels(10215, 1080), [](QSize s) { return banner("Choose your game", s); }},
        {"Choose75", pixels(10215, 2640), gameChoice75},
        {"Choose90", pixels(10215, 2640), gameChoice90},
        buttonPicture("Start", 2760, 1080, "Start", palette::kGreen),
        buttonPicture("ChooseAnother", 4920, 1080, "Choose Another Zavar", palette::kRoyal),
        buttonPicture("PrintPattern", 2055, 1080, "Print Pattern", palette::kRoyal),
        buttonPicture("Exit", 5040, 900, "Exit!", palette::kRed),
    };
    return pictures;
}

QString welcomePicturePath(const QString& name) {
    return "\\ResourceFiles\\StartWindow\\" + name + ".bmp";
}

std::size_t welcomePictureBytes(const QStringList& later) {
    std::size_t bytes = 0;
    for (const WindowPicture& picture : welcomePictures())
        if (!later.contains(picture.name))
            bytes += PictureMemory::bytesFor(picture.size.width(), picture.size.height());
    return bytes;
}

QImage premadePicture(const std::filesystem::path& file, QSize size, double pixelRatio, PictureMemory* memory) {
    // Files are only accepted at a ratio of 1, so any other ratio returns a null image and the
    // caller draws the picture instead.
    if (pixelRatio != 1.0) return {};
    QImage image = readBitmap32(file, memory);
    // A file whose size differs from `size` counts as absent.
    return image.size() == size ? image : QImage();
}

QImage welcomePicture(const ProgramFolder& folder, const QString& name, QSize size, double pixelRatio,
                      PictureMemory* memory) {
    QImage image =
        premadePicture(folder.path(welcomePicturePath(name).toStdString()), size, pixelRatio, memory);
    if (!image.isNull()) return image;
    for (const WindowPicture& picture : welcomePictures())
        if (picture.name == name) return picture.draw(size);
    // A name not in the list gives a null image.
    return {};
}

}  // namespace vuvudi::artwork
