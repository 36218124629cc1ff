#include <gtest/gtest.h>

#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/BoardArt.h"
#include "platform/BallLabel.h"
#include "support/WindowSupport.h"
#include "vuvudi75/CalledNumberORDER.h"
#include "vuvudi75/LanguagePick75.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

// Stand-ins for the installed ball and count pictures, so the screens show a game in
// play even where the installed picture sets are not written yet.
void writeStandIn(const std::filesystem::path& file, QSize size, const QString& words, const QColor& colour) {
    std::filesystem::create_directories(file.parent_path());
    if (std::filesystem::exists(file)) return;
    QImage image = artwork::readyBall(size, words);
    QImage flat(size, QImage::Format_RGB32);
    flat.fill(colour);
    QPainter(&flat).drawImage(0, 0, image);
    flat.save(QString::fromStdString(file.string()), "BMP");
}

void standInsFor(test::TestServices& t, Zavar75V3& b) {
    const auto& f = t.installed.folder();
    const auto countFile = f.path(Zavar75V3::callCountPicture(b.draw.NumberOFCallsLBL));
    std::filesystem::create_directories(countFile.parent_path());
    artwork::banner(QString::fromStdString(b.draw.NumberOFCallsLBL), QSize(82, 61), artwork::palette::kCream)
        .save(QString::fromStdString(countFile.string()), "BMP");
    for (const std::string& ball : b.draw.CalledList()) {
        const QString w = QString::fromStdString(ball);
        writeStandIn(f.path(Zavar75V3::currentBallPicture(ball)), QSize(164, 148), w,
                     QColor(0x12, 0x2a, 0x6e));
        writeStandIn(f.path(Zavar75V3::previousBallPicture(ball)), QSize(164, 108), w,
                     QColor(0x12, 0x2a, 0x6e));
        writeStandIn(f.path(Zavar75V3::bigCurrentBallPicture(ball)), QSize(343, 244), w,
                     QColor(0x08, 0x10, 0x2c));
        writeStandIn(f.path(Zavar75V3::bigPreviousBallPicture(ball)), QSize(343, 244), w,
                     QColor(0x08, 0x10, 0x2c));
    }
    // show the last call again, now with its stand-ins
    const auto& called = b.draw.CalledList();
    b.draw.LastNumberLBL2 = called.size() > 1 ? called[called.size() - 2] : "None";
    b.GetGraphicCurrentNumber();
    b.GetGraphicLASTNumber();
    b.CallCountIMG->loadPicture(countFile);
}

TEST(Screens, BoardLayoutsAndSmallWindows) {
    test::TestServices t;
    t.random.script({0.37, 0.81, 0.05, 0.66, 0.23, 0.94, 0.5});
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    b.draw.MaxCallNumLBL = "75";
    test::saveScreen(b, "Zavar75V3-fresh");
    for (int i = 0; i < 11; ++i) b.CallANumberButton_Click();
    standInsFor(t, b);
    test::saveScreen(b, "Zavar75V3-normal");
    b.ShowOptionsBarButton_Click();
    test::saveScreen(b, "Zavar75V3-options");
    b.HideButton_Click();
    b.ShowNumCall_Click();
    test::saveScreen(b, "Zavar75V3-called-view");
    b.ShowNumUnCall_Click();
    b.ShowBigNumberButton_Click();
    test::saveScreen(b, "Zavar75V3-big");
    b.GameListEditButton_Click();
    test::saveScreen(b, "Zavar75V3-gamelist");
    b.HideGameListButton_Click();

    CalledNumberORDER& order = t.forms().get<CalledNumberORDER>();
    test::saveScreen(order, "CalledNumberORDER");
    LanguagePick75& pick = t.forms().get<LanguagePick75>();
    pick.LanguageSymbolSP_Click();
    test::saveScreen(pick, "LanguagePick75");
    EXPECT_FALSE(b.grab().isNull());
}

}  // namespace
}  // namespace vuvudi
