#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

#include "custom/CustomGrid.h"
#include "custom/PresetPatterns.h"
#include "custom/SavedPatternList.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

class ChooseGame;
class Zavar75V3;

// The custom pattern editor: the caller draws a pattern on a five-by-five grid, leaves
// whole letters out of play, draws one of ten preset patterns, saves, loads and
// deletes patterns by name, and hands the pattern drawn to the board with Done.
//
// The grid's state is `grid` (which of each cell's three pictures show); the pictures
// only show it. Values kept out of sight are plain members and never take the focus.
class CustomGame : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "CustomGame";
    static constexpr const char* kCaption = "Create A Custom Game Pattern";
    explicit CustomGame(Services& services);

    // ---- State held out of sight ------------------------------------------------------
    CustomGrid grid;
    PresetBag UncalledList;               // the preset numbers not yet drawn in this cycle
    QString Text1;                        // the preset drawn last, "1" .. "10"; "" for none
    QString LoadGameNameTXT;              // the saved pattern selected last in the list
    QStringList PatternList;              // the lines of the pattern file loaded last
    std::array<QString, 25> CustomBlock;  // CellWords of a pattern being loaded or saved
    SavedPatternList savedPatterns;       // what CustomGameList shows

    // ---- Left: how-to, letter rows ------------------------------------------------------
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Image* patternbanner;  // "Custom Game"
    // Remove (shown while the letter is called) over Call (shown while it is out).
    Image* donotcallBbutton;
    Image* donotcallibutton;
    Image* donotcallnbutton;
    Image* donotcallgbutton;
    Image* donotcallobutton;
    Image* YesCallBButton;
    Image* YesCallIButton;
    Image* YesCallNButton;
    Image* YesCallGButton;
    Image* YesCallOButton;
    // Green ON (the letter is out) over red OFF (it is called).
    Image* dontcallbON;
    Image* dontcallION;
    Image* dontcallNON;
    Image* dontcallGON;
    Image* dontcallOON;
    Image* dontcallbOFF;
    Image* dontcalliOFF;
    Image* dontcallnOFF;
    Image* dontcallgOFF;
    Image* dontcalloOFF;
    Image* removeButton(int column) const;
    Image* callButton(int column) const;
    Image* onLight(int column) const;
    Image* offLight(int column) const;

    // ---- Centre: the grid and its commands ------------------------------------------------
    std::array<Image*, 5> columnLetters{};  // Image1 .. Image5
    std::array<Image*, 25> blue{};          // blue1 .. blue25: blue[i] is cell i
    std::array<Image*, 25> SelectedBlock{};
    std::array<Image*, 25> greyout{};
    Image* Image8;       // Reset Pattern
    Image* Image7;       // Randomize!
    Image* Image9;       // Cancel
    Image* closebutton;  // Done

    // ---- Right: saved patterns ---------------------------------------------------------
    ListBox* CustomGameList;
    TextBox* CustomGameNameTXT;
    Image* SAVEPATTERNBUTTON;
    Image* DeletePatternButton;

    // ---- Load step and grid ---------------------------------------------------------------
    void Form_Load() override;
    void blue_Click(int index);           // blue1_Click .. blue25_Click: the cell goes in
    void SelectedBlock_Click(int index);  // the cell comes out
    void TranslateBlocks();               // CustomBlock words onto the grid and the letters
    void TranslateCardToBlocks();         // the grid into CustomBlock words
    void PickNumber();

    // ---- Letters ---------------------------------------------------------------------------
    // The clicks of a letter's Remove and Call buttons.
    void removeLetter(int column);
    void callLetter(int column);
    // Each letter's buttons as the board shows it, and out for an all-grey column.
    void MatchUpTheDoNotCallButtons();
    // The board took a letter out or gave it back: its column and row follow.
    void boardLetterChanged(int column, bool out);
    // Every letter the board holds out shows out here, column grey.
    void followBoardLetters();

    // ---- Commands ----------------------------------------------------------------------------
    void Image7_Click();       // Randomize!
    void Image8_Click();       // Reset Pattern
    void Image9_Click();       // Cancel
    void closebutton_Click();  // Done
    static constexpr const char* kNothingToPlay =
        "The grid holds no red square, so no card could win this pattern. Click squares of the grid, "
        "Randomize! or a saved pattern, then click DONE.";

    // ---- Saved patterns ------------------------------------------------------------------------
    void SetupTheAlreadySavedGames();
    void GetRidOfBlankLines();
    void CopyGamesFromCustomToChooseGame();
    void CustomGameList_Click();
    void SAVEPATTERNBUTTON_Click();
    void DeletePatternButton_Click();
    // Deletes the listed pattern the confirmation names; false when nothing was deleted.
    bool DeletePattern(const QString& name);
    // The drop of an empty last entry the chooser's opener makes.
    void dropEmptyLastEntry();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildGrid();
    void buildLetterRows();
    void buildSavedPatterns();
    void showCell(int index);
    void showGrid();
    // The letter's button and light: out (Call, green) or called (Remove, red).
    void showLetter(int column, bool out);
    void showSavedPatterns();
    void showOnChooserPreview(int index, bool shown);
    // The name the hand-over shows on the custom-name labels.
    QString handedOverName() const;
    void message(const std::string& text);

    QImage background_;
};

}  // namespace vuvudi
