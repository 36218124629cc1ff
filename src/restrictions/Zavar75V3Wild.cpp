// The board's wild-number game: the button that explains it, arming, the wild step
// of the call and the list of wild balls shown to the hall.
#include "patterns/GameListEntry.h"
#include "platform/BallLabel.h"
#include "platform/widgets/Forms.h"
#include "restrictions/ShowWildNumbers.h"
#include "restrictions/WildNumberZavarInfo.h"
#include "restrictions/WildNumbers.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

void Zavar75V3::WildNumberButton_Click() {
    forms().get<WildNumberZavarInfo>().Show();
}

void Zavar75V3::WildNumberZavarGame() {
    WildNumberLBL = wild::kArmed;
}

void Zavar75V3::CheckForAddOns() {
    WildNumberLBL = wild::kDisarmed;
    if (wildMarkInForce(gameList.AddONLBL)) WildNumberLBL = wild::kArmed;
}

// Only the balls the step called change their tiles: dark in the "Uncalled" view,
// lit in the "Called" view.
void Zavar75V3::WildNumberZavarNumbers() {
    for (const std::string& ball : wild::WildNumberZavarNumbers(draw)) {
        const int n = ballNumber(ball);
        if (shown(ShowNumCall)) setTile(n - 1, false);
        if (shown(ShowNumUnCall)) setTile(n - 1, true);
    }
}

void Zavar75V3::GetWildNumber() {
    WildList.clear();
    for (const std::string& ball : wild::GetWildNumber(draw)) WildList.append(QString::fromStdString(ball));
    CopyWildNumbersToBigWindows();
}

void Zavar75V3::CopyWildNumbersToBigWindows() {
    ShowWildNumbers& window = forms().get<ShowWildNumbers>();
    for (Label* label : window.WildNumbLBL) label->hide();
    window.Show();
    const int count = std::min<int>(WildList.size(), window.WildNumbLBL.size());
    for (int i = 0; i < count; ++i) window.showBall(i, WildList[i]);
}

void Zavar75V3::closeWildWindows() {
    if (auto* info = forms().find<WildNumberZavarInfo>()) info->Unload();
    if (auto* numbers = forms().find<ShowWildNumbers>()) numbers->Unload();
}

}  // namespace vuvudi
