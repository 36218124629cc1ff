#include <gtest/gtest.h>

#include <QPixmap>
#include <algorithm>
#include <functional>
#include <string>

#include "artwork/Board90Art.h"
#include "artwork/BoardArt.h"
#include "artwork/InstalledArt.h"
#include "artwork/PictureSets.h"
#include "patterns/ChooseGame.h"
#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {
namespace {

// "A few pixels": no word of a picture may come this close to a key symbol laid over it.
constexpr int kNearKey = 4;

const artwork::StartWords kNoWords{"", "", {"", ""}};

struct WordPixels {
    int all = 0;               // in the whole picture
    std::vector<QPoint> near;  // within kNearKey of the key
};

// The pixels of `picture` as the window shows it that belong to its words: those that
// differ from the same control showing `wordless`, the same drawing without its words;
// `key` is the key symbol's place in the picture's coordinates. Children of the picture
// (the key itself, a wild mark) are left out of both renderings.
WordPixels wordPixels(Image* picture, const QImage& wordless, QRect key) {
    std::vector<QWidget*> hidden;
    for (QWidget* child : picture->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) {
            child->hide();
            hidden.push_back(child);
        }
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPixmap kept = picture->pixmap();
    picture->setPixmap(QPixmap::fromImage(wordless));
    const QImage bare = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    picture->setPixmap(kept);
    for (QWidget* child : hidden) child->show();

    WordPixels words;
    const QRect near = key.adjusted(-kNearKey, -kNearKey, kNearKey, kNearKey);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = bare.pixel(x, y);
            const int differs = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (differs <= 24) continue;
            ++words.all;
            if (near.contains(x, y)) words.near.emplace_back(x, y);
        }
    return words;
}

std::string describe(const std::vector<QPoint>& pixels) {
    if (pixels.empty()) return "none";
    return std::to_string(pixels.size()) + " pixels, the first at " + std::to_string(pixels[0].x()) + ", " +
           std::to_string(pixels[0].y());
}

// The call key's symbol lies over the current-number picture of the 75-number board;
// whatever that picture is while the symbol shows (the ball the board opens with, the
// start pictures of a reset, the new game's picture), no word of it lies under the
// symbol or within a few pixels of it. Both layouts, opened fresh.
TEST(KeySymbolPlace, No75BoardPictureUnderTheCallKeyHasAWordNearIt) {
    using artwork::BallSet;
    const QSize ball = artwork::sizes::kCurrentBall.pixels(), bigBall = artwork::sizes::kBigBall.pixels();
    const struct {
        const char* name;
        bool big;
        std::function<void(test::TestServices&, Zavar75V3&)> then;  // after the fresh load
        std::function<QImage(QSize shownAt, QRectF key)> wordless;
    } cases[] = {
        {"opened fresh, normal layout",
         false,
         {},
         [](QSize s, QRectF key) { return artwork::readyBall(s, "", key); }},
        {"opened fresh, big-number layout",
         true,
         {},
         [](QSize s, QRectF key) { return artwork::readyBall(s, "", key); }},
        {"start pictures, normal layout", false,
         [](test::TestServices&, Zavar75V3& b) { b.ResetGame_Click(); },
         [&](QSize, QRectF) { return artwork::startBallPicture(BallSet::Current, ball, kNoWords); }},
        {"start pictures, big-number layout", true,
         [](test::TestServices&, Zavar75V3& b) { b.ResetGame_Click(); },
         [&](QSize, QRectF) { return artwork::startBallPicture(BallSet::BigCurrent, bigBall, kNoWords); }},
        // A game chosen before the first call: the new game's picture under the key.
        {"new game before the first call", false,
         [](test::TestServices& t, Zavar75V3&) {
             ChooseGame& chooser = t.forms().get<ChooseGame>();
             chooser.LoadGameNameTXT = "Big X Game";
             chooser.CheckGameName();
         },
         [&](QSize, QRectF) { return artwork::newGameBallPicture(ball, kNoWords); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestServices t;
        t.files().write("ResourceFiles/NumberMode.txt", c.big ? "Big\r\n" : "Normal\r\n");
        Zavar75V3& b = t.forms().get<Zavar75V3>();
        b.draw.MaxCallNumLBL = "75";
        b.Show();
        if (c.then) c.then(t, b);
        test::processEvents();
        Image* picture = c.big ? b.CurrentNumberIMGBIG : b.CurrentNumberIMG;
        Image* key = c.big ? b.BigShortCutSymbolIMG : b.BigShortCutSymbol;
        ASSERT_TRUE(Form::shown(key));
        ASSERT_TRUE(picture->isVisible());
        const WordPixels words =
            wordPixels(picture, c.wordless(picture->size(), key->geometry()), key->geometry());
        EXPECT_GT(words.all, 200) << "the picture shows its words";
        EXPECT_TRUE(words.near.empty()) << "words near the key: " << describe(words.near);
    }
}

// The 90-number board's start picture keeps the call key's icon clear of its words at
// every size the board's layout scaler gives it: the picture and the icon are scaled
// apart, each to its own rounded edges.
TEST(KeySymbolPlace, The90BoardsStartPictureHasNoWordNearTheCallKey) {
    const struct {
        const char* name;
        int wideTimes, wideBy, highTimes, highBy;  // the window's width and height scaled by these
    } sizes[] = {
        {"its own size", 1, 1, 1, 1}, {"enlarged", 3, 2, 3, 2},   {"reduced", 3, 4, 3, 4},
        {"wider only", 3, 2, 1, 1},   {"lower only", 1, 1, 2, 3},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        test::TestServices t;
        Zavar90& b = t.forms().get<Zavar90>();
        b.Show();
        test::processEvents();
        Image* picture = b.BigNumNEW[0];
        // The picture is drawn once, at the board's own size, around the icon's place there.
        const QSize drawnAt = picture->size();
        const QRectF slot = b.BigShortCutSymbol->geometry().translated(-picture->pos());
        b.resize(b.width() * size.wideTimes / size.wideBy, b.height() * size.highTimes / size.highBy);
        test::processEvents();
        ASSERT_TRUE(Form::shown(b.BigShortCutSymbol));
        ASSERT_TRUE(picture->isVisible());
        const QRect key = b.BigShortCutSymbol->geometry().translated(-picture->pos());
        const WordPixels words = wordPixels(picture, artwork::startNumber90(drawnAt, slot, kNoWords), key);
        EXPECT_GT(words.all, 200) << "the picture shows its words";
        EXPECT_TRUE(words.near.empty()) << "words near the key: " << describe(words.near);
    }
}

}  // namespace
}  // namespace vuvudi
