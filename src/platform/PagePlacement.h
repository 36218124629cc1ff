#pragma once

namespace vuvudi {

// Where a page goes on a printer's sheet, all in twips from the sheet's top left corner:
// at the top left corner of the area the printer can print, at its own size, or, when
// that area is smaller than the page, scaled down to fit it whole, keeping its
// proportions. Nothing of the page lies outside that area.
struct PagePlacement {
    struct Area {
        double left = 0, top = 0, width = 0, height = 0;
    };

    double left = 0;
    double top = 0;
    double scale = 1;

    static PagePlacement fit(double pageWidth, double pageHeight, const Area& printable);
};

}  // namespace vuvudi
