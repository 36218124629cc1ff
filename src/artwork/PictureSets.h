#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// The picture sets installed in the program folder: where each file lies, how large it
// is and how it is drawn. Windows load these files by path; the sizes here are the sizes
// of the images that show them (15 twips = 1 pixel).
namespace vuvudi::artwork {

struct TwipsSize {
    int width;
    int height;
    // Rounded as the windows round their twips.
    QSize pixels() const { return {(width + 7) / 15, (height + 7) / 15}; }
};

namespace sizes {
inline constexpr TwipsSize kCurrentBall{2475, 2250};     // CurrentNumberIMG
inline constexpr TwipsSize kPreviousBall{2475, 2250};    // LastNumberIMG
inline constexpr TwipsSize kBigBall{5150, 3660};         // CurrentNumberIMGBIG, LastNumberIMGBIG
inline constexpr TwipsSize kCallCount{705, 555};         // CallCountIMG
inline constexpr TwipsSize kCountdown{705, 555};         // countdownnumber, PageNumberIMGPick
inline constexpr TwipsSize kSpeed{570, 450};             // AutoCallHorizontalSpeed
inline constexpr TwipsSize kPatternTitle{3240, 645};     // GameTittleBanner2, GameTitleBannerBIGNumber
inline constexpr TwipsSize kKeyIcon{285, 345};           // the KeyIcon images
inline constexpr TwipsSize kKeyTile{885, 735};           // BigShortCutSymbolIMG, ShortCutLetterIMG
inline constexpr TwipsSize kLanguageSymbol{735, 615};    // LanguageSymbol
inline constexpr TwipsSize kLanguageBanner{2475, 615};   // LanguagePickedBanner
inline constexpr TwipsSize kSidebar{3460, 8570};         // NumberSidebar, NumberSidebarBIGNUMBER
inline constexpr TwipsSize kGameListPanel{11275, 7500};  // GameBackBanner
inline constexpr TwipsSize kBoardWindow{14775, 10370};   // Zavar75V3
inline constexpr TwipsSize kPrint90Window{15000, 8850};  // PrintPattern90

// Where the call key's symbol lies over the current-number picture (BigShortCutSymbol
// over CurrentNumberIMG, BigShortCutSymbolIMG over CurrentNumberIMGBIG), in twips from
// the picture's corner: every picture shown under it keeps that place, and kKeyMargin
// round it, free of words.
inline constexpr int kKeyOverCurrentLeft = 2040, kKeyOverCurrentTop = 760;
inline constexpr int kKeyOverBigLeft = 3480, kKeyOverBigTop = 1200;
// That place in the picture's pixels, for the normal or the big-number layout.
inline QRectF keyOverCurrentNumber(bool big) {
    return big ? QRectF(QPointF(kKeyOverBigLeft / 15.0, kKeyOverBigTop / 15.0), kKeyTile.pixels())
               : QRectF(QPointF(kKeyOverCurrentLeft / 15.0, kKeyOverCurrentTop / 15.0), kKeyIcon.pixels());
}
}  // namespace sizes

// One installed picture file.
struct InstalledPicture {
    QString path;  // below the program folder, "\" separated, e.g. "\GamePatternTitles\BigX.bmp"
    QSize size;    // in pixels
    std::function<QImage()> draw;  // an opaque picture of `size`
};

// Every installed picture file of the program folder. The extension of the path names the
// file type: ".bmp" or ".jpg".
std::vector<InstalledPicture> installedPictures();

}  // namespace vuvudi::artwork
