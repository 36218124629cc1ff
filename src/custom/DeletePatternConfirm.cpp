#include "custom/DeletePatternConfirm.h"

#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/CustomArt.h"
#include "custom/CustomGame.h"
#include "custom/CustomPatternStore.h"
#include "patterns/ChooseGame.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"

namespace vuvudi {

DeletePatternConfirm::DeletePatternConfirm(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();
    GamePatternLBL = makeLabel(this, 1080, 2040, 7335, 615, "Game Pattern", 21.75);
    YesButton = makeButton(this, 1080, 3000, 2325, 900, "Yes", artwork::palette::kCallGreen, "Yes");
    NoButton = makeButton(this, 5880, 3000, 2325, 900, "No", artwork::palette::kRed, "No");
    connect(YesButton, &Image::clicked, this, &DeletePatternConfirm::YesButton_Click);
    connect(NoButton, &Image::clicked, this, &DeletePatternConfirm::NoButton_Click);
}

void DeletePatternConfirm::Form_Load() {
    setSizeTwips(9375, 4680);
    centreOnScreen();
}

// Deletes the pattern named here. With the editor open, it then clears the editor's
// grid; with the editor closed, only the store and an open chooser's list change.
// Either way the caller hears of a delete refused and of a file left behind.
void DeletePatternConfirm::YesButton_Click() {
    const QString name = GamePatternLBL->caption();
    if (CustomGame* editor = forms().find<CustomGame>()) {
        if (editor->DeletePattern(name)) editor->Image8_Click();
    } else {
        SavedPatternList list = SavedPatternList::read(services_.folder);
        const auto deleted = CustomPatternStore::remove(services_.folder, list, name.toStdString());
        if (!deleted.message.empty())
            services_.messages.show(QString::fromStdString(deleted.message),
                                    QStringLiteral("Zelpo Zavar Vuvudi"));
        if (deleted.done) {
            if (ChooseGame* chooser = forms().find<ChooseGame>()) {
                chooser->SetupTheAlreadySavedGames();
                chooser->fillAllGamesList();
            }
        }
    }
    Unload();
}

void DeletePatternConfirm::NoButton_Click() {
    Unload();
}

void DeletePatternConfirm::paintEvent(QPaintEvent*) {
    if (background_.size() != size()) background_ = artwork::deleteConfirmBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
