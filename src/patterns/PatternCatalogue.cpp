/*
 * Holds the built-in patterns as one constexpr table and answers lookups by game name, game key or
 * board caption. Each lookup returns the first matching row, or null when none matches. Rows are
 * built at compile time from short texts through CellSet::parse and ColumnSet::parse, and are
 * never written afterwards, so the pointers and references handed out stay valid. Around the table
 * sit helpers that build captions and title-picture paths from a row and turn a row's toggle
 * letters into ToggleWrite values. Another helper lists every distinct turned and mirrored form of
 * the shape for rows that allow turned forms.
 */
#include "patterns/PatternCatalogue.h"

#include <algorithm>

namespace vuvudi {

namespace {

// Both helpers wrap parse so that each row can be written as short texts such as "0, 4, 20, 24" or
// "ING". Being constexpr, the whole table is built at compile time.
constexpr CellSet cells(std::string_view text) {
    return CellSet::parse(text);
}
constexpr ColumnSet letters(std::string_view text) {
    return ColumnSet::parse(text);
}

// Toggle writes: a pattern that calls every letter shows them called in sets 2 and
// 3 and leaves set 1 alone.
constexpr std::array<std::string_view, 3> kAllCalled = {".....", "ccccc", "ccccc"};
// Each string covers one set, with one character per column B..O. 'c' writes Called, 'x' writes
// Excluded, and any other character, such as '.', keeps the toggle as it is. For example, Big X's
// "ccxcc" excludes only column 2, N, in every set.
constexpr std::array<std::string_view, 3> kNoToggles = {".....", ".....", "....."};

// A printed card of a game without a pattern of its own keeps every number readable.
constexpr std::string_view kEveryCell = "0-24";

// Each row: names and title picture; limit, size, letters out and cells; the chooser's
// texts and the letter toggles; the printed card's banner and open cells. Big T, Big I,
// Big Z and Flying Kite leave open on a printed card every cell of every turned form of
// their shape; All Around The Free keeps the centre open with its ring.
// clang-format off
constexpr std::array<BuiltInPattern, PatternCatalogue::kCount> kRows = {{
    {0, "No Pattern Game", "NoPattern", "NO PATTERN", "NoPattern.bmp", "No Pattern", "NoPattern_Click",
     "75", "", letters(""), cells(""), cells(""), false,
     "No Pattern. This pattern resets the settings of the B,I,N,G,Os", "", kNoToggles,
     0, "No Pattern", cells(kEveryCell)},
    {1, "Big X Game", "BigX", "BIG X", "BigX.bmp", "Big X", "BIGX_Click",
     "60", "9", letters("N"), cells("0, 4, 6, 8, 12, 16, 18, 20, 24"),
     cells("0, 4, 6, 8, 12, 16, 18, 20, 24"), false,
     "No Ns are called.", "", {"ccxcc", "ccxcc", "ccxcc"},
     1, "Big X", cells("0, 4, 6, 8, 12, 16, 18, 20, 24")},
    {2, "4 Corners Game", "4Corners", "Four Corners", "FourCorners.bmp", "Four Corners",
     "FourCornersButton_Click",
     "30", "4", letters("ING"), cells("0, 4, 20, 24"), cells("0, 4, 20, 24"), false,
     "No Is, Ns, or Gs are called.", "", {".xxx.", "cxxxc", ".xxx."},
     19, "Four Corners", cells("0, 4, 20, 24")},
    {3, "One Line Anyway Game", "OneLine", "One Line Anyway", "OneLine.bmp", "One Line Anyway",
     "OneLineAnwayButton_Click",
     "75", "", letters(""), cells("2, 7, 12, 17, 22"), cells(""), false,
     "Lines can be any 5 number (4 if including free) combo. Vertically, horizontally, or diagonally.",
     "ZavarCardOneLine", kAllCalled,
     2, "One Line Anyway", cells(kEveryCell)},
    {4, "Two Lines Anyway Game", "TwoLines", "Two Lines Any Way", "TwoLines.bmp", "Two Lines Anyway",
     "TwoLinesAnywayButton_Click",
     "75", "", letters(""), cells("2, 4, 7, 8, 12, 16, 17, 20, 22"), cells(""), false,
     "2 lines can be any 5 number (4 if including free) combo. Vertically, horizontally, or diagonally.",
     "ZavarCardsTwoLines", kAllCalled,
     3, "Two Lines Anyway", cells(kEveryCell)},
    {5, "Full Card Game", "FullCard", "Full Card", "FullCard.bmp", "Full Card", "FullCardButton_Click",
     "75", "25", letters(""), cells("0-24"), cells(""), false,
     "All spaces on bingo card covered.", "ZavarCardFullCard", kAllCalled,
     6, "Full Card", cells(kEveryCell)},
    {6, "Big T Game", "BigT", "BIG T", "BigT.bmp", "Big T", "BigTButton_Click",
     "75", "9", letters(""), cells("0, 5, 10-15, 20"), cells("0-5, 7, 9-15, 17, 19-24"), true,
     "Big T can be sideways or upside down as well.", "ZavarCardBigT", kAllCalled,
     7, "Big T", cells("0-5, 7, 9-15, 17, 19-24")},
    {7, "Small t Game", "SmallT", "Small T", "SmallT.bmp", "Small T", "SmallTButton_Click",
     "75", "9", letters(""), cells("2, 7, 10-14, 17, 22"), cells("2, 7, 10-14, 17, 22"), false,
     "No description", "", kAllCalled,
     8, "Small t", cells("2, 7, 10-14, 17, 22")},
    {8, "Big Z Game", "BigZ", "BIG Z", "BigZ.bmp", "Big Z", "BigZButton_Click",
     "75", "13", letters(""), cells("0, 4, 5, 8-10, 12, 14-16, 19, 20, 24"),
     cells("0-6, 8-10, 12, 14-16, 18-24"), true,
     "Also known as the BIG N if sideways.", "ZavarCardBigZ", kAllCalled,
     9, "Big Z", cells("0-6, 8-10, 12, 14-16, 18-24")},
    {9, "Big I Game", "BigI", "BIG I", "BigI.bmp", "Big I", "BigIButton_Click",
     "75", "13", letters(""), cells("0, 4, 5, 9-15, 19, 20, 24"), cells("0-5, 7, 9-15, 17, 19-24"), true,
     "Also known as the BIG H if sideways.", "ZavarCardBigI", kAllCalled,
     10, "Big I", cells("0-5, 7, 9-15, 17, 19-24")},
    {10, "Boat Anchor Game", "BoatAnchor", "Boat Anchor", "BoatAnchor.bmp", "Boat Anchor",
     "BoatAnchorButton_Click",
     "75", "13", letters(""), cells("0, 3, 5, 9-15, 19, 20, 23"), cells("0, 3, 5, 9-15, 19, 20, 23"), false,
     "No description.", "", kAllCalled,
     11, "Boat Anchor", cells("0, 3, 5, 9-15, 19, 20, 23")},
    {11, "Small Diamond Game", "SmallDiamond", "Small Diamond", "SmallDiamond.bmp", "Small Diamond",
     "SmallDiamondButton_Click",
     "45", "5", letters("BO"), cells("7, 11-13, 17"), cells("7, 11-13, 17"), false,
     "No Bs or Os are called.", "", {"x...x", "xcccx", "xcccx"},
     12, "Small Diamond", cells("7, 11-13, 17")},
    {12, "Big Diamond Game", "BigDiamond", "BIG DIAMOND", "BigDiamond.bmp", "Big Diamond",
     "BigDiamondButton_Click",
     "75", "13", letters(""), cells("2, 6-8, 10-14, 16-18, 22"), cells("2, 6-8, 10-14, 16-18, 22"), false,
     "No description.", "", kAllCalled,
     13, "BIG DIAMOND", cells("2, 6-8, 10-14, 16-18, 22")},
    {13, "Flying Kite Game", "FlyingKite", "Flying Kite", "Kite.bmp", "Flying Kite", "KiteButton_Click",
     "60", "7", letters("N"), cells("0, 1, 5, 6, 12, 18, 24"),
     cells("0, 1, 3-6, 8, 9, 12, 15, 16, 18-21, 23, 24"), true,
     "No Ns are called. Can be backwards or upside down.", "ZavarCardKite", {".cxc.", "ccxcc", "ccxcc"},
     14, "Flying Kite", cells("0, 1, 3-6, 8, 9, 12, 15, 16, 18-21, 23, 24")},
    {14, "Three Candles / Pitch Fork Game", "Candles/PitchFork", "3 Candles / Pitch Fork", "PitchFork.bmp",
     "Pitch Fork / Three Candles", "PitchForkButton_Click",
     "75", "13", letters(""), cells("0-2, 7, 10-14, 17, 20-22"), cells("0-2, 7, 10-14, 17, 20-22"), false,
     "No description.", "", kAllCalled,
     15, "Three Candles", cells("0-2, 7, 10-14, 17, 20-22")},
    {15, "Palm Tree Game", "Palm Tree", "Palm Tree", "PalmTree.bmp", "Palm Tree", "PalmTreeButton_Click",
     "75", "13", letters(""), cells("0-2, 5, 10-15, 20-22"), cells("0-2, 5, 10-15, 20-22"), false,
     "No description.", "", kAllCalled,
     16, "Palm Tree", cells("0-2, 5, 10-15, 20-22")},
    {16, "Arrow Game", "Arrow", "Arrow", "Arrow.bmp", "Arrow", "ArrowButton_Click",
     "75", "11", letters(""), cells("2, 6, 7, 10-14, 16, 17, 22"), cells("2, 6, 7, 10-14, 16, 17, 22"), false,
     "No description.", "", kAllCalled,
     17, "Arrow", cells("2, 6, 7, 10-14, 16, 17, 22")},
    {17, "Checkered Board Game", "Checkered", "Checkered Board", "CheckeredBoard.bmp", "Checkered Board",
     "CheckeredBoardButton_Click",
     "75", "13", letters(""), cells("0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24"),
     cells("0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24"), false,
     "No description.", "", kAllCalled,
     18, "Checkered Board", cells("0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24")},
    {18, "All Around The Free", "AllAroundTheFree", "All Around The Free", "AllAroundTheFree.bmp",
     "All Around The Free", "AllAroundTheFreeButton_Click",
     "45", "8", letters("BO"), cells("6-8, 11, 13, 16-18"), cells("6-8, 11, 13, 16-18"), false,
     "No Bs or Os are called.", "", {"x...x", "x...x", "x...x"},
     4, "All Around The Free", cells("6-8, 11-13, 16-18")},
    {19, "Picture Frame Game", "PictureFrame", "Picture Frame", "PictureFrame.bmp", "Picture Frame",
     "PictureFrameButton_Click",
     "75", "16", letters(""), cells("0-5, 9, 10, 14, 15, 19-24"), cells("0-5, 9, 10, 14, 15, 19-24"), false,
     "Opposite of all around the free.", "", kAllCalled,
     5, "Picture Frame", cells("0-5, 9, 10, 14, 15, 19-24")},
}};
// clang-format on

template <typename Field>
const BuiltInPattern* find(Field field, std::string_view value) {
    // The table is scanned in position order with an exact, case-sensitive comparison, and the
    // first equal row wins. The field is a pointer to member, so one function serves gameName,
    // gameKey and patternTitle alike.
    for (const BuiltInPattern& row : kRows)
        if (row.*field == value) return &row;
    return nullptr;
}

// The cell that cell (column, row) lands on after `turns` quarter turns, mirrored
// left to right first when asked.
int transformed(int cell, int turns, bool mirror) {
    // Mirroring happens before turning, so the mirrored pass with 0 to 3 turns gives the four
    // reflected forms. Each turn maps (c, r) to (4 - r, c): starting at (1, 0), one turn gives (4,
    // 1) and a second gives (3, 4).
    int c = cellColumn(cell), r = cellRow(cell);
    if (mirror) c = 4 - c;
    for (int t = 0; t < turns; ++t) {
        const int nc = 4 - r, nr = c;
        c = nc;
        r = nr;
    }
    return cellIndex(c, r);
}

}  // namespace

ToggleWrite BuiltInPattern::toggleWrite(int set, int column) const {
    // Any set outside 1..3 or column outside 0..4 yields Keep before the toggles array is indexed.
    if (set < 1 || set > 3 || column < 0 || column > 4) return ToggleWrite::Keep;
    switch (toggles[set - 1][column]) {
        case 'c':
            return ToggleWrite::Called;
        case 'x':
            return ToggleWrite::Excluded;
        default:
            return ToggleWrite::Keep;
    }
}

const std::array<BuiltInPattern, PatternCatalogue::kCount>& PatternCatalogue::all() {
    return kRows;
}

const BuiltInPattern& PatternCatalogue::at(int position) {
    // std::array::at throws std::out_of_range for a position outside the table.
    return kRows.at(position);
}

// Only the exact full game name matches: "Big X Game" finds row 1, but "big x game" or "Big X"
// finds nothing.
const BuiltInPattern* PatternCatalogue::byName(std::string_view gameName) {
    return find(&BuiltInPattern::gameName, gameName);
}

const BuiltInPattern* PatternCatalogue::byKey(std::string_view gameKey) {
    return find(&BuiltInPattern::gameKey, gameKey);
}

const BuiltInPattern* PatternCatalogue::byBoardCaption(std::string_view boardCaption) {
    // A caption without the board prefix finds nothing; otherwise the prefix is cut off and the
    // rest is compared with patternTitle. This undoes boardCaption below, giving a row back
    // whenever no earlier row shares its title.
    if (!boardCaption.starts_with(captions::kBoardPrefix)) return nullptr;
    return find(&BuiltInPattern::patternTitle, boardCaption.substr(captions::kBoardPrefix.size()));
}

std::string PatternCatalogue::boardCaption(const BuiltInPattern& row) {
    return std::string(captions::kBoardPrefix) + std::string(row.patternTitle);
}

std::string PatternCatalogue::trackerCaption(const BuiltInPattern& row) {
    return std::string(captions::kTrackerPrefix) + std::string(row.patternTitle);
}

std::string PatternCatalogue::titlePicturePath(const BuiltInPattern& row) {
    // The folder text and the picture name are joined with nothing added between them, for example
    // kTitlePictureFolder followed by "BigX.bmp".
    return std::string(kTitlePictureFolder) + std::string(row.titlePicture);
}

std::vector<CellSet> PatternCatalogue::forms(const BuiltInPattern& row) {
    // The row's own cells always come first and are the only form when turnedForms is false. The
    // loop's first pass (no mirror, no turns) reproduces them, and the std::find test drops it. In
    // the same way, any shape with symmetries yields fewer than the eight possible forms.
    std::vector<CellSet> out{row.boardCells};
    if (!row.turnedForms) return out;
    for (bool mirror : {false, true}) {
        for (int turns = 0; turns < 4; ++turns) {
            CellSet form;
            for (int cell : row.boardCells.cells()) form.insert(transformed(cell, turns, mirror));
            if (std::find(out.begin(), out.end(), form) == out.end()) out.push_back(form);
        }
    }
    return out;
}

std::optional<std::string> PatternCatalogue::gameNameForPrinting(std::string_view boardCaption,
                                                                 std::string_view loadGameName) {
    // A custom board caption prints the name given for loading. A built-in caption prints that
    // row's full game name: the board prefix followed by "BIG X" gives "Big X Game". Any other
    // caption gives nullopt.
    if (boardCaption == captions::kBoardCustom) return std::string(loadGameName);
    if (const BuiltInPattern* row = byBoardCaption(boardCaption)) return std::string(row->gameName);
    return std::nullopt;
}

std::string PatternCatalogue::bigPatternCaption(std::string_view gameKey) {
    // The game key is not looked up in the table, so keys such as "CUSTOM" or "None" get the
    // prefix too.
    return std::string(captions::kBigPatternPrefix) + std::string(gameKey);
}

}  // namespace vuvudi
