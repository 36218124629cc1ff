#pragma once

#include <array>
#include <string>

#include "patterns/CellSet.h"
#include "platform/BallLabel.h"

namespace vuvudi {

// The custom pattern editor's five-by-five grid. Each cell has three stacked
// pictures, blue (not in the pattern), red (in it) and grey (its letter is not
// called); which of them show is the cell's state. Usually exactly one shows, but
// two states matter beyond that:
//  - an empty cell shows none (a saved word other than "red", "blue" or "grey"):
//    it takes no click and keeps its word when saved again;
//  - a doubled cell shows grey over blue or red (a preset drawn into a column of a
//    letter not called): the grey picture lies on top and takes its clicks.
class CustomGrid {
public:
    struct Cell {
        bool blue = true;
        bool red = false;
        bool grey = false;
        bool operator==(const Cell&) const = default;
    };
    using Words = std::array<std::string, kCells>;

    const Cell& cell(int index) const { return cells_.at(index); }

    // Every cell blue.
    void clear();
    // A click on the cell's topmost picture: blue puts the cell into the pattern, red
    // takes it out, grey and an empty cell do nothing. Returns whether it changed.
    bool click(int index);
    // A letter's five cells grey (not called) or blue (called again, none in the pattern).
    void setColumnGrey(int column, bool grey);
    // A preset: its cells red, the others blue; grey pictures stay.
    void applyPreset(CellSet cells);

    // The cells whose red picture is up, a doubled cell's too.
    CellSet redCells() const;
    // The cells that show red: the pattern as the caller sees it, handed over and saved.
    CellSet patternCells() const;
    // The letters whose five grey pictures all show.
    ColumnSet greyLetters() const;

    // The words of the grid as it shows them, grey over red over blue (a doubled
    // cell shows grey); an empty cell keeps the word it had in `words`.
    void toWords(Words& words) const;
    // The grid of 25 words, compared whole and case-sensitively; any other text
    // gives an empty cell.
    static CustomGrid fromWords(const Words& words);

    bool operator==(const CustomGrid&) const = default;

private:
    std::array<Cell, kCells> cells_{};
};

}  // namespace vuvudi
