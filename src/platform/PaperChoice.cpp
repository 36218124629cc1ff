/*
 * Chooses the sheet a page is printed on, matching sizes to within one point.
 */
#include "platform/PaperChoice.h"

#include <cmath>
#include <limits>

namespace vuvudi {

namespace {

// Printers report sizes rounded to whole points.
constexpr double kSlack = 1;

bool sameSize(PaperSize a, PaperSize b) {
    return std::abs(a.width - b.width) < kSlack && std::abs(a.height - b.height) < kSlack;
}

}  // namespace

// Infinite upper limits with the default zero lower limits let takesPaper accept any positive
// size.
PrinterPapers PrinterPapers::anySize() {
    PrinterPapers papers;
    papers.customSizes = true;
    const double unlimited = std::numeric_limits<double>::infinity();
    papers.mostCustom = {unlimited, unlimited};
    return papers;
}

bool takesPaper(const PrinterPapers& printer, PaperSize size) {
    for (const PaperSize& own : printer.sizes)
        if (sameSize(own, size)) return true;
    // Named sizes are tried first; the custom range adds one point at each end, so a least width
    // of 200 accepts 199.5.
    if (!printer.customSizes) return false;
    const PaperSize& least = printer.leastCustom;
    const PaperSize& most = printer.mostCustom;
    return size.width >= least.width - kSlack && size.height >= least.height - kSlack &&
           size.width <= most.width + kSlack && size.height <= most.height + kSlack;
}

PaperSize paperFor(const PrinterPapers& printer, PaperSize page) {
    // A printer naming no default paper is asked for the page's size even when it does not take
    // it.
    if (printer.ownDefault.empty() || takesPaper(printer, page)) return page;
    return printer.ownDefault;
}

}  // namespace vuvudi
