#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "patterns/CellSet.h"

namespace vuvudi {

// How applying a pattern writes one letter of one LetterToggle set.
enum class ToggleWrite { Keep, Called, Excluded };

// One row of the catalogue of the twenty built-in 75-number games: everything the
// boards, the chooser, the card tracker and the card generator show or decide for it.
struct BuiltInPattern {
    int position;                   // 0..19, the order of every list of the games
    std::string_view gameName;      // as lists show it and games are applied by name
    std::string_view gameKey;       // written to Zavar75V3.GameChosenTXT
    std::string_view patternTitle;  // ends the board's and the card tracker's captions
    std::string_view titlePicture;  // file in "\GamePatternTitles\"
    std::string_view titleWords;    // drawn on that installed picture
    std::string_view procedure;     // the chooser's click handler that applies the row
    std::string_view callLimit;     // Zavar75V3.MaxCallNumLBL
    std::string_view patternSize;   // CardTracking.NumCountTXT; "" = not written
    ColumnSet lettersNotCalled;
    CellSet boardCells;            // both board previews
    CellSet chooserCells;          // the chooser's preview (union of the turned forms)
    bool turnedForms;              // may be completed turned or mirrored
    std::string_view description;  // ChooseGame.GameInfoLBL
    std::string_view exampleCard;  // the chooser's example card picture; "" = none
    // LetterToggle writes of sets 1, 2 and 3, letters B..O: '.' keep, 'c' called,
    // 'x' excluded. After a new game every set shows all called, so only the
    // no-reset mark makes the "keep" entries visible.
    std::array<std::string_view, 3> toggles;
    // The card generator's printing: its title banner PatternLabel(banner) with the
    // words drawn on it, and the cells left open on every printed card. Every other
    // cell, the centre too when the set leaves it out, is blocked so its number cannot
    // be read.
    int banner;
    std::string_view bannerWords;
    CellSet printOpen;

    bool hasPatternSize() const { return !patternSize.empty(); }
    CellSet printBlocked() const { return CellSet::fromBits(~printOpen.bits()); }
    ToggleWrite toggleWrite(int set, int column) const;  // set 1..3, column 0..4
};

namespace captions {
inline constexpr std::string_view kBoardDesign = "Zelpo Zavar Vuvudi 6.0 - 75 Number Version";
inline constexpr std::string_view kBoardPrefix = "Zelpo Zavar Vuvudi 6.0 - 75 Number Version - ";
inline constexpr std::string_view kBoardCustom = "Zelpo Zavar Vuvudi 6.0 - CUSTOM PATTERN";
inline constexpr std::string_view kTrackerDesign = "Zelpo Zavar Vuvudi - Card Tracker";
inline constexpr std::string_view kTrackerPrefix = "Zelpo Zavar Vuvudi - Card Tracker - ";
inline constexpr std::string_view kBigPatternPrefix = "BIG PATTERN - ";
}  // namespace captions

inline constexpr std::string_view kTitlePictureFolder = "\\GamePatternTitles\\";
inline constexpr std::string_view kCustomTitlePicture = "\\GamePatternTitles\\Custom.bmp";
inline constexpr std::string_view kNoDescription = "No description.";

// The fixed, ordered table of the built-in patterns. Every lookup is an exact,
// case-sensitive comparison.
class PatternCatalogue {
public:
    static constexpr int kCount = 20;
    static const std::array<BuiltInPattern, kCount>& all();
    static const BuiltInPattern& at(int position);

    static const BuiltInPattern* byName(std::string_view gameName);
    static const BuiltInPattern* byKey(std::string_view gameKey);
    // The row whose full board caption equals `boardCaption`.
    static const BuiltInPattern* byBoardCaption(std::string_view boardCaption);

    // "Zelpo Zavar Vuvudi 6.0 - 75 Number Version - BIG X"
    static std::string boardCaption(const BuiltInPattern& row);
    // "Zelpo Zavar Vuvudi - Card Tracker - BIG X"
    static std::string trackerCaption(const BuiltInPattern& row);
    // "\GamePatternTitles\BigX.bmp", for ProgramFolder::path.
    static std::string titlePicturePath(const BuiltInPattern& row);

    // The forms a card may complete: the board form first, then its distinct
    // quarter turns and mirror images for rows with turned forms.
    static std::vector<CellSet> forms(const BuiltInPattern& row);

    // The GameName the chooser's print command hands to the card generator, found
    // from the board's caption: a built-in row's name, the chooser's name box for
    // the custom caption, nothing for any other caption.
    static std::optional<std::string> gameNameForPrinting(std::string_view boardCaption,
                                                          std::string_view loadGameName);

    // "BIG PATTERN - " followed by the GameKey.
    static std::string bigPatternCaption(std::string_view gameKey);
};

}  // namespace vuvudi
