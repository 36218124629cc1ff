// The card generator at full size: a fresh program folder filled page by page until
// the stored-card limit refuses the next page, against its floor, the same file work
// done by a plain loop; and issuing a number into registers of growing size (the time
// must stay flat). The fill and the floor run in turn, several times each, and the
// ratio of their medians is printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardGenerator.h"
#include "platform/TextFiles.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

constexpr int kRounds = 5;

// As the window runs it: the load step's page of six, then new pages of six until
// the limit refuses one. Every page writes its card files and the register.
void fillFolder(benchmark::State& state) {
    long cards = 0, pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_unique<test::TempFolder>();
        ProgramFolder folder(root->path());
        ClockRandom random;
        state.ResumeTiming();

        CardGenerator generator(folder, random);
        if (!generator.folderExists()) generator.createFolder();
        generator.refreshFileCount();
        generator.LoadGeneratedCardNumbers();
        cards = pages = 0;
        while (generator.makePage(6) == CardGenerator::PageRefusal::None) {
            cards += static_cast<long>(generator.pageNumbers().size());
            ++pages;
        }
        benchmark::DoNotOptimize(generator.fileCount());

        state.PauseTiming();
        root.reset();  // removing 30,000 files is not the generator's work
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(cards);
    state.counters["pages"] = static_cast<double>(pages);
}

// The floor: the same card files and register rewrites, written the same crash-safe
// way (a file aside, then a rename), from numbers and a card made in advance.
void fillFloor(benchmark::State& state) {
    ClockRandom random;
    const auto card = GenerateSixCards(random)[0];
    const std::vector<std::string> lines(card.begin(), card.end());
    std::vector<std::string> numbers;
    for (int n = 0; n < CardGenerator::kGeneratedCardsLimit; ++n) numbers.push_back(std::to_string(100000 + n));
    long cards = 0, pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_unique<test::TempFolder>();
        const auto folder = root->path() / "GeneratedCards";
        std::filesystem::create_directories(folder);
        const auto registerFile = folder / CardNumberRegistry::kFileName;
        std::vector<std::string> issued;
        state.ResumeTiming();

        cards = pages = 0;
        int files = 0;
        while (files < CardGenerator::kGeneratedCardsLimit) {
            for (int i = 0; i < 6; ++i) {
                const std::string& number = numbers[static_cast<size_t>(cards)];
                LineWriter::write(folder / (number + ".txt"), lines);
                issued.push_back(number);
                ++cards;
            }
            LineWriter::write(registerFile, issued);
            files = static_cast<int>(cards) + 1;
            ++pages;
        }

        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(cards);
    state.counters["pages"] = static_cast<double>(pages);
}

// Issuing one number into a register already holding range(0) numbers.
void BM_IssueNumberAtRegisterSize(benchmark::State& state) {
    CardNumberRegistry registry;
    for (int n = 100000; registry.size() < state.range(0); n += 7) registry.add(std::to_string(n));
    ClockRandom random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.NextUniqueCardNumber(random));
        registry.dropLast(1);  // the same size for every round
    }
}
BENCHMARK(BM_IssueNumberAtRegisterSize)->Arg(0)->Arg(1000)->Arg(16000)->Arg(32000);

// The console report, keeping the fill's and the floor's times for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // By kind, in milliseconds: the elapsed time and the processor time (which other
    // work on the machine disturbs less).
    std::map<std::string, std::vector<double>> times, cpu;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            for (const char* kind : {"BM_FillFolderTo30000Cards", "BM_FillFloor"})
                if (name.starts_with(std::string(kind) + "/")) {
                    times[kind].push_back(run.GetAdjustedRealTime());
                    cpu[kind].push_back(run.GetAdjustedCPUTime());
                }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace
}  // namespace vuvudi

int main(int argc, char** argv) {
    using namespace vuvudi;
    for (int round = 1; round <= kRounds; ++round) {
        const std::string suffix = "/round:" + std::to_string(round);
        benchmark::RegisterBenchmark(("BM_FillFolderTo30000Cards" + suffix).c_str(), fillFolder)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("BM_FillFloor" + suffix).c_str(), fillFloor)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (auto* kind : {&reporter.times, &reporter.cpu}) {
        const double fill = median((*kind)["BM_FillFolderTo30000Cards"]);
        const double floor = median((*kind)["BM_FillFloor"]);
        if (fill > 0 && floor > 0)
            std::printf("median %s fill %.0f ms, floor %.0f ms over %zu rounds: ratio %.2f\n",
                        kind == &reporter.times ? "elapsed" : "processor", fill, floor,
                        (*kind)["BM_FillFloor"].size(), fill / floor);
    }
    benchmark::Shutdown();
    return 0;
}
