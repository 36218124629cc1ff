// One call on the 90-number board, from the key press to the number, previous number
// and count pictures shown, the tile darkened and the spoken number requested. The
// pictures belong to the window, so the call reads no picture file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "support/WindowSupport.h"
#include "vuvudi90/Zavar90.h"

namespace {

using vuvudi::Zavar90;

void BM_Call90ByKey(benchmark::State& state) {
    vuvudi::test::TestServices t;
    t.random.script({0.37, 0.81, 0.05, 0.66, 0.23, 0.94, 0.5, 0.12});
    Zavar90& board = t.forms().get<Zavar90>();
    board.Show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (board.draw.gameOver()) {
            state.PauseTiming();
            board.ResetGame_Click();
            t.sound.played.clear();
            state.ResumeTiming();
        }
        QTest::keyClick(&board, Qt::Key_C);
        benchmark::DoNotOptimize(board.draw.CurrentNumberLBL);
    }
    if (t.sound.played.empty()) state.SkipWithError("no sound was requested");
}
BENCHMARK(BM_Call90ByKey)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same call with the window painted after it, as the hall sees it.
void BM_Call90ByKeyAndPaint(benchmark::State& state) {
    vuvudi::test::TestServices t;
    Zavar90& board = t.forms().get<Zavar90>();
    board.Show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (board.draw.gameOver()) {
            state.PauseTiming();
            board.ResetGame_Click();
            state.ResumeTiming();
        }
        QTest::keyClick(&board, Qt::Key_C);
        board.repaint();
    }
}
BENCHMARK(BM_Call90ByKeyAndPaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Opening the board: every picture of its design is drawn here, once.
void BM_OpenBoard90(benchmark::State& state) {
    vuvudi::test::TestServices t;
    for (auto _ : state) {
        Zavar90& board = t.forms().get<Zavar90>();
        benchmark::DoNotOptimize(&board);
        state.PauseTiming();
        t.forms().unload(&board);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenBoard90)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
