// Checking a card on the card tracker with the generated-cards folder full (30,000
// stored cards): from the click on Check Card to the verdict painted on the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "cards/CardTracking.h"
#include "patterns/ChooseGame.h"
#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace {

using namespace vuvudi;

constexpr int kStoredCards = 30000;

// Card k: a valid card whose numbers shift with k, so cards differ in what is called.
void writeCards(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (int k = 0; k < kStoredCards; ++k) {
        std::ofstream out(folder / (std::to_string(100000 + k) + ".txt"), std::ios::binary);
        for (int i = 0; i < 25; ++i) {
            const int column = i / 5, row = i % 5;
            if (i == 12)
                out << "Free\r\n";
            else
                out << 1 + 15 * column + (row + k) % 15 << "\r\n";
        }
    }
}

void BM_CheckCardClickToVerdict(benchmark::State& state) {
    test::TestServices t;
    writeCards(t.installed.folder().path("\\GeneratedCards"));
    Zavar75V3& board = t.forms().get<Zavar75V3>();
    board.draw.MaxCallNumLBL = "75";
    ChooseGame& chooser = t.forms().get<ChooseGame>();
    chooser.LoadGameNameTXT = "Two Lines Anyway Game";
    chooser.CheckGameName();
    t.random.script({0.37, 0.81, 0.05, 0.66, 0.23, 0.94, 0.5, 0.12});
    for (int i = 0; i < 40; ++i) board.CallANumberButton_Click();
    board.CheckCardNumberButton_Click();
    CardTracking& tracker = t.forms().get<CardTracking>();
    tracker.show();
    test::processEvents();

    int k = 0;
    long wins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tracker.CardNumberTXT->setText(QString::number(100000 + (k++ * 7919) % kStoredCards));
        state.ResumeTiming();
        QTest::mouseClick(tracker.CheckCardButton, Qt::LeftButton);
        tracker.repaint();
        wins += Form::shown(tracker.Winner) ? 1 : 0;
    }
    if (!t.messages.shown.empty()) state.SkipWithError("a stored card was not found");
    state.counters["wins"] = static_cast<double>(wins);
}
BENCHMARK(BM_CheckCardClickToVerdict)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
