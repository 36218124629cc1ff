// The board's pattern menu and its big pattern window.
#include "patterns/ChooseGame.h"
#include "patterns/PatternCatalogue.h"
#include "patterns/ShowPatternLarge.h"
#include "platform/widgets/Forms.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

namespace {

// The picture one image shows, put into another.
void copyPicture(const Image* from, Image* to) {
    const QString& path = from->picturePath();
    if (path.startsWith("artwork:"))
        to->setArtwork(from->pixmap(), path.mid(8));
    else if (!path.isEmpty())
        to->loadPicture(path.toStdString());
}

}  // namespace

// Opens the chooser on the board's present game: its title, a custom game drawn again
// from its file, and the board's game list.
void Zavar75V3::ChooseGamePatternButton_Click() {
    ChooseGame& chooser = forms().get<ChooseGame>();
    chooser.Show();
    copyPicture(GameTittleBanner2, chooser.GameTittleBanner2);
    if (shown(CustomGamePatternLBL) || shown(CustomGamePatternLBLBIGNUMBER))
        chooser.CustomGamePatternLBL->show();
    if (!shown(CustomGamePatternLBL) || !shown(CustomGamePatternLBLBIGNUMBER))
        chooser.CustomGamePatternLBL->hide();
    if (GameChosenTXT == "CUSTOM" || chooser.GameTypeLBL == "CUSTOM") {
        chooser.LoadCustomGame();
        chooser.TranslateBlocks3();
        chooser.CustomGamePatternLBL->show();
        chooser.CustomGamePatternLBL->setCaption(CustomGamePatternLBL->caption());
    }
    chooser.copyGameList(gameList.YourGameList);
    HideButton_Click();
    if (chooser.LoadGameNameTXT.isEmpty()) {
        chooser.LoadGameNameTXT = "No Pattern Game";
        chooser.CheckGameName();
    }
}

void Zavar75V3::BigPatternButton_Click() {
    ShowtheBIGPattern();
}

// Shows the pattern of either preview large, under the GameKey.
void Zavar75V3::ShowtheBIGPattern() {
    ShowPatternLarge& big = forms().get<ShowPatternLarge>();
    big.Show();
    for (int i = 0; i < 25; ++i) big.Red[i]->setVisible(shown(RedSquare[i]) || shown(RedSquare2[i]));
    for (int c = 0; c < 5; ++c)
        big.overlay(c)->setVisible(shown(letterOverlay(0, c)) || shown(letterOverlay(1, c)));
    big.setWindowTitle(
        QString::fromStdString(PatternCatalogue::bigPatternCaption(GameChosenTXT.toStdString())));
}

}  // namespace vuvudi
