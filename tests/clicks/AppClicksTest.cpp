// Real clicks on the start window, the about window and the help window.
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/HelpStuff.h"
#include "app/Welcome.h"
#include "cards/PrintPatternV5.h"
#include "support/ClickSupport.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/PrintPattern90.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {
namespace {

using test::closes;
using test::opens;

using WelcomeScene = test::OpenedWindow<Welcome>;

// The start window hides once a board is on show.
void startsThe75Board(WelcomeScene& s) {
    // The Choose75 control and the Start button both use this check, so either click must open the
    // 75-number board and keep the start window hidden but still loaded.
    opens<Zavar75V3>()(s);
    EXPECT_TRUE(s.w.isHidden());
}

// Each row names a control, the control it clicks and the effect it expects. An optional last
// entry sets the scene up just before that click.
TEST(WelcomeClicks, EveryControlDoesItsCommand) {
    test::clickEveryControl<WelcomeScene>({
        {"Choose75NumberZavar", &Welcome::Choose75NumberZavar, startsThe75Board},
        {"StartZavarButton", &Welcome::StartZavarButton, startsThe75Board},
        {"SwitchGameButton", &Welcome::SwitchGameButton,
         [](WelcomeScene& s) {
             // The switch turns the start window to the 90-number game. The label must name it,
             // and the 90-number choice control, hidden until then, must show.
             EXPECT_EQ(s.w.BingGameLBL, "90Zavar");
             EXPECT_TRUE(Form::shown(s.w.Choose90NumberZavarButton));
         }},
        {"Choose90NumberZavarButton", &Welcome::Choose90NumberZavarButton,
         [](WelcomeScene& s) {
             // The row's setup runs SwitchGameButton_Click first, because the 90-number button
             // only shows once the game has been switched. The 90-number print row further down
             // needs that same setup.
             opens<Zavar90>()(s);
             EXPECT_TRUE(s.w.isHidden());
         },
         [](WelcomeScene& s) { s.w.SwitchGameButton_Click(); }},
        {"PrintZavarPatternButton", &Welcome::PrintZavarPatternButton, opens<PrintPatternV5>()},
        {"PrintZavarPatternButton, 90-number game", &Welcome::PrintZavarPatternButton,
         opens<PrintPattern90>(), [](WelcomeScene& s) { s.w.SwitchGameButton_Click(); }},
        {"Exit", &Welcome::Exit,
         [](WelcomeScene& s) {
             // Exit closes the start window and leaves no form open at all.
             closes<Welcome>()(s);
             EXPECT_TRUE(s.t.forms().openForms().empty());
         }},
    });
}

// With an address set, the words open it.
struct AboutScene {
    // The constructor writes this address with a CRLF line end. The Label3 row expects the shell
    // to get it without that line end.
    static constexpr const char* kAddress = "https://zavar.example.org/hall";
    // The comma operator writes WebAddress.txt before `t` is bound, and `t` is declared before
    // `w`. So the file exists by the time forms().get<about>() first builds the window.
    explicit AboutScene(test::TestServices& services)
        : t((services.files().write("ResourceFiles/WebAddress.txt", std::string(kAddress) + "\r\n"),
             services)),
          w(t.forms().get<about>()) {}
    test::TestServices& t;
    about& w;
    about& window() { return w; }
};

// A click on the Label3 words must hand exactly one address, the written one, to the shell.
TEST(AboutClicks, EveryControlDoesItsCommand) {
    test::clickEveryControl<AboutScene>({
        {"Label3", &about::Label3,
         [](AboutScene& s) { EXPECT_EQ(s.t.shell.opened, std::vector<std::string>{AboutScene::kAddress}); }},
        {"ExitButton", &about::ExitButton, closes<about>()},
    });
}

using HelpScene = test::OpenedWindow<HelpStuff>;

// HelpList is a list, not a member button. So its row is built by hand from a getter for the
// widget, an empty setup and a picker that aims the click at list row 1.
TEST(HelpClicks, EveryControlDoesItsCommand) {
    test::clickEveryControl<HelpScene>({
        test::ClickRow<HelpScene>(
            "HelpList", [](HelpScene& s) -> QWidget* { return s.w.HelpList; },
            [](HelpScene& s) {
                // Row 1 of the list is the printing entry. The click must set its title and fill
                // the help text.
                EXPECT_EQ(s.w.HelpTitleLBL->caption(), "-How to print cards.");
                EXPECT_FALSE(s.w.HelpTXT->textValue().isEmpty());
            },
            {}, [](const QWidget& list) { return test::listRow(list, 1); }),
        {"GoBackButton", &HelpStuff::GoBackButton, closes<HelpStuff>()},
    });
}

}  // namespace
}  // namespace vuvudi
