#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/TrackerCard.h"
#include "cards/WinnerTests.h"
#include "patterns/CellSet.h"
#include "platform/ProgramFolder.h"

namespace vuvudi {

// What a check reads of the 75-number board.
struct BoardView {
    std::string gameKey;                  // GameChosenTXT
    std::vector<std::string> calledList;  // CalledList, in call order
    CellSet redSquare;                    // cells shown on the normal layout's preview
    CellSet redSquare2;                   // and on the big-number layout's
    CellSet previewCells() const { return redSquare | redSquare2; }
};

// A card file as a check finds it.
struct CardFileRead {
    // A text that is no card number names no file at all; the caller is told the same
    // as for a missing card.
    enum class Status { Read, NotACardNumber, Missing, Unreadable };
    Status status = Status::Missing;
    std::vector<std::string> items;  // in file order, when read
    std::string message;             // what the caller is told otherwise
};

// Reads the card named by the typed text from the generated-cards folder. Only a card
// number names a file there; any other text, or a name that is no plain file, gets
// the missing-card message, so nothing outside the folder is ever opened.
CardFileRead readTrackerCard(const ProgramFolder& folder, std::string_view typed);

// LoadGeneratedCard: puts a read card's numbers on the card and shows its winner
// banner. The card is left empty, and false returned, when the file was not read.
bool loadGeneratedCard(TrackerCard& card, const CardFileRead& file);

// The missing-card message: "File <folder>/GeneratedCards/<typed>.txt does not exist".
std::string missingCardMessage(const ProgramFolder& folder, std::string_view typed);

// What a check ended with.
struct CheckOutcome {
    bool loaded = false;             // the card file was read and put on the card
    std::optional<Verdict> verdict;  // the winner test's finding; none when no test ran
    std::string message;             // the message to show when the card was not loaded
};

// The tracker's Check Card command, as a sequence of the card's operations. Every
// check starts from the board's game as TrackerCard::prepareFor leaves it. A card that
// cannot be loaded is neither marked nor judged.
CheckOutcome checkCard(TrackerCard& card, const BoardView& board, const CardFileRead& file);

}  // namespace vuvudi
