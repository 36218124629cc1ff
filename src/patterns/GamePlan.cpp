#include "patterns/GamePlan.h"

#include "patterns/GameListEntry.h"
#include "restrictions/CallRestrictions.h"

namespace vuvudi {

namespace {

constexpr std::string_view kNameBoxDesignText = "Text1";
constexpr std::string_view kCustomKey = "CUSTOM";

void planBuiltIn(GamePlan& plan, const BuiltInPattern& row, const GameRequest& request) {
    plan.branch = GamePlan::Branch::BuiltIn;
    plan.pattern = &row;
    if (row.hasPatternSize()) plan.patternSize = std::string(row.patternSize);
    plan.titlePicture = PatternCatalogue::titlePicturePath(row);
    plan.titleOnBigLayout = true;
    plan.boardCaption = PatternCatalogue::boardCaption(row);
    plan.trackerCaption = PatternCatalogue::trackerCaption(row);
    plan.callLimit = std::string(row.callLimit);

    plan.gameKey = std::string(row.gameKey);
    plan.gameTypeLabel = std::string(row.gameKey);
    if (row.position == 0) {
        // The empty pattern lets its next game keep the calls: while the next entry
        // carries "(NR)" and no new game follows, the key says "None".
        plan.clearLastBall = true;
        if (nextEntryKeepsCalls(request.nextGameLabel) && !plan.newGame) plan.gameKey = "None";
    }
    plan.boardCells = row.boardCells;
    plan.chooserCells = row.chooserCells;
    plan.overlays = row.lettersNotCalled;
    plan.droppedLetters = row.lettersNotCalled;
    for (int set = 1; set <= 3; ++set)
        for (int column = 0; column < 5; ++column)
            plan.toggles[set - 1][column] = row.toggleWrite(set, column);
    plan.shuffle = true;

    plan.description = std::string(row.description);
    plan.exampleCard = std::string(row.exampleCard);
}

void planCustom(GamePlan& plan, CustomPattern pattern) {
    plan.branch = GamePlan::Branch::Custom;
    plan.titlePicture = std::string(kCustomTitlePicture);
    // Both layouts: the custom name label lies on the big-number banner too.
    plan.titleOnBigLayout = true;
    plan.boardCaption = std::string(captions::kBoardCustom);
    // A new game counts from every ball; the chooser then takes each all-grey letter out
    // through the board's exclusion, 15 off each. Without a new game the limit stays.
    if (plan.newGame) plan.callLimit = "75";
    plan.gameKey = std::string(kCustomKey);
    plan.gameTypeLabel = std::string(kCustomKey);
    plan.boardCells = pattern.redCells();
    plan.chooserCells = plan.boardCells;
    plan.trackerCustomCells = plan.boardCells;
    plan.overlays = pattern.greyLetters();
    for (auto& set : plan.toggles)
        for (int column = 0; column < 5; ++column)
            set[column] = plan.overlays.contains(column) ? ToggleWrite::Excluded : ToggleWrite::Called;
    plan.description = std::string(kNoDescription);
    plan.customNameLabel = pattern.name;
    plan.custom = std::move(pattern);
}

}  // namespace

GamePlan GamePlan::forName(const GameRequest& request, const ProgramFolder& folder) {
    GamePlan plan;
    plan.nameBox = request.nameBox == kNameBoxDesignText ? request.listSelection : request.nameBox;
    plan.newGame = !noResetMarkInForce(request.markerText);

    if (const BuiltInPattern* row = PatternCatalogue::byName(plan.nameBox)) {
        planBuiltIn(plan, *row, request);
        return plan;
    }
    // No name at all: the chooser loading on a custom game passes its design text
    // with nothing selected, and its caller then applies the empty pattern.
    if (plan.nameBox.empty() || plan.nameBox == "text1") {
        plan.branch = Branch::Nothing;
        plan.newGame = false;
        return plan;
    }
    if (plan.nameBox == kUnsavedPatternName && request.handedOver) {
        CustomPattern pattern = *request.handedOver;
        pattern.name = plan.nameBox;
        planCustom(plan, std::move(pattern));
        return plan;
    }
    CustomPatternFile::Result read = CustomPatternFile::read(folder, plan.nameBox);
    if (read.status != CustomPatternFile::Status::Read) {
        plan.branch = Branch::Refused;
        plan.newGame = false;
        plan.message = std::move(read.message);
        return plan;
    }
    planCustom(plan, std::move(read.pattern));
    return plan;
}

ColumnSet GamePlan::applyToPool(DrawState& draw, Random& random) const {
    const ColumnSet givenBack =
        custom ? restrictions::followCustomPattern(draw, overlays, random) : ColumnSet();
    restrictions::leaveOutForPattern(draw, droppedLetters);
    if (shuffle) draw.RandomItUp(random);
    return givenBack;
}

}  // namespace vuvudi
