/*
 * Lists every picture file installed in the program folder, each paired with its size in pixels
 * and a deferred way to draw it. Adder turns a twips size into pixels and wraps a drawing function
 * so that it runs only when the entry's draw is called. addBallSet and addNumbers add whole
 * numbered sets through it. installedPictures then adds the ball sets, counters, pattern titles,
 * key letters, language pictures and scheme backgrounds, in that order, into one list.
 */
#include "artwork/PictureSets.h"

#include "artwork/InstalledArt.h"
#include "patterns/PatternCatalogue.h"
#include "platform/BallLabel.h"

namespace vuvudi::artwork {

namespace {

// Holds a reference to the list being built, so it must not outlive the vector it was made with.
struct Adder {
    std::vector<InstalledPicture>& list;
    void operator()(const QString& path, TwipsSize size, std::function<QImage(QSize)> draw) const {
        // Converted once here. For example, kCurrentBall's 2475 x 2250 twips become (2482/15,
        // 2257/15) = 165 x 150 pixels.
        const QSize pixels = size.pixels();
        // The lambda keeps both the drawing function and the pixel size, so listing costs no
        // drawing. Each later call to draw renders the picture afresh at that size.
        list.push_back({path, pixels, [draw = std::move(draw), pixels] { return draw(pixels); }});
    }
};

// File names come from ballLabel(n), not the bare number, for each ball from 1 to kBalls75.
void addBallSet(const Adder& add, const QString& folder, BallSet set, TwipsSize size) {
    for (int n = 1; n <= kBalls75; ++n)
        add(folder + QString::fromStdString(ballLabel(n)) + ".bmp", size,
            [set, n](QSize s) { return ballPicture(set, n, s); });
}

// Both ends are included: 0 to 75 adds 76 files, 2 to 20 adds 19.
void addNumbers(const Adder& add, const QString& folder, int from, int to, TwipsSize size,
                QImage (*draw)(int, QSize)) {
    for (int n = from; n <= to; ++n)
        add(folder + QString::number(n) + ".bmp", size, [draw, n](QSize s) { return draw(n, s); });
}

struct Language {
    const char* code;
    const char* name;
};
// Name strings may hold non-ASCII letters, which is why they are read as UTF-8 below.
constexpr Language kLanguages[] = {{"EN", "English"}, {"FR", "Français"}, {"SP", "Español"}};

}  // namespace

std::vector<InstalledPicture> installedPictures() {
    std::vector<InstalledPicture> list;
    const Adder add{list};

    // Paths are "\" separated and start below the program folder; the set's folder name ends with
    // a separator so file names append directly.
    const QString numbers = "\\ResourceFiles\\75Number\\Numbers\\";
    addBallSet(add, numbers, BallSet::Current, sizes::kCurrentBall);
    add(numbers + "Start.bmp", sizes::kCurrentBall,
        [](QSize s) { return startBallPicture(BallSet::Current, s); });
    add(numbers + "Reset.bmp", sizes::kCurrentBall, [](QSize s) { return newGameBallPicture(s); });

    const QString previous = "\\ResourceFiles\\75Number\\PrevNumbers\\";
    addBallSet(add, previous, BallSet::Previous, sizes::kPreviousBall);
    add(previous + "Reset.bmp", sizes::kPreviousBall,
        [](QSize s) { return noPreviousBallPicture(BallSet::Previous, "None yet", s); });
    add(previous + "Blank.bmp", sizes::kPreviousBall,
        [](QSize s) { return noPreviousBallPicture(BallSet::Previous, "", s); });

    const QString big = "\\ResourceFiles\\Big75Numbers\\";
    addBallSet(add, big, BallSet::BigCurrent, sizes::kBigBall);
    add(big + "Start.bmp", sizes::kBigBall, [](QSize s) { return startBallPicture(BallSet::BigCurrent, s); });

    const QString bigPrevious = "\\ResourceFiles\\Big75Numbers\\PreviousBIGNumbers\\";
    addBallSet(add, bigPrevious, BallSet::BigPrevious, sizes::kBigBall);
    add(bigPrevious + "None.bmp", sizes::kBigBall,
        [](QSize s) { return noPreviousBallPicture(BallSet::BigPrevious, "None", s); });

    // Call counts cover 0 through 75 so that a fresh game with no calls also has a picture.
    addNumbers(add, "\\ResourceFiles\\TopMenuBar\\NumberOfCalls\\", 0, 75, sizes::kCallCount,
               callCountPicture);
    addNumbers(add, "\\AutoVuvudiNumbers75\\", 0, 20, sizes::kCountdown, countdownPicture);
    addNumbers(add, "\\ResourceFiles\\AutoCallHorizontalSpeeds\\", 2, 20, sizes::kSpeed, speedPicture);

    // One title picture per catalogue entry, at the path the catalogue gives for it, then one more
    // for custom patterns.
    for (const BuiltInPattern& row : PatternCatalogue::all()) {
        // The title words are taken by pointer and length rather than as a terminated string.
        const QString words = QString::fromUtf8(row.titleWords.data(), row.titleWords.size());
        add(QString::fromStdString(PatternCatalogue::titlePicturePath(row)), sizes::kPatternTitle,
            [words](QSize s) { return patternTitlePicture(words, s); });
    }
    add(QString::fromUtf8(kCustomTitlePicture.data(), kCustomTitlePicture.size()), sizes::kPatternTitle,
        [](QSize s) { return customTitlePicture(s); });

    // Twenty-six letters, each with a small icon and a big tile, 52 files in all.
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QChar letter(c);
        add(QString("\\ResourceFiles\\KeyboardShortCuts\\%1.bmp").arg(letter), sizes::kKeyIcon,
            [letter](QSize s) { return keyIconPicture(letter, s); });
        add(QString("\\ResourceFiles\\KeyboardShortCuts\\Big\\%1.bmp").arg(letter), sizes::kKeyTile,
            [letter](QSize s) { return keyTilePicture(letter, s); });
    }

