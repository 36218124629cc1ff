#pragma once

#include <string>

#include "custom/CustomGame.h"
#include "patterns/ChooseGame.h"
#include "patterns/PatternTestSupport.h"

namespace vuvudi::test {

// A board in play with the custom pattern editor reached through it.
struct CustomFixture : PatternFixture {
    CustomGame& editor() { return t.forms().get<CustomGame>(); }
    bool editorOpen() { return t.forms().find<CustomGame>() != nullptr; }
    // The 25 CellWord lines of a pattern file: `red` cells, `grey` letters, blue elsewhere.
    static std::string patternFile(CellSet red, ColumnSet grey = {}) {
        std::string out;
        for (int i = 0; i < 25; ++i)
            out += std::string(grey.contains(cellColumn(i)) ? "grey"
                               : red.contains(i)            ? "red"
                                                            : "blue") +
                   "\r\n";
        return out;
    }
    void savePatternFile(const std::string& name, CellSet red, ColumnSet grey = {}) {
        t.files().write("CustomGames/" + name + ".txt", patternFile(red, grey));
    }
    void click(CustomGame& e, CellSet cells) {
        for (int i : cells.cells()) e.blue_Click(i);
    }
    // The cells whose red picture shows in the editor.
    static CellSet redShown(const CustomGame& e) { return shownCells(e.SelectedBlock); }
    // The letters that show out in the editor: Call button and green light.
    static ColumnSet outInEditor(const CustomGame& e) {
        ColumnSet out;
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(Form::shown(e.callButton(c)), !Form::shown(e.removeButton(c))) << c;
            EXPECT_EQ(Form::shown(e.onLight(c)), Form::shown(e.callButton(c))) << c;
            EXPECT_EQ(Form::shown(e.offLight(c)), !Form::shown(e.onLight(c))) << c;
            if (Form::shown(e.callButton(c))) out.insert(c);
        }
        return out;
    }
};

}  // namespace vuvudi::test
