#include <gtest/gtest.h>

#include "app/Welcome.h"
#include "cards/CardTestSupport.h"
#include "cards/DeleteGenCardWarning.h"
#include "cards/PrintPatternV5.h"
#include "custom/CustomGame.h"
#include "patterns/ChooseGame.h"
#include "printing/PrintShading.h"
#include "printing/ZavarPrintOptions.h"
#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/PrintPattern90.h"

namespace vuvudi {
namespace {

// A run renders each page with waiting events let run, so whatever waits in the event
// queue when it starts is handled in its middle, as a click of the caller would be.
using test::postClick;
using test::postCloseBox;
using test::postKey;
using test::postPress;
using test::postRelease;

struct GatedRun {
    test::TestServices t;
    int programEnded = 0;
    GatedRun() {
        t.random.script(test::spreadValues(40099));
        t.forms().setOnLastUnloaded([this] { ++programEnded; });
    }
    PrintPatternV5& generator() { return t.forms().get<PrintPatternV5>(); }
    // The print options on the generator, set to print `pages` pages.
    ZavarPrintOptions& options(int pages) {
        PrintPatternV5& w = generator();
        w.Show();
        w.PrintOutCardButton_Click();
        ZavarPrintOptions& o = *t.forms().find<ZavarPrintOptions>();
        o.Show();
        o.Card_Click(pages);
        return o;
    }
    std::vector<QString> loadedForms() const {
        std::vector<QString> names;
        for (Form* form : t.services->forms().openForms()) names.push_back(form->formName());
        return names;
    }
    size_t registerSize() {
        const std::string text = t.files().read("GeneratedCards/CardNumbersAlreadyGenerated.txt");
        size_t lines = 0;
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
        return lines;
    }
};

// It used to unload the generator under the run, which then printed from a window
// already destroyed.
TEST(PrintRunGate, MakeACustomPatternClickedDuringARunDoesNothing) {
    GatedRun r;
    ZavarPrintOptions& o = r.options(3);
    PrintPatternV5& w = r.generator();
    postClick(w.CustomPatternButton);
    o.STARTPrintingButton_Click();
    test::processEvents();
    EXPECT_EQ(r.t.printer.pages.size(), 3u);
    EXPECT_TRUE(r.t.forms().isLoaded(&w));
    EXPECT_EQ(r.t.forms().find<CustomGame>(), nullptr);
    EXPECT_FALSE(r.t.forms().gate().underWay());
}

// The start window's Exit! and its close box during a run: the page under way is
// finished, the run ends, and then the program ends as the exit command ends it.
TEST(PrintRunGate, EndingTheProgramDuringARunWaitsForThePageAndThenEnds) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Exit!");
        GatedRun r;
        Welcome& welcome = r.t.forms().get<Welcome>();
        welcome.Show();
        ZavarPrintOptions& o = r.options(4);
        if (closeBox)
            postCloseBox(&welcome);
        else
            postClick(welcome.Exit);
        o.STARTPrintingButton_Click();
        EXPECT_EQ(r.t.printer.pages.size(), 1u);
        // The page printed and the one made after it are stored and registered.
        EXPECT_EQ(r.registerSize(), 12u);
        EXPECT_EQ(r.programEnded, 0);
        test::processEvents();
        EXPECT_EQ(r.programEnded, 1);
        EXPECT_TRUE(r.loadedForms().empty());
    }
}

// Every control, key and close box of every window, the list included, waits in the
// queue as a run starts: none of them acts, so the run prints what it was asked to and
// every window and choice is as before. Only the run's own pages are made.
TEST(PrintRunGate, NoClickKeyOrCloseBoxOfAnyWindowActsDuringARun) {
    GatedRun r;
    Welcome& welcome = r.t.forms().get<Welcome>();
    welcome.Show();
    welcome.Choose75NumberZavar_Click();
    Zavar75V3& board = *r.t.forms().find<Zavar75V3>();
    r.t.forms().get<ChooseGame>().Show();
    r.t.forms().get<PrintPattern90>().Show();
    ZavarPrintOptions& o = r.options(2);
    PrintPatternV5& w = r.generator();
    w.DeleteGenCardsButton_Click();
    ASSERT_NE(r.t.forms().find<DeleteGenCardWarning>(), nullptr);

    const std::vector<QString> forms = r.loadedForms();
    const QString boardCaption = board.windowTitle();
    const std::vector<std::string> boardCalls = board.draw.CalledList();
    const size_t registered = r.registerSize();
    for (Form* form : r.t.forms().openForms()) {
        for (QWidget* control : form->findChildren<QWidget*>())
            if (control->isVisibleTo(form) && control != welcome.Exit) postClick(control);
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Escape), int(Qt::Key_A),
                        int(Qt::Key_C), int(Qt::Key_R), int(Qt::Key_X)})
            postKey(form, key);
        if (form != &welcome) postCloseBox(form);
    }
    postClick(w.GameList->viewport(), w.GameList->visualItemRect(w.GameList->item(4)).center());
    // Pressed during the run, released after it: no click either.
    postPress(w.GenerateCardButton2, w.GenerateCardButton2->rect().center());

    o.STARTPrintingButton_Click();
    test::processEvents();
    postRelease(w.GenerateCardButton2, w.GenerateCardButton2->rect().center());
    test::processEvents();

    EXPECT_EQ(r.t.printer.pages.size(), 2u);
    EXPECT_EQ(r.registerSize(), registered + 12);  // two pages printed, a third on show
    EXPECT_EQ(r.loadedForms(), forms);
    EXPECT_EQ(r.programEnded, 0);
    EXPECT_EQ(w.PrintCopiesTXT, "2");
    EXPECT_EQ(w.CardsPerPage, 6);
    EXPECT_EQ(o.cardsPerPage(), 6);
    EXPECT_EQ(w.GreyChoose, kShadeDark);
    EXPECT_EQ(w.GameList->listIndex(), 0);
    EXPECT_EQ(board.windowTitle(), boardCaption);
    EXPECT_EQ(board.draw.CalledList(), boardCalls);
    EXPECT_FALSE(r.t.forms().gate().underWay());
    // After the run every command works again.
    postClick(w.GenerateCardButton2);
    test::processEvents();
    EXPECT_EQ(r.registerSize(), registered + 18);
}

}  // namespace
}  // namespace vuvudi
