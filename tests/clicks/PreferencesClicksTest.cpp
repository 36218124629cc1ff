// Real clicks on both boards' shortcut editors and letter pickers, and on Customize
// Screen.
#include <gtest/gtest.h>

#include "clicks/ClickScenes.h"
#include "preferences/ChooseKey.h"
#include "preferences/ChooseKey90.h"
#include "preferences/CustomizeScreen.h"
#include "preferences/EditShortcutsForm.h"
#include "preferences/EditShortcutsForm90.h"
#include "boards/BoardCommands.h"
#include "boards/ShortcutKeys.h"

namespace vuvudi {
namespace {

using test::closes;
using test::opens;

// Each banner opens the letter picker on its command; the banners a board does not
// answer stay hidden, so the family runs over `commands`.
template <class Scene, class Picker>
test::ClickTable<Scene> editorRows(const BoardCommands& board) {
    using Row = test::ClickRow<Scene>;
    const std::vector<int> commands(board.begin(), board.end());
    return {
        Row::family(
            "Banner", static_cast<int>(commands.size()),
            [commands](Scene& s, int i) -> QWidget* { return s.w.Banner[commands[i]]; },
            [commands](Scene& s, int i) {
                opens<Picker>()(s);
                EXPECT_EQ(s.t.forms().template get<Picker>().chosenCommand(), commands[i]);
            }),
        {"GoBackButton", &ShortcutEditorWindow::GoBackButton, closes<typename Scene::Editor>()},
    };
}

template <class Window>
struct Editor75 : test::OverBoard75<Window> {
    using Editor = Window;
    using test::OverBoard75<Window>::OverBoard75;
};
template <class Window>
struct Editor90 : test::OverBoard90<Window> {
    using Editor = Window;
    using test::OverBoard90<Window>::OverBoard90;
};

TEST(EditShortcutsFormClicks, EveryControlDoesItsCommand) {
    test::clickEveryControl(editorRows<Editor75<EditShortcutsForm>, ChooseKey>(BoardCommands::k75));
}

TEST(EditShortcutsForm90Clicks, EveryControlDoesItsCommand) {
    test::clickEveryControl(editorRows<Editor90<EditShortcutsForm90>, ChooseKey90>(BoardCommands::k90));
}

// The letter picker as the editor's first banner opens it (the call command), with
// the letters it offers then.
template <class Base, class Picker>
struct PickerScene : Base {
    explicit PickerScene(test::TestServices& services) : Base(services), picker(open(services, this->w)) {
        for (int k = 0; k < 26; ++k)
            if (Form::shown(picker.Key[k])) offered.push_back(k);
    }
    static Picker& open(test::TestServices& t, ShortcutEditorWindow& editor) {
        editor.Banner_Click(ShortcutKeys::CallANumber);
        return t.forms().template get<Picker>();
    }
    using PickerWindow = Picker;
    Picker& window() { return picker; }
    const std::string& callKey() { return this->board.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber]; }
    Picker& picker;
    std::vector<int> offered;
};

// Each letter offered becomes the call command's key; the others keep theirs, so the
// letters offered at the start stay offered until their own click. Reset gives the
// call command its default key back.
template <class Scene>
test::ClickTable<Scene> pickerRows(const std::string& resetKey) {
    using Row = test::ClickRow<Scene>;
    return {
        Row::family(
            "Key (the letters offered)", [](Scene& s) { return static_cast<int>(s.offered.size()); },
            [](Scene& s, int i) -> QWidget* { return s.picker.Key[s.offered[i]]; },
            [](Scene& s, int i) { EXPECT_EQ(s.callKey(), std::string(1, char('A' + s.offered[i]))); }),
        {"ResetShortcutsButton", &LetterPickerWindow::ResetShortcutsButton,
         [resetKey](Scene& s) { EXPECT_EQ(s.callKey(), resetKey); },
         [](Scene& s) { s.picker.Key_Click(s.offered.back()); }},
        {"GoBackButton", &LetterPickerWindow::GoBackButton, closes<typename Scene::PickerWindow>()},
    };
}

TEST(ChooseKeyClicks, EveryControlDoesItsCommand) {
    using Scene = PickerScene<Editor75<EditShortcutsForm>, ChooseKey>;
    test::clickEveryControl(pickerRows<Scene>(ShortcutKeys::kResetKeys[ShortcutKeys::CallANumber]));
}

TEST(ChooseKey90Clicks, EveryControlDoesItsCommand) {
    using Scene = PickerScene<Editor90<EditShortcutsForm90>, ChooseKey90>;
    test::clickEveryControl(pickerRows<Scene>(ShortcutKeys::kResetKeys[ShortcutKeys::CallANumber]));
}

// Customize Screen as the board's button opens it: of each element's two pictures, the
// one in the panel of shown elements or the one in the panel of hidden elements.
struct Customize : test::OverBoard75<CustomizeScreen> {
    explicit Customize(test::TestServices& services) : OverBoard75(services) {
        board.CustomizeScreenButton_Click();
    }
    Image* item(int element, bool inShownPanel) const {
        const std::array<Image*, 4> shown{w.TopToolbarShow, w.AddZavarLettersSHOW, w.SmallPatternSHOW,
                                          w.NumberBoardSHOW};
        const std::array<Image*, 4> hidden{w.TopToolbarHIDE, w.AddZavarLettersHIDE, w.SmallPatternHIDE,
                                           w.NumberBoardHIDE};
        return (inShownPanel ? shown : hidden).at(element);
    }
    // Moves the element to the other panel, as a click on its picture does.
    void move(int element) {
        using Click = void (CustomizeScreen::*)();
        const std::array<Click, 4> fromShown{
            &CustomizeScreen::TopToolbarShow_Click, &CustomizeScreen::AddZavarLettersSHOW_Click,
            &CustomizeScreen::SmallPatternSHOW_Click, &CustomizeScreen::NumberBoardSHOW_Click};
        (w.*fromShown.at(element))();
    }
};

TEST(CustomizeScreenClicks, EveryControlDoesItsCommand) {
    using Row = test::ClickRow<Customize>;
    // A click in the panel of shown elements hides the element on the board, one in
    // the other panel shows it again.
    const auto element = [](bool inShownPanel) {
        return Row::family(
            inShownPanel ? "element in the shown panel" : "element in the hidden panel",
            BoardSettings::kScreenElements,
            [inShownPanel](Customize& s, int e) -> QWidget* { return s.item(e, inShownPanel); },
            [inShownPanel](Customize& s, int e) {
                EXPECT_EQ(s.board.settings.ControlLabel[e], inShownPanel ? "OFF" : "ON");
                EXPECT_TRUE(Form::shown(s.item(e, !inShownPanel)));
            },
            [inShownPanel](Customize& s, int e) {
                if (!inShownPanel) s.move(e);
            });
    };
    test::clickEveryControl<Customize>({
        element(true),
        element(false),
        {"ColorModeON", &CustomizeScreen::ColorModeON,
         [](Customize& s) { EXPECT_EQ(s.board.settings.ColorModeTXT, "GREY"); }},
        {"ColorModeOFF", &CustomizeScreen::ColorModeOFF,
         [](Customize& s) { EXPECT_EQ(s.board.settings.ColorModeTXT, "COLOR"); },
         [](Customize& s) { s.w.ColorModeON_Click(); }},
        {"ExitButton", &CustomizeScreen::ExitButton, closes<CustomizeScreen>()},
    });
}

}  // namespace
}  // namespace vuvudi
