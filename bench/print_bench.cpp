// A print run as the caller makes it: twenty pages of six cards, shaded for a game,
// printed through the real Qt printer code into a PDF file. Reports the time a page
// takes, the peak memory, and the memory after each page, which must stay flat.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <fstream>
#include <memory>

#include "cards/PrintPatternV5.h"
#include "platform/widgets/QtServices.h"
#include "printing/ZavarPrintOptions.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

// Reads /proc/self/statm, whose second field is the resident set in pages, and converts it to
// megabytes; for example, 25,600 pages of 4096 bytes give 100 MB.
double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// On Linux ru_maxrss counts kilobytes, so dividing by 1024 gives megabytes; it is the peak of the
// whole process, across all iterations.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Passes every page on to the real printer and notes the memory after each.
class MeasuringPrinter final : public Printer {
public:
    // Keeps only a reference, so the real printer must outlive this object; below, pdfPrinter is
    // released only after the services that use this printer.
    explicit MeasuringPrinter(Printer& real) : real_(real) {}
    bool hasDefaultPrinter() override { return real_.hasDefaultPrinter(); }
    Outcome printPage(QSize pageTwips, const PageDrawing& draw) override {
        const Outcome outcome = real_.printPage(pageTwips, draw);
        // Taken after the real page has been printed, so each entry includes whatever that page
        // left in memory.
        residentAfterPage.push_back(residentMegabytes());
        return outcome;
    }
    std::vector<double> residentAfterPage;

private:
    Printer& real_;
};

void BM_TwentyPagesOfSixCardsIntoAPdf(benchmark::State& state) {
    std::vector<double> resident;
    double runMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto installed = std::make_unique<test::InstalledProgramFolder>();
        ClockRandom random;
        test::RecordingSound sound;
        const QString pdf = QString::fromStdString((installed->path() / "run.pdf").string());
        auto pdfPrinter = std::make_unique<QtPrinter>(pdf);
        MeasuringPrinter printer(*pdfPrinter);
        test::RecordingMessageBox messages;
        test::RecordingShell shell;
        auto services =
            std::make_unique<Services>(installed->folder(), random, sound, printer, messages, shell);
        PrintPatternV5& generator = services->forms().get<PrintPatternV5>();
        generator.GameList->setListIndex(generator.GameList->findExact("Big Diamond Game"));
        generator.PrintOutCardButton_Click();
        ZavarPrintOptions& options = *services->forms().find<ZavarPrintOptions>();
        options.Card_Click(20);
        state.ResumeTiming();

        // Timed separately from the framework so that ms_per_page covers only the print and the
        // PDF's finishing, not the paused setup.
        const auto start = std::chrono::steady_clock::now();
        options.STARTPrintingButton_Click();
        pdfPrinter->finish();
        runMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        // One memory entry is pushed per printed page, so a count other than 20 means the run
        // printed a different number of pages.
        if (printer.residentAfterPage.size() != 20) state.SkipWithError("the run did not print 20 pages");
        resident = printer.residentAfterPage;
        // Teardown order follows the references: the services use the measuring printer, that
        // printer uses pdfPrinter, and the PDF file lives inside the installed folder.
        services.reset();
        test::processEvents();
        pdfPrinter.reset();
        installed.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 20);
    // Only the last iteration's entries survive; growth is taken from page 2 to page 20, so 80.0
    // and 81.5 MB report 1.5.
    if (resident.size() == 20) {
        state.counters["rss_after_page_2_MB"] = resident[1];
        state.counters["rss_after_page_20_MB"] = resident[19];
        state.counters["rss_growth_pages_2_to_20_MB"] = resident[19] - resident[1];
    }
    state.counters["peak_rss_MB"] = peakMegabytes();
    // With three iterations totalling 1800 ms, this gives 1800 / (20 × 3) = 30 ms a page.
    state.counters["ms_per_page"] = runMs / (20.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TwentyPagesOfSixCardsIntoAPdf)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vuvudi

int main(int argc, char** argv) {
    // Keeps any platform already named in the environment; otherwise it uses offscreen, and it is
    // set before QApplication is constructed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
