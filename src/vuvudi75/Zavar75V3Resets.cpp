// Reset Game, Reset Everything and Restore All Numbers, and the start look of the
// ball pictures they leave.
#include "patterns/ChooseGame.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

// Applies the game named last again. The first touch of a closed chooser loads it
// hidden, and its load step applies the game in play once before this.
void Zavar75V3::ResetGame_Click() {
    ChooseGame& chooser = forms().get<ChooseGame>();
    if (chooser.LoadGameNameTXT.isEmpty()) chooser.LoadGameNameTXT = "No Pattern Game";
    chooser.CheckGameName();
    ShowTheStartingKeyboardShortcut();
}

void Zavar75V3::ResetGameBIG_Click() {
    ResetGame_Click();
}

// The game without pattern, a new unsaved game list with its panel hidden, the wild
// game disarmed and the sound on. The marker text in force stays, so under the
// no-reset mark the calls stand.
void Zavar75V3::ResetEverythingButton_Click() {
    ChooseGame& chooser = forms().get<ChooseGame>();
    chooser.LoadGameNameTXT = "No Pattern Game";
    chooser.CheckGameName();
    applyGameListEffect(gameList.resetEverything());
    HideGameListButton_Click();
    for (Image* mark : {WildNumCURRENTImg, WildNumCURRENTImg2, WildNumLASTIMG, WildNumLASTIMG2}) mark->hide();
    WildNumberLBL = "OFF";
    MuteStatusButtonOFF_Click();
    MuteStatusButtonOFFBIGNUMBER_Click();
    ShowTheStartingKeyboardShortcut();
}

void Zavar75V3::ResetEverythingButtonBIG_Click() {
    ResetEverythingButton_Click();
}

// Every ball back in play under the game that is applied: its pattern and call limit stay.
void Zavar75V3::RestoreAllNumbersButton_Click() {
    CallEvenOnlyButton->show();
    CallODDOnlyButton->show();
    draw.restoreAllNumbers(services_.random);
    CallCountIMG->loadPicture(programFile(callCountPicture(draw.NumberOFCallsLBL)));
    for (int k = 0; k < 75; ++k) setTile(k, true);
    for (int set = 1; set <= 3; ++set)
        for (int c = 0; c < 5; ++c) setLetterToggle(set, c, true);
    for (int preview = 0; preview < 2; ++preview)
        for (int c = 0; c < 5; ++c) letterOverlay(preview, c)->hide();
    if (shown(ShowNumCall))
        ShowNumUnCall_Click();
    else if (shown(ShowNumUnCall))
        ShowNumCall_Click();
    ShowTheStartingKeyboardShortcut();
}

void Zavar75V3::ShowTheStartingKeyboardShortcut() {
    CurrentNumberIMG->loadPicture(programFile("\\ResourceFiles\\75Number\\Numbers\\Start.bmp"));
    BigShortCutSymbol->show();
    CurrentNumberIMGBIG->loadPicture(programFile("\\ResourceFiles\\Big75Numbers\\Start.bmp"));
    BigShortCutSymbolIMG->show();
    LastNumberIMG->loadPicture(programFile("\\ResourceFiles\\75Number\\PrevNumbers\\Reset.bmp"));
    LastNumberIMGBIG->loadPicture(programFile("\\ResourceFiles\\Big75Numbers\\PreviousBIGNumbers\\None.bmp"));
}

}  // namespace vuvudi
