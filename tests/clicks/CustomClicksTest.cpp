// Real clicks on the custom pattern editor and its two small windows.
#include <gtest/gtest.h>

#include <vector>

#include "clicks/ClickScenes.h"
#include "custom/CustomGame.h"
#include "custom/CustomPatternStore.h"
#include "custom/CustomSaved.h"
#include "custom/DeletePatternConfirm.h"
#include "patterns/CustomPatternFile.h"

namespace vuvudi {
namespace {

using test::closes;
using test::opens;

// The name Editor saves its one pattern under; loadSaved, listed and the list and delete rows all
// find it by this exact text.
constexpr const char* kSaved = "Star Cross";

// The editor over the board, with one pattern saved: its first cell red.
struct Editor : test::OverBoard75<CustomGame> {
    // Called while the base is built, so the pattern file and its list entry exist before the
    // Welcome click opens the board and the editor. A failed save is only recorded by the EXPECT;
    // the scene is still built.
    static test::TestServices& withSavedPattern(test::TestServices& t) {
        CustomGrid::Words words;
        words.fill(std::string(kBlueCell));
        words[0] = std::string(kRedCell);
        // The current list is read first and handed to save, so the new name joins whatever the
        // folder already lists.
        SavedPatternList list = SavedPatternList::read(t.installed.folder());
        EXPECT_TRUE(CustomPatternStore::save(t.installed.folder(), list, kSaved, words).done);
        return t;
    }
    explicit Editor(test::TestServices& services) : OverBoard75(withSavedPattern(services)) {}
    // Rereads the folder's list each time instead of asking the editor, so it shows what a delete
    // left on disk. find gives a negative index for an absent name.
    bool listed() const { return SavedPatternList::read(t.installed.folder()).find(kSaved) >= 0; }
    // Counts red cells in the editor's own grid, not on the board.
    int redCells() const { return static_cast<int>(w.grid.redCells().cells().size()); }
};

void loadSaved(Editor& s) {
    // Picks the saved pattern's row by its exact text, as a user would; the delete row and Confirm
    // use this as setup.
    s.w.CustomGameList->setListIndex(s.w.CustomGameList->findExact(kSaved));
}
void oneRedCell(Editor& s) {
    // Clicking cell 0's blue picture turns it red, giving Reset and Done a pattern to act on.
    s.w.blue_Click(0);
}

TEST(CustomGameClicks, EveryControlDoesItsCommand) {
    using Row = test::ClickRow<Editor>;
    test::clickEveryControl<Editor>({
        Row::family(
            "blue", 25, [](Editor& s, int i) -> QWidget* { return s.w.blue[i]; },
            [](Editor& s, int i) {
                // A blue cell's click makes it red and shows its selected picture in its place.
                EXPECT_TRUE(s.w.grid.cell(i).red);
                EXPECT_TRUE(Form::shown(s.w.SelectedBlock[i]));
            }),
        Row::family(
            "SelectedBlock", 25, [](Editor& s, int i) -> QWidget* { return s.w.SelectedBlock[i]; },
            [](Editor& s, int i) {
                // The setup first made the cell red, so this click is seen turning it back to
                // blue.
                EXPECT_FALSE(s.w.grid.cell(i).red);
                EXPECT_TRUE(Form::shown(s.w.blue[i]));
            },
            [](Editor& s, int i) { s.w.blue_Click(i); }),
        Row::family(
            "remove letter", 5, [](Editor& s, int c) -> QWidget* { return s.w.removeButton(c); },
            [](Editor& s, int c) {
                // Removing letter c takes that column out of the board's draw and offers the
                // button that puts it back.
                EXPECT_TRUE(s.board.draw.letterOut(c));
                EXPECT_TRUE(Form::shown(s.w.callButton(c)));
            }),
        Row::family(
            "call letter", 5, [](Editor& s, int c) -> QWidget* { return s.w.callButton(c); },
            [](Editor& s, int c) {
                // The setup removes the letter first, so the click is seen returning it to the
                // draw.
                EXPECT_FALSE(s.board.draw.letterOut(c));
                EXPECT_TRUE(Form::shown(s.w.removeButton(c)));
            },
            [](Editor& s, int c) { s.w.removeLetter(c); }),
        {"Image8 (Reset Pattern)", &CustomGame::Image8, [](Editor& s) { EXPECT_EQ(s.redCells(), 0); },
         oneRedCell},
        // The scripted random gives 0.0: Randomize! draws the bag's first preset, "1".
        {"Image7 (Randomize!)", &CustomGame::Image7,
         [](Editor& s) {
             EXPECT_GT(s.redCells(), 0);
             // The expected cells come from the scripted random value picking the first preset in
             // the bag.
             EXPECT_EQ(s.w.grid.redCells().cells(), (std::vector<int>{0, 6, 12, 16, 20}));
         }},
        {"Image9 (Cancel)", &CustomGame::Image9, closes<CustomGame>()},
        {"closebutton (Done)", &CustomGame::closebutton,
         [](Editor& s) {
             // Done hands the drawn pattern to the board: the game is named CUSTOM and board cell
             // 0 shows red, as oneRedCell drew it.
             EXPECT_EQ(s.board.GameChosenTXT, "CUSTOM");
             EXPECT_TRUE(Form::shown(s.board.RedSquare[0]));
             closes<CustomGame>()(s);
         },
         oneRedCell},
        Row(
            "CustomGameList", [](Editor& s) -> QWidget* { return s.w.CustomGameList; },
            [](Editor& s) {
                // Choosing the saved row shows its name, loads cell 0 red as it was saved, and
                // offers Delete.
                EXPECT_EQ(s.w.LoadGameNameTXT, kSaved);
                EXPECT_TRUE(s.w.grid.cell(0).red);
                EXPECT_TRUE(Form::shown(s.w.DeletePatternButton));
            },
            {}, [](const QWidget& list) { return test::listRow(list, kSaved); }),
        {"SAVEPATTERNBUTTON", &CustomGame::SAVEPATTERNBUTTON,
         [](Editor& s) {
             // The name typed in setup is written into the folder's list, and the small saved
             // notice opens.
             EXPECT_GE(SavedPatternList::read(s.t.installed.folder()).find("Corner"), 0);
             opens<CustomSaved>()(s);
         },
         [](Editor& s) {
             oneRedCell(s);
             s.w.CustomGameNameTXT->setText("Corner");
         }},
        {"DeletePatternButton", &CustomGame::DeletePatternButton,
         [](Editor& s) {
             opens<DeletePatternConfirm>()(s);
             // The confirmation names the pattern that loadSaved loaded.
             EXPECT_EQ(s.t.forms().get<DeletePatternConfirm>().GamePatternLBL->caption(), kSaved);
         },
         loadSaved},
    });
}

// The saved notice is opened on its own; its one button closes it.
TEST(CustomSavedClicks, EveryControlDoesItsCommand) {
    using Scene = test::OpenedWindow<CustomSaved>;
    test::clickEveryControl<Scene>({
        {"OkButton", &CustomSaved::OkButton, closes<CustomSaved>()},
    });
}

// The confirmation as the editor's delete button opens it for the saved pattern.
struct Confirm {
    // Fields are built in declaration order. editor comes first (board, editor, saved pattern),
    // then t, then w, whose comma expression loads the pattern and clicks Delete before fetching
    // the confirmation. Declaring w before editor would run these steps before the editor exists.
    explicit Confirm(test::TestServices& services)
        : editor(services),
          t(services),
          w((loadSaved(editor), editor.w.DeletePatternButton_Click(),
             t.forms().get<DeletePatternConfirm>())) {}
    Editor editor;
    test::TestServices& t;
    DeletePatternConfirm& w;
    DeletePatternConfirm& window() { return w; }
};

TEST(DeletePatternConfirmClicks, EveryControlDoesItsCommand) {
    test::clickEveryControl<Confirm>({
        {"YesButton", &DeletePatternConfirm::YesButton,
         [](Confirm& s) {
             EXPECT_FALSE(s.editor.listed());
             closes<DeletePatternConfirm>()(s);
         }},
        {"NoButton", &DeletePatternConfirm::NoButton,
         [](Confirm& s) {
             // No leaves the pattern listed, while Yes above removes it from the folder's list.
             EXPECT_TRUE(s.editor.listed());
             closes<DeletePatternConfirm>()(s);
         }},
    });
}

}  // namespace
}  // namespace vuvudi
