#pragma once

#include <vector>

namespace vuvudi {

// A sheet's size in points (1/72 inch), upright.
struct PaperSize {
    double width = 0;
    double height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The papers a printer says it takes.
struct PrinterPapers {
    // The sizes it names.
    std::vector<PaperSize> sizes;
    // Whether it also takes a size of the caller's choosing, and within what limits.
    bool customSizes = false;
    PaperSize leastCustom;
    PaperSize mostCustom;
    // The paper it uses unless asked otherwise; empty when it names none.
    PaperSize ownDefault;

    // A PDF file, which takes a sheet of any size.
    static PrinterPapers anySize();
};

// Whether the printer takes paper of `size`, to within a point: one of its own sizes, or
// a size of the caller's choosing within its limits.
bool takesPaper(const PrinterPapers& printer, PaperSize size);

// The paper a page of `page` is printed on: its own when the printer takes it; otherwise
// the printer's own paper, which the page is then shrunk onto (a printer cannot be sent
// a sheet it does not have). A printer that names no paper of its own is asked for the
// page's.
PaperSize paperFor(const PrinterPapers& printer, PaperSize page);

}  // namespace vuvudi
