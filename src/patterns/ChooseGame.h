#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "patterns/GamePlan.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

class Zavar75V3;

// The pattern chooser of the 75-number board: every game that can be played, applied
// the moment the caller picks it; the chosen game's title, description and preview;
// the window's working copy of the board's game list.
//
// Every path that names a game goes through CheckGameName, which works out a GamePlan
// and carries it out on the board, this window and the card tracker's fields.
class ChooseGame : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "ChooseGame";
    static constexpr const char* kCaption =
        "Choose A Game From The Options Below - Click On It To Set The Game  Up.";
    static constexpr const char* kMessageTitle = "Zelpo Zavar Vuvudi";
    explicit ChooseGame(Services& services);

    // ---- State held in hidden controls -----------------------------------------------
    QString LoadGameNameTXT = QStringLiteral("Text1");  // the GameName to apply; the last applied
    QString GameTypeLBL = QStringLiteral("Game Name");  // "CUSTOM" after a custom pattern
    QStringList CustomGameList;                         // the pieces of the saved pattern list
    QStringList PatternList;                            // the words of the custom pattern applied
    std::array<QString, 25> CustomBlock;                // its CellWords, "Block" until one is applied

    // ---- Left side bar: the window's copy of the game list ---------------------------
    PictureBox* GameListSidebar;
    ListBox* YourGameList;
    Image* ClearGameButton;
    Image* GameListEditorButton;

    // ---- Centre: title, preview, description and every game --------------------------
    PictureBox* Picture1;
    PictureBox* GamePatternIMG;
    Image* GameTittleBanner2;
    Label* CustomGamePatternLBL;
    PictureBox* PatternExample;
    std::array<Image*, 25> Red{};  // Red1 .. Red25: Red[i] marks CellIndex i
    Image* NoB;
    Image* NoI;
    Image* NoN;
    Image* NoG;
    Image* NoO;
    Image* ZavarCardBigI;
    Image* ZavarCardBigT;
    Image* ZavarCardBigZ;
    Image* ZavarCardFullCard;
    Image* ZavarCardKite;
    Image* ZavarCardOneLine;
    Image* ZavarCardsTwoLines;
    PictureBox* Picture2;
    Label* GameInfoLBL;
    ListBox* AllGamesList;
    Image* PlayGameButton;
    Image* AddGameButton;

    // ---- Right side bar ----------------------------------------------------------------
    PictureBox* RightSidebarMenu;
    Image* PrintZavarCardButton;
    Image* CreateCustomPatternButton;
    Image* GoBackButton;

    // The column overlay of a letter 0..4 (B..O), and an example card by its name.
    Image* overlay(int column) const;
    Image* exampleCard(std::string_view name) const;
    // The entries of the window's game list.
    std::vector<std::string> gameListEntries() const;
    // Replaces the window's game list with the board's.
    void copyGameList(const std::vector<std::string>& entries);

    // ---- The window's own commands -------------------------------------------------------
    void Form_Load() override;
    void SetupTheAlreadySavedGames();
    // Every game by name: the built-in ones, then the saved patterns.
    void fillAllGamesList();
    void AllGamesList_Click();
    void AddGameButton_Click();
    void ClearGameButton_Click();
    void GameListEditorButton_Click();
    void GoBackButton_Click();
    void PlayGameButton_Click();
    void YourGameList_Click();
    void PrintZavarCardButton_Click();
    void Image23_Click();
    void CreateCustomPatternButton_Click();

    // ---- Applying a game -----------------------------------------------------------------
    // Applies the GameName in LoadGameNameTXT; says which way it went.
    GamePlan::Branch CheckGameName();
    // The new game on the board.
    void RESETBINGOGAMEToNOPattern();
    void ResetRedBlocks();
    void ResetRedBlocksOnZavarForm();
    void ResetZavarCardexamples();
    // A custom game again from its file, named by the board's custom-name label.
    void LoadCustomGame();
    // Draws the custom pattern's words of the board on all three previews and the
    // letter toggles, and puts its grey letters out of play.
    void TranslateBlocks3();
    void MatchUPTheCustomPatternBoardToCardTracker();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildPreview();
    void carryOut(const GamePlan& plan, Zavar75V3& board);
    void drawCustomWords(const std::array<std::string, 25>& words, Zavar75V3& board);
    void loadTitle(Image* title, const std::string& relative);
    GameRequest request(Zavar75V3& board) const;

    QImage background_;
    // The name box after the last game applied, put back when a name is refused.
    QString lastApplied_ = QStringLiteral("Text1");
};

}  // namespace vuvudi
