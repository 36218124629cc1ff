// The board's check-card command: the card tracker, shown and prepared for the game in
// play, waiting for the caller to type a card number.
#include "cards/CardTracking.h"
#include "platform/widgets/Forms.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

void Zavar75V3::CheckCardNumberButton_Click() {
    CardTracking& tracker = forms().get<CardTracking>();
    tracker.Show();
    tracker.prepareForGame(GameChosenTXT);
    // Ready for the number, also when the window was already on show.
    tracker.CardNumberTXT->setFocus();
    tracker.CardNumberTXT->selectAll();
}

// Left as it was, a tracker would go on naming and judging the game of the board
// before, and its two checks would judge one card by two games.
void Zavar75V3::leadOpenCardTracker() {
    if (CardTracking* tracker = forms().find<CardTracking>()) tracker->followGame(GameChosenTXT);
}

}  // namespace vuvudi
