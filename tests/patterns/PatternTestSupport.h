#pragma once

#include <array>
#include <string>

#include "patterns/CellSet.h"
#include "patterns/ChooseGame.h"
#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi::test {

// A loaded board as the start window leaves it, with the chooser reached through it.
struct PatternFixture : ::testing::Test {
    PatternFixture() : board(t.forms().get<Zavar75V3>()) { board.draw.MaxCallNumLBL = "75"; }

    ChooseGame& chooser() { return t.forms().get<ChooseGame>(); }
    // Applies a game by its name, as every path does.
    GamePlan::Branch apply(const QString& name) {
        ChooseGame& c = chooser();
        c.LoadGameNameTXT = name;
        return c.CheckGameName();
    }
    void call(int times) {
        for (int i = 0; i < times; ++i) board.CallANumberButton_Click();
    }
    // The game list entries the board shows.
    std::vector<std::string> listShown() const {
        std::vector<std::string> out;
        for (int i = 0; i < board.YourGameList->listCount(); ++i)
            out.push_back(board.YourGameList->list(i).toStdString());
        return out;
    }

    TestServices t;
    Zavar75V3& board;
};

// The cells of a preview that are shown.
template <size_t N>
CellSet shownCells(const std::array<Image*, N>& cells) {
    CellSet set;
    for (size_t i = 0; i < N; ++i)
        if (Form::shown(cells[i])) set.insert(static_cast<int>(i));
    return set;
}

// The letters whose toggle of a set (1..3) shows them not called.
inline ColumnSet excludedLetters(const Zavar75V3& board, int set) {
    ColumnSet letters;
    for (int c = 0; c < 5; ++c)
        if (Form::shown(board.excludedImage(set, c))) letters.insert(c);
    return letters;
}

// The letters whose overlay shows on the board's normal (0) or big (1) preview.
inline ColumnSet overlaid(const Zavar75V3& board, int preview) {
    ColumnSet letters;
    for (int c = 0; c < 5; ++c)
        if (Form::shown(board.letterOverlay(preview, c))) letters.insert(c);
    return letters;
}

inline ColumnSet overlaid(const ChooseGame& chooser) {
    ColumnSet letters;
    for (int c = 0; c < 5; ++c)
        if (Form::shown(chooser.overlay(c))) letters.insert(c);
    return letters;
}

// "BINGO"[c] for a ColumnSet's letters, for readable failures.
inline std::string letters(ColumnSet set) {
    return set.letters();
}

}  // namespace vuvudi::test
