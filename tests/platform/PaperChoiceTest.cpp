/*
 * Checks how paperFor picks paper for the card page from what a printer reports: its named sizes,
 * whether it takes custom sizes and within which bounds, and its own default.
 */
#include <gtest/gtest.h>

#include "platform/PaperChoice.h"

namespace vuvudi {
namespace {

// The card page is 8.5 x 13 inches. A printer that takes that paper gets it; any other
// prints on its own paper, never on a size it does not have.
TEST(PaperChoice, ThePagesPaperWhenThePrinterTakesItElseThePrintersOwn) {
    // Sizes are in points: 612 x 936 is 8.5 x 13 inches at 72 points per inch.
    const PaperSize page{612, 936};
    const PaperSize letter{612, 792}, a4{595, 842}, legal{612, 1008};
    const struct {
        const char* printer;
        // Given in order: the named sizes, whether custom sizes are taken, the smallest and
        // largest custom size, and the printer's own paper, which every case that does not get the
        // page expects back.
        PrinterPapers papers;
        PaperSize expected;
    } cases[] = {
        {"names the page's paper", {{letter, {612, 936}}, false, {}, {}, letter}, page},
        {"names it rounded to points", {{a4, {612.4, 935.6}}, false, {}, {}, a4}, page},
        {"Letter only", {{letter}, false, {}, {}, letter}, letter},
        {"A4 and Legal, A4 its own", {{a4, legal}, false, {}, {}, a4}, a4},
        {"the page's paper on its side only", {{{936, 612}}, false, {}, {}, letter}, letter},
        {"custom sizes up to the page", {{letter}, true, {72, 72}, {612, 936}, letter}, page},
        {"custom sizes up to Legal", {{letter}, true, {72, 72}, legal, letter}, page},
        {"custom sizes, too short", {{letter}, true, {72, 72}, {612, 900}, letter}, letter},
        {"custom sizes, too narrow", {{a4}, true, {72, 72}, {600, 1008}, a4}, a4},
        {"custom sizes, wider ones only", {{letter}, true, {700, 72}, {1000, 1000}, letter}, letter},
        {"names no paper of its own", {{}, false, {}, {}, {}}, page},
        {"a PDF file", PrinterPapers::anySize(), page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        const PaperSize paper = paperFor(c.papers, page);
        // Exact comparison: a named size of 612.4 x 935.6 must come back as the page's own 612 x
        // 936.
        EXPECT_EQ(paper.width, c.expected.width);
        EXPECT_EQ(paper.height, c.expected.height);
    }
}

}  // namespace
}  // namespace vuvudi
