#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "patterns/CellSet.h"
#include "platform/BallLabel.h"

namespace vuvudi {

// The colours of a card tracker cell, &HBBGGRR as its label holds them. A cell's
// state lives only in its two colours and is compared exactly: called is a back
// colour of 255 and nothing else.
namespace cellcolour {
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kButtonText = 0x80000012;  // the system's button-text colour
inline constexpr std::uint32_t kBlanked = 0x404040;
inline constexpr std::uint32_t kCalled = 0x0000FF;
inline constexpr std::uint32_t kOutside = 0x808080;
}  // namespace cellcolour

struct CellColours {
    std::uint32_t fore = cellcolour::kBlanked;
    std::uint32_t back = cellcolour::kBlanked;
    constexpr bool operator==(const CellColours&) const = default;
};

inline constexpr CellColours kAvailableCell{cellcolour::kBlack, cellcolour::kWhite};
inline constexpr CellColours kAvailableCorner{cellcolour::kButtonText, cellcolour::kWhite};
inline constexpr CellColours kBlankedCell{cellcolour::kBlanked, cellcolour::kBlanked};

// The twelve yellow line overlays of the card, by index: VerticalLine1..5 (columns
// B..O) are 0..4, HorizontalLine1..5 (rows 1..5) are 5..9, DiagonalLine1 (B1 to O5)
// is 10 and DiagonalLine2 (B5 to O1) is 11.
namespace overlay {
inline constexpr int kCount = 12;
constexpr int vertical(int column) {
    return column;
}
constexpr int horizontal(int row) {
    return 5 + row;
}
inline constexpr int kDiagonal1 = 10;
inline constexpr int kDiagonal2 = 11;
// "VerticalLine1" .. "DiagonalLine2".
std::string name(int index);
// The five cells the overlay runs over.
CellSet cells(int index);
}  // namespace overlay

// A set of line overlays, bit k for overlay k.
class LineSet {
public:
    constexpr LineSet() = default;
    constexpr LineSet(std::initializer_list<int> lines) {
        for (int k : lines) insert(k);
    }
    constexpr void insert(int k) {
        if (k >= 0 && k < overlay::kCount) bits_ |= static_cast<std::uint16_t>(1u << k);
    }
    constexpr bool contains(int k) const { return k >= 0 && k < overlay::kCount && (bits_ >> k) & 1u; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool operator==(const LineSet&) const = default;

private:
    std::uint16_t bits_ = 0;
};

// Everything the card tracker window holds about a check: the card on show with its
// cell colours, the overlays and banners shown, the hidden lists and counters and the
// verdict text. The window shows this state; the checks and the board's commands work
// on it. Counters are whole numbers kept as decimal text, as the older check compares
// them as texts.
class TrackerCard {
public:
    static constexpr std::string_view kDesignVerdict = "Winner Or Not";
    static constexpr std::string_view kDesignFrameCaption = "C Number - ";

    TrackerCard();

    std::array<std::string, kCells> captions;  // the cells' numbers; "?" and "Free" by design
    std::array<CellColours, kCells> colours;
    std::array<bool, overlay::kCount> lines{};  // overlays shown
    bool Winner = false;
    bool NotAGoodZavar = false;
    std::string CardDemoCaption{kDesignFrameCaption};

    std::vector<std::string> NumberList;     // the items of the card file read last
    std::vector<std::string> CalledNumList;  // the board's called list, then bare numbers
    std::string LineNumTXT = "0";
    std::string NumToWinTXT = "25";
    std::string NumCountTXT = "0";
    std::string NumOfCurrentCorrectTXT = "0";
    std::string WinOrNotLBL{kDesignVerdict};

    bool isCalled(int cell) const { return colours[cell].back == cellcolour::kCalled; }
    CellSet calledCells() const;
    // Every cell of `set` is called (a line, an orientation, a shape).
    bool complete(CellSet set) const;
    void markCalled(int cell) { colours[cell].back = cellcolour::kCalled; }
    void setOutside(int cell) { colours[cell].back = cellcolour::kOutside; }
    void blank(int cell) { colours[cell] = kBlankedCell; }
    void makeAvailable(int cell) { colours[cell] = kAvailableCell; }
    // Shows one banner: the winner's on a win, the other otherwise.
    void showVerdict(bool win);
    void hideBanners();

    // The load step's end state, given the board's called list and the cells either
    // pattern preview shows.
    void Form_Load(const std::vector<std::string>& boardCalledList, CellSet previewCells);

    // ---- Preparations ------------------------------------------------------------------
    void AllSpacesAvailableOnCard();
    void BlankEverythingOut();
    void HideExtraCardTracker4CornersPattern();
    // Every cell of `previewCells` becomes available; the others keep their colours.
    void MatchUPTheCustomPatternBoardFROMBINGOFORMTOCardTracker(CellSet previewCells);
    // The card as the game of `gameKey` starts it, before the board's check-card command
    // and before every check: the cells prepared for the game, no overlay and no banner,
    // so nothing of an earlier card takes part. A custom game opens the preview cells and
    // counts them into NumToWinTXT; the empty pattern ("NoPattern", "None") starts all
    // available like the line games.
    void prepareFor(std::string_view gameKey, CellSet previewCells);

    // ---- The check's steps -------------------------------------------------------------
    void CopyCalledNumberList(const std::vector<std::string>& boardCalledList);
    void HideZavarLines() { lines.fill(false); }
    void HideLineForZavarWins() { HideZavarLines(); }
    // The first 25 items of NumberList become the captions; a cell without an item
    // gets an empty caption.
    void PutNumbersOnCard();
    // The banner that belongs to the verdict text, both hidden for any other text.
    void CheckForWinnerBanner();
    // "B1" .. "O75" in CalledNumList become "1" .. "75"; other items stay.
    void CheckForCalledNumbers();
    // Every cell whose caption is a called number gets the called colour.
    void CheckTheCardForListMatches();
    bool captionIsCalled(int cell) const;
    // The centre counts as called when it is available.
    void CheckToSeeIfTheFREEisNeeded();

    // A counter's value ("0" for a text without a number) and its write-back.
    static int count(const std::string& counter);
    static void addOne(std::string& counter);
};

}  // namespace vuvudi
