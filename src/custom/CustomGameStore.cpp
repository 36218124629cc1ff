// Loading, saving and deleting saved patterns from the editor.
#include "custom/CustomGame.h"
#include "custom/CustomPatternStore.h"
#include "custom/CustomSaved.h"
#include "custom/DeletePatternConfirm.h"
#include "patterns/FittedCaption.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"

namespace vuvudi {

// Loads the selected pattern into the grid; the game in play stays as it is until Done.
void CustomGame::CustomGameList_Click() {
    const auto count = savedPatterns.entries.size();
    const int selected = savedPatterns.GetRidOfBlankLines(CustomGameList->listIndex());
    if (savedPatterns.entries.size() != count) showSavedPatterns();
    const QString name = selected >= 0
                             ? QString::fromStdString(savedPatterns.entries.at(static_cast<size_t>(selected)))
                             : QString();
    PatternList.clear();
    LoadGameNameTXT = name;
    if (!name.isEmpty()) {
        if (const auto lines = CustomPatternStore::readLines(services_.folder, name.toStdString())) {
            for (const std::string& line : *lines) PatternList.append(QString::fromStdString(line));
            // Cells past a short file are blue, as the file plays; never a word of the
            // pattern shown before.
            for (int i = 0; i < 25; ++i) CustomBlock[i] = i < PatternList.size() ? PatternList[i] : "blue";
            TranslateBlocks();
            DeletePatternButton->show();
        }
    }
    CustomGameNameTXT->setText(name);
}

void CustomGame::SAVEPATTERNBUTTON_Click() {
    const QString name = CustomGameNameTXT->text();
    TranslateCardToBlocks();
    CustomGrid::Words words;
    for (int i = 0; i < 25; ++i) words[i] = CustomBlock[i].toStdString();
    const auto saved = CustomPatternStore::save(services_.folder, savedPatterns, name.toStdString(), words);
    if (!saved.done) {
        // The drawing, the list and the files stay as they were, ready for a better name.
        message(saved.message);
        CustomGameNameTXT->setFocus();
        return;
    }
    showSavedPatterns();
    forms().get<CustomSaved>().Show();
    CustomBlock.fill(QStringLiteral("block"));
    GetRidOfBlankLines();
    CopyGamesFromCustomToChooseGame();
    Image8_Click();
    CustomGameNameTXT->clear();
}

// Asks about the pattern selected last in the list; its name is what Yes deletes.
void CustomGame::DeletePatternButton_Click() {
    DeletePatternConfirm& confirm = forms().get<DeletePatternConfirm>();
    confirm.Show();
    setFittedCaption(confirm.GamePatternLBL, LoadGameNameTXT, 21.75);
}

bool CustomGame::DeletePattern(const QString& name) {
    const auto deleted = CustomPatternStore::remove(services_.folder, savedPatterns, name.toStdString());
    if (!deleted.message.empty()) message(deleted.message);
    if (!deleted.done) return false;
    showSavedPatterns();
    CopyGamesFromCustomToChooseGame();
    CustomGameNameTXT->clear();
    return true;
}

}  // namespace vuvudi
