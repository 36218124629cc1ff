// The card generator at full size: a fresh program folder filled page by page until
// the stored-card limit refuses the next page, and issuing a number into registers of
// growing size (the time must stay flat).
#include <benchmark/benchmark.h>

#include <memory>

#include "cards/CardGenerator.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

// As the window runs it: the load step's page of six, then new pages of six until
// the limit refuses one. Every page writes its card files and the register.
void BM_FillFolderTo30000Cards(benchmark::State& state) {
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
BENCHMARK(BM_FillFolderTo30000Cards)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

}  // namespace
}  // namespace vuvudi

BENCHMARK_MAIN();
