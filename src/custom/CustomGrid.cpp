/*
 * Keeps each cell's blue, red and grey flags and changes them by clicks, whole columns, presets
 * and clears. Reads them back as cell or column sets, or as the 25 words a pattern file holds.
 */
#include "custom/CustomGrid.h"

#include "patterns/CustomPatternFile.h"

namespace vuvudi {

void CustomGrid::clear() {
    cells_.fill(Cell{});
}

bool CustomGrid::click(int index) {
    if (index < 0 || index >= kCells) return false;
    Cell& c = cells_[index];
    // Grey is tested first, so a doubled cell ignores clicks even when red or blue.
    if (c.grey) return false;
    if (c.red) {
        c.red = false;
        c.blue = true;
        return true;
    }
    if (c.blue) {
        c.blue = false;
        c.red = true;
        return true;
    }
    // An empty cell, with no flag set, falls through unchanged.
    return false;
}

void CustomGrid::setColumnGrey(int column, bool grey) {
    // Rewrites the whole cell, so greying or ungreying a column also drops its red cells from the
    // pattern.
    for (int row = 0; row < 5; ++row) cells_.at(cellIndex(column, row)) = Cell{!grey, false, grey};
}

void CustomGrid::applyPreset(CellSet cells) {
    for (int i = 0; i < kCells; ++i) {
        cells_[i].red = cells.contains(i);
        cells_[i].blue = !cells.contains(i);
    }
}

CellSet CustomGrid::redCells() const {
    CellSet set;
    for (int i = 0; i < kCells; ++i)
        if (cells_[i].red) set.insert(i);
    return set;
}

CellSet CustomGrid::patternCells() const {
    CellSet set;
    for (int i = 0; i < kCells; ++i)
        if (cells_[i].red && !cells_[i].grey) set.insert(i);
    return set;
}

ColumnSet CustomGrid::greyLetters() const {
    ColumnSet set;
    for (int column = 0; column < 5; ++column) {
        bool grey = true;
        for (int row = 0; row < 5; ++row) grey = grey && cells_[cellIndex(column, row)].grey;
        if (grey) set.insert(column);
    }
    return set;
}

void CustomGrid::toWords(Words& words) const {
    for (int i = 0; i < kCells; ++i) {
        const Cell& c = cells_[i];
        // No flag set writes nothing, keeping the word already in that slot.
        if (c.grey)
            words[i] = kGreyCell;
        else if (c.red)
            words[i] = kRedCell;
        else if (c.blue)
            words[i] = kBlueCell;
    }
}

CustomGrid CustomGrid::fromWords(const Words& words) {
    CustomGrid grid;
    for (int i = 0; i < kCells; ++i)
        grid.cells_[i] = Cell{words[i] == kBlueCell, words[i] == kRedCell, words[i] == kGreyCell};
    return grid;
}

}  // namespace vuvudi
