// The board's wiring: every button, toggle, tile and timer connected to its command,
// and the help command. The commands themselves have files of their own.
#include "app/HelpStuff.h"
#include "platform/TextFiles.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

// Every control must already exist when this runs, because each pointer below is used at once.
// Each image in the list gets the pointing-hand cursor and its handler. The letter toggles, the 75
// tiles and the timer are connected after the list.
void Zavar75V3::connectControls() {
    // Takes a pointer to a member handler with no arguments, so every handler listed must have
    // that shape. The cursor marks the picture as clickable.
    auto on = [this](Image* image, void (Zavar75V3::*handler)()) {
        image->setCursor(Qt::PointingHandCursor);
        connect(image, &Image::clicked, this, handler);
    };
    on(CallANumberButton, &Zavar75V3::CallANumberButton_Click);
    on(CallNumberButtonSmall, &Zavar75V3::CallNumberButtonSmall_Click);
    on(RepeatNumberButton, &Zavar75V3::RepeatNumberButton_Click);
    on(RepeatNumberButtonBIG, &Zavar75V3::RepeatNumberButtonBIG_Click);
    on(ResetGame, &Zavar75V3::ResetGame_Click);
    on(ResetGameBIG, &Zavar75V3::ResetGameBIG_Click);
    on(ResetEverythingButton, &Zavar75V3::ResetEverythingButton_Click);
    on(ResetEverythingButtonBIG, &Zavar75V3::ResetEverythingButtonBIG_Click);
    on(TurnAutoVuvudiONButton, &Zavar75V3::TurnAutoVuvudiONButton_Click);
    on(TurnAutoVuvudiOFFButton, &Zavar75V3::TurnAutoVuvudiOFFButton_Click);
    on(TurnAutoVuvudiONButtonBIGNUMBER, &Zavar75V3::TurnAutoVuvudiONButtonBIGNUMBER_Click);
    on(TurnAutoVuvudiOFFButtonBIGNUMBER, &Zavar75V3::TurnAutoVuvudiOFFButtonBIGNUMBER_Click);
    on(MuteStatusButton, &Zavar75V3::MuteStatusButton_Click);
    on(MuteStatusButtonOFF, &Zavar75V3::MuteStatusButtonOFF_Click);
    on(MuteStatusButtonBIGNUMBER, &Zavar75V3::MuteStatusButtonBIGNUMBER_Click);
    on(MuteStatusButtonOFFBIGNUMBER, &Zavar75V3::MuteStatusButtonOFFBIGNUMBER_Click);
    on(LanguageSymbol, &Zavar75V3::LanguageSymbol_Click);
    on(ChooseLanguageButton, &Zavar75V3::ChooseLanguageButton_Click);
    on(NextGameGoButton, &Zavar75V3::NextGameGoButton_Click);
    on(NextGameGoButtonBIG, &Zavar75V3::NextGameGoButtonBIG_Click);
    on(ShowOptionsBarButton, &Zavar75V3::ShowOptionsBarButton_Click);
    on(ShowOptionsBarButtonBigNumber, &Zavar75V3::ShowOptionsBarButtonBigNumber_Click);
    on(BigPatternButton, &Zavar75V3::BigPatternButton_Click);
    on(BigExitButton, &Zavar75V3::BigExitButton_Click);
    on(ShowNumCall, &Zavar75V3::ShowNumCall_Click);
    on(ShowNumUnCall, &Zavar75V3::ShowNumUnCall_Click);
    on(ChooseGamePatternButton, &Zavar75V3::ChooseGamePatternButton_Click);
    on(ShowBigNumberButton, &Zavar75V3::ShowBigNumberButton_Click);
    on(ShowNormalNumberButton, &Zavar75V3::ShowNormalNumberButton_Click);
    on(CustomizeScreenButton, &Zavar75V3::CustomizeScreenButton_Click);
    on(CallODDOnlyButton, &Zavar75V3::CallODDOnlyButton_Click);
    on(CallEvenOnlyButton, &Zavar75V3::CallEvenOnlyButton_Click);
    on(RestoreAllNumbersButton, &Zavar75V3::RestoreAllNumbersButton_Click);
    on(WildNumberButton, &Zavar75V3::WildNumberButton_Click);
    on(CheckCardNumberButton, &Zavar75V3::CheckCardNumberButton_Click);
    on(HelpButton, &Zavar75V3::HelpButton_Click);
    on(HideButton, &Zavar75V3::HideButton_Click);
    on(ExitButton, &Zavar75V3::ExitButton_Click);
    on(EditShortcutsButton, &Zavar75V3::EditShortcutsButton_Click);
    on(SpeedUpButton, &Zavar75V3::SpeedUpButton_Click);
    on(SpeedDownButton, &Zavar75V3::SpeedDownButton_Click);
    on(SpeedUpButtonHORIZONTAL, &Zavar75V3::SpeedUpButtonHORIZONTAL_Click);
    on(SpeedDownButtonHORIZONTAL, &Zavar75V3::SpeedDownButtonHORIZONTAL_Click);
    on(GameListEditButton, &Zavar75V3::GameListEditButton_Click);
    on(HideGameListButton, &Zavar75V3::HideGameListButton_Click);
    on(NewGameListButton, &Zavar75V3::NewGameListButton_Click);
    on(AddGamesToListButton, &Zavar75V3::AddGamesToListButton_Click);
    on(MoveUpButton, &Zavar75V3::MoveUpButton_Click);
    on(MoveDownButton, &Zavar75V3::MoveDownButton_Click);
    // Each letter c (0 to 4) has a pair of pictures in each of three places, sets 1 to 3. All
    // three pairs of one letter reach the same two handlers with the same c, so a toggle in any
    // layout changes the same letter.
    for (int c = 0; c < 5; ++c)
        for (int set = 1; set <= 3; ++set) {
            Image* called = calledImage(set, c);
            Image* excluded = excludedImage(set, c);
            called->setCursor(Qt::PointingHandCursor);
            excluded->setCursor(Qt::PointingHandCursor);
            // Clicking the called picture excludes the letter, and clicking its excluded twin
            // calls it again, so each pair works as one switch.
            connect(called, &Image::clicked, this, [this, c] { excludeLetter(c); });
            connect(excluded, &Image::clicked, this, [this, c] { callLetterAgain(c); });
        }
    // Index k is 0-based while the tile shows k + 1, so a click on tile 18 reaches
    // boardnum_Click(17). The tiles' cursor was already set in buildNumberBoard.
    for (int k = 0; k < 75; ++k)
        connect(boardnum[k], &Image::clicked, this, [this, k] { boardnum_Click(k); });
    // Each timeout of AutoCall runs one AutoCall_Timer step. This line only connects the timer; it
    // does not start it.
    connect(AutoCall, &QTimer::timeout, this, &Zavar75V3::AutoCall_Timer);
}

// ---- Help ------------------------------------------------------------------------------------------

void Zavar75V3::HelpButton_Click() {
    // The help form is looked up through the forms registry and shown; nothing on the board
    // changes.
    forms().get<HelpStuff>().Show();
}

}  // namespace vuvudi
