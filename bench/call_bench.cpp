// One call on the 75-number board, from the key press to the ball, count and previous
// pictures set, the tile darkened and the spoken number requested.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <filesystem>

#include "platform/BallLabel.h"
#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace {

using vuvudi::Zavar75V3;

// Pictures of the installed sizes where the installed ones are not written yet, so the
// measurement includes reading and decoding real files.
void ensurePicture(const std::filesystem::path& file, QSize size) {
    if (std::filesystem::exists(file)) return;
    std::filesystem::create_directories(file.parent_path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    image.save(QString::fromStdString(file.string()), "BMP");
}

void BM_CallByKey(benchmark::State& state) {
    vuvudi::test::TestServices t;
    t.random.script({0.37, 0.81, 0.05, 0.66, 0.23, 0.94, 0.5, 0.12});
    const auto& folder = t.installed.folder();
    for (int n = 0; n <= 75; ++n) {
        ensurePicture(folder.path(Zavar75V3::callCountPicture(std::to_string(n))), QSize(82, 61));
        if (n == 0) continue;
        const std::string ball = vuvudi::ballLabel(n);
        ensurePicture(folder.path(Zavar75V3::currentBallPicture(ball)), QSize(164, 148));
        ensurePicture(folder.path(Zavar75V3::previousBallPicture(ball)), QSize(164, 108));
        ensurePicture(folder.path(Zavar75V3::bigCurrentBallPicture(ball)), QSize(343, 244));
        ensurePicture(folder.path(Zavar75V3::bigPreviousBallPicture(ball)), QSize(343, 244));
    }
    Zavar75V3& board = t.forms().get<Zavar75V3>();
    board.draw.MaxCallNumLBL = "75";
    board.Show();
    for (auto _ : state) {
        if (board.draw.UncalledList().empty()) {
            state.PauseTiming();
            board.RestoreAllNumbersButton_Click();
            t.sound.played.clear();
            state.ResumeTiming();
        }
        QTest::keyClick(&board, Qt::Key_C);
        benchmark::DoNotOptimize(board.CurrentNumberIMG->picturePath());
    }
    if (t.sound.played.empty()) state.SkipWithError("no sound was requested");
}
BENCHMARK(BM_CallByKey)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
