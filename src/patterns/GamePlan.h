#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "patterns/CellSet.h"
#include "patterns/CustomPatternFile.h"
#include "patterns/PatternCatalogue.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "vuvudi75/DrawState.h"

namespace vuvudi {

// What applying a game by name reads of the windows.
struct GameRequest {
    std::string nameBox;        // ChooseGame.LoadGameNameTXT: the GameName to apply
    std::string listSelection;  // the selected item of ChooseGame.AllGamesList, "" for none
    std::string markerText;     // Zavar75V3.AddONLBL: the marker text in force
    std::string nextGameLabel;  // Zavar75V3.NextGameLBL: the next game list entry, or "None"
    // The pattern the editor handed over unsaved (the board's words), played again
    // under kUnsavedPatternName.
    std::optional<CustomPattern> handedOver;
};

// Everything that applying one game writes, worked out without touching a window.
// ChooseGame.CheckGameName builds it with GamePlan::forName and carries it out in
// this order:
//  1. Refused: show `message`, change nothing else. Nothing: change nothing but
//     the name box.
//  2. Built-in only: hide the three custom-name labels (customNameLabel is
//     empty), the seven example cards and the 50 board preview cells; hide the
//     chooser's 25 cells.
//  3. patternSize to the card tracker; the title picture (both board layouts)
//     and the chooser's; boardCaption; trackerCaption; callLimit; clearLastBall.
//  4. newGame: the board's new game (calls to 0, called list emptied, all 75
//     balls back in ascending order, generator re-seeded, every letter called,
//     overlays hidden, tiles to the view, reset pictures).
//  5. gameKey into GameChosenTXT, gameTypeLabel into ChooseGame.GameTypeLBL.
//  6. boardCells on both board previews; the overlays of all three previews;
//     applyToPool; the tiles of droppedLetters hidden; the toggles of sets 1..3.
//  7. chooserCells; description, exampleCard; the custom-name labels; the
//     custom pattern's words kept in both CustomBlock copies; the card tracker's
//     custom cells.
struct GamePlan {
    enum class Branch {
        BuiltIn,  // a row of the catalogue
        Custom,   // a custom pattern read from its file
        Refused,  // a custom name that is not usable or whose file is missing
        Nothing,  // no name at all ("" or "text1"): the current game stays
    };
    Branch branch = Branch::Nothing;
    std::string nameBox;  // ChooseGame.LoadGameNameTXT after the call
    std::string message;  // Refused: the text of the message box

    const BuiltInPattern* pattern = nullptr;  // BuiltIn
    std::optional<CustomPattern> custom;      // Custom

    // Before the new game.
    std::optional<std::string> patternSize;     // CardTracking.NumCountTXT; nullopt keeps it
    std::string titlePicture;                   // for ProgramFolder::path
    bool titleOnBigLayout = false;              // GameTitleBannerBIGNumber as well
    std::string boardCaption;                   // Zavar75V3.Caption
    std::optional<std::string> trackerCaption;  // CardTracking.Caption; nullopt keeps it
    std::optional<std::string> callLimit;       // Zavar75V3.MaxCallNumLBL; nullopt keeps it
    bool clearLastBall = false;                 // Zavar75V3.LastNumberLBL := "Last Number"

    // The new-game rule: a new game unless the no-reset mark is in force.
    bool newGame = false;

    // After the new game.
    std::string gameKey;        // Zavar75V3.GameChosenTXT
    std::string gameTypeLabel;  // ChooseGame.GameTypeLBL
    CellSet boardCells;         // RedSquare and RedSquare2 shown; the others stay hidden
    CellSet chooserCells;       // Red1..Red25 shown; the others stay hidden
    ColumnSet overlays;         // NoB..NoO shown on all three previews; the others hidden
    std::array<std::array<ToggleWrite, 5>, 3> toggles{};  // LetterToggle sets 1..3, B..O
    ColumnSet droppedLetters;                             // balls leave the pool, tiles 15c..15c+14 hidden
    bool shuffle = false;                                 // Zavar75V3.RandomItUp last

    // The chooser.
    std::string description;                     // ChooseGame.GameInfoLBL
    std::string exampleCard;                     // shown at Left 0; "" for none
    std::optional<std::string> customNameLabel;  // nullopt: hide; else show with this caption
    CellSet trackerCustomCells;                  // card tracker cells shown black on white

    // Works out what applying the game named in the request does: the built-in
    // row of that exact name, else the custom pattern of that name read from
    // its file (through `folder`). The name box's design text "Text1" stands
    // for the chooser list's selection.
    static GamePlan forName(const GameRequest& request, const ProgramFolder& folder);

    // Step 6 on the draw state. The dropped letters leave play, their balls gone
    // from the pool (the others keeping their order) and counted off the pattern's
    // own limit; then the pool is re-seeded and shuffled when the plan asks. A custom
    // pattern puts its grey letters out of play as by hand and gives back every other
    // letter out of play. Returns the letters given back.
    ColumnSet applyToPool(DrawState& draw, Random& random) const;
};

}  // namespace vuvudi