    for (const Language& language : kLanguages) {
        const QString code = language.code;
        const QString name = QString::fromUtf8(language.name);
        add(QString("\\ResourceFiles\\LanguageSymbols\\%1.bmp").arg(code), sizes::kLanguageSymbol,
            [code](QSize s) { return languageSymbolPicture(code, s); });
        add(QString("\\ResourceFiles\\LanguageSymbols\\%1Banner.bmp").arg(code), sizes::kLanguageBanner,
            [code, name](QSize s) { return languageBannerPicture(code, name, s); });
    }

    // These entries end in ".jpg", which names their file type; each of the two schemes gets a
    // sidebar, a game list panel and a board background.
    const QString schemes = "\\ResourceFiles\\ColorGreySettings\\";
    add(schemes + "SidebarGrey.jpg", sizes::kSidebar,
        [](QSize s) { return sidebarBackground(Scheme::Grey, s); });
    add(schemes + "GameListBackGREY.jpg", sizes::kGameListPanel,
        [](QSize s) { return gameListBackground(Scheme::Grey, s); });
    add(schemes + "Zavar75BackGREY.jpg", sizes::kBoardWindow,
        [](QSize s) { return boardBackground(Scheme::Grey, s); });
    add(schemes + "Sidebarblue.jpg", sizes::kSidebar,
        [](QSize s) { return sidebarBackground(Scheme::Colour, s); });
    add(schemes + "GameListBackGreen.jpg", sizes::kGameListPanel,
        [](QSize s) { return gameListBackground(Scheme::Colour, s); });
    add(schemes + "Zavar75Backblue.jpg", sizes::kBoardWindow,
        [](QSize s) { return boardBackground(Scheme::Colour, s); });
    add(schemes + "90NumberPrintBack2.jpg", sizes::kPrint90Window,
        [](QSize s) { return print90Background(s); });
    return list;
}

}  // namespace vuvudi::artwork
