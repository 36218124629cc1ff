/*
 * Tests two small windows of the board. The called-order window lists the calls in draw order on
 * five rows of fifteen places and opens from a board tile. The language pick window sets the
 * board's language code, symbols and sound folder at once. get returns the open window or loads
 * one, while find returns null once a window has been closed and events processed; the tests rely
 * on this to tell reuse from a fresh load.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/CalledNumberORDER.h"
#include "vuvudi75/LanguagePick75.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

// Counts the places shown, which should equal the number of calls listed.
int shownPlaces(const CalledNumberORDER& w) {
    int n = 0;
    for (Label* place : w.CallNum) n += Form::shown(place);
    return n;
}

TEST(CalledNumberORDER, ListsTheCallsInOrderOnFiveRowsOfFifteen) {
    // The counts cover an empty list, a single call, a full first row, the first place of the
    // second row, and all 75 places.
    for (int calls : {0, 1, 15, 16, 75}) {
        SCOPED_TRACE(calls);
        test::TestServices t;
        t.random.script({0.3, 0.8, 0.1});
        Zavar75V3& b = t.forms().get<Zavar75V3>();
        b.draw.MaxCallNumLBL = "75";
        for (int i = 0; i < calls; ++i) b.CallANumberButton_Click();
        // A tile click opens the window, which is built from the calls made so far.
        b.boardnum_Click(0);
        CalledNumberORDER& w = t.forms().get<CalledNumberORDER>();
        EXPECT_EQ(w.TotalCallsLBL, QString::number(calls));
        EXPECT_EQ(shownPlaces(w), calls);
        for (int i = 0; i < calls; ++i)
            EXPECT_EQ(w.CallNum[i]->caption().toStdString(), b.draw.CalledList()[i]);
        if (calls == 16) {  // the 16th call starts the second row at its left end
            EXPECT_EQ(Form::twipsLeft(w.CallNum[15]), Form::px(360) * 15);
            EXPECT_EQ(Form::twipsTop(w.CallNum[15]), Form::px(2280) * 15);
        }
        EXPECT_EQ(w.windowTitle(), "Zelpo Zavar Vuvudi  - All Called Numbers In Order");
    }
}

// The window keeps the list it opened with: a call made while it is open is not added, and only
// after closing and reopening does it show two places.
TEST(CalledNumberORDER, StaysAsItOpenedUntilClosedAndOpenedAgain) {
    test::TestServices t;
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    b.draw.MaxCallNumLBL = "75";
    b.CallANumberButton_Click();
    b.boardnum_Click(3);
    CalledNumberORDER* w = &t.forms().get<CalledNumberORDER>();
    b.CallANumberButton_Click();
    b.boardnum_Click(7);  // shows the open window again, unchanged
    EXPECT_EQ(&t.forms().get<CalledNumberORDER>(), w);
    EXPECT_EQ(shownPlaces(*w), 1);
    w->GoBackButton_Click();
    test::processEvents();
    EXPECT_EQ(t.forms().find<CalledNumberORDER>(), nullptr);
    b.boardnum_Click(7);
    EXPECT_EQ(shownPlaces(t.forms().get<CalledNumberORDER>()), 2);
}

TEST(LanguagePick75, AChoiceSetsTheBoardsLanguageAndSymbolsAtOnce) {
    test::TestServices t;
    for (const char* name : {"EN.bmp", "FR.bmp", "ENBanner.bmp", "FRBanner.bmp"})
        test::standIn(t, std::string("\\ResourceFiles\\LanguageSymbols\\") + name);
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    b.draw.MaxCallNumLBL = "75";
    EXPECT_EQ(b.LanguageTXT, "EN");
    EXPECT_TRUE(b.LanguageSymbol->picturePath().startsWith("artwork:"));  // the design symbol until a choice

    b.ChooseLanguageButton_Click();
    LanguagePick75& pick = t.forms().get<LanguagePick75>();
    EXPECT_TRUE(Form::shown(&pick));
    EXPECT_EQ(pick.LanguagePickedBanner->picturePath(),
              test::shows(t, "\\ResourceFiles\\LanguageSymbols\\ENBanner.bmp"));
    b.LanguageSymbol_Click();  // opening it again brings up the same window
    EXPECT_EQ(&t.forms().get<LanguagePick75>(), &pick);

    pick.LanguageSymbolFR_Click();
    EXPECT_EQ(b.LanguageTXT, "FR");
    EXPECT_EQ(pick.LanguagePickedBanner->picturePath(),
              test::shows(t, "\\ResourceFiles\\LanguageSymbols\\FRBanner.bmp"));
    EXPECT_EQ(b.LanguageSymbol->picturePath(), test::shows(t, "\\ResourceFiles\\LanguageSymbols\\FR.bmp"));
    EXPECT_EQ(b.LanguageSymbolBIGNUMBER->picturePath(),
              test::shows(t, "\\ResourceFiles\\LanguageSymbols\\FR.bmp"));
    // pickFromFullPool(50) makes the draw take ball 51, G51, so with FR chosen the one sound
    // played must be the French recording of that ball.
    t.random.script({test::pickFromFullPool(50)});
    b.CallANumberButton_Click();
    ASSERT_EQ(t.sound.played.size(), 1u);
    EXPECT_EQ(t.sound.played[0], t.installed.folder().path("\\FrenchNumbers\\G51FR.WAV"));

    // A missing symbol picture: the code is set and a drawn symbol shows it.
    std::filesystem::remove(t.installed.folder().path("\\ResourceFiles\\LanguageSymbols\\SP.bmp"));
    pick.LanguageSymbolSP_Click();
    EXPECT_EQ(b.LanguageTXT, "SP");
    EXPECT_EQ(b.LanguageSymbol->picturePath(), "artwork:SP");
    pick.ExitButton_Click();
    test::processEvents();
    EXPECT_EQ(t.forms().find<LanguagePick75>(), nullptr);
}

// Choosing a language after the board has been unloaded loads a fresh board that stays hidden,
// takes the new language and starts with all 75 balls.
TEST(LanguagePick75, AChoiceAfterTheBoardClosedLoadsAFreshBoardHidden) {
    test::TestServices t;
    t.forms().get<Zavar75V3>().ChooseLanguageButton_Click();
    t.forms().get<Zavar75V3>().Unload();
    test::processEvents();
    t.forms().get<LanguagePick75>().LanguageSymbolFR_Click();
    Zavar75V3* board = t.forms().find<Zavar75V3>();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(Form::shown(board));
    EXPECT_EQ(board->LanguageTXT, "FR");
    EXPECT_EQ(board->draw.UncalledList().size(), 75u);
}

}  // namespace
}  // namespace vuvudi
