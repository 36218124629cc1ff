// Spoken numbers in English or French, the language button, mute and repeat.
#include "platform/widgets/Services.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

// Asks for the spoken current number, unless muted or there is none; the sound plays
// on while the board goes on.
void Zavar90::speakIn(bool french) {
    if (muted()) return;
    const std::string& number = draw.CurrentNumberLBL;
    if (!DrawState90::numberOf(number)) return;
    services_.sound.play(services_.folder.path(french ? frenchNumber(number) : englishNumber(number)));
}

void Zavar90::ENGLISHNUMBERSFORBINGO() {
    speakIn(false);
}
void Zavar90::FrenchNumbersFORBINGO() {
    speakIn(true);
}

void Zavar90::RepeatNumberButton_Click() {
    if (Label2->caption() == "English") ENGLISHNUMBERSFORBINGO();
    if (Label2->caption() == "French") FrenchNumbersFORBINGO();
}

void Zavar90::PickLanguageEN_Click() {
    PickLanguageFR->show();
    PickLanguageEN->hide();
    Label2->setCaption("English");
}

void Zavar90::PickLanguageFR_Click() {
    PickLanguageFR->hide();
    PickLanguageEN->show();
    Label2->setCaption("French");
}

void Zavar90::turnmuteon_Click() {
    turnmuteoff->show();
    turnmuteon->hide();
}

void Zavar90::turnmuteoff_Click() {
    turnmuteoff->hide();
    turnmuteon->show();
}

}  // namespace vuvudi
