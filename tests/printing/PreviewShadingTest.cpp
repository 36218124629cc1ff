#include <gtest/gtest.h>

#include <QTest>

#include "cards/CardTestSupport.h"
#include "cards/PrintPatternV5.h"
#include "patterns/ChooseGame.h"
#include "patterns/PatternCatalogue.h"
#include "printing/PrintShading.h"
#include "printing/PrintingTestSupport.h"
#include "printing/ZavarPrintOptions.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

struct PreviewShading : ::testing::Test {
    test::TestServices t;
    PreviewShading() {
        t.random.script(test::spreadValues(4099));
        t.files().write("CustomGames/GameList.txt", "Zig\r\n\r\nGone\r\nShort\r\n");
        t.files().write("CustomGames/Zig.txt", test::patternFile(CellSet::parse("0, 6, 12, 18, 24")));
        t.files().write("CustomGames/Short.txt", "red\r\nblue\r\nred\r\n");
    }
    PrintPatternV5& open() { return t.forms().get<PrintPatternV5>(); }
    void choose(PrintPatternV5& w, const QString& name) {
        const int index = w.GameList->findExact(name);
        ASSERT_GE(index, 0) << name.toStdString();
        w.GameList->setListIndex(index);
    }
};

// Each game in list order, each in one of the three shades: its banner alone and its
// cells; an earlier game's blocking (the centre of 4 Corners) never survives.
TEST_F(PreviewShading, EveryBuiltInGameShowsItsBannerAndBlocksTheCellsOutsideItsPattern) {
    PrintPatternV5& w = open();
    const std::uint32_t shades[] = {kShadeDark, kShadeMedium, kShadeLight};
    for (int i = 0; i < PatternCatalogue::kCount; ++i) {
        const BuiltInPattern& game = PatternCatalogue::at(i);
        SCOPED_TRACE(std::string(game.gameName));
        w.GreyChoose = shades[i % 3];
        w.GameList->setListIndex(i);
        EXPECT_EQ(test::previewMismatch(w, game.printOpen, w.GreyChoose), "");
        for (int b = 0; b < 20; ++b) EXPECT_EQ(Form::shown(w.PatternLabel[b]), b == game.banner) << b;
        EXPECT_FALSE(Form::shown(w.CustomLBLBack));
        EXPECT_FALSE(Form::shown(w.NameGameLabel));
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(w.previewCell(k, 2, 3)->caption(), "Free");
            EXPECT_EQ(w.previewCell(k, 0, 0)->caption(), "B");
            EXPECT_EQ(w.previewCell(k, 0, 1)->caption(), w.generator().cards()[k - 1][0].c_str());
        }
    }
}

// A new page keeps the game: new numbers, the same blocked cells.
TEST_F(PreviewShading, ANewPageIsShadedForTheGameInPlay) {
    PrintPatternV5& w = open();
    choose(w, "Small Diamond Game");
    const QString number = w.RdnLBL[0];
    w.GenerateCardButton2_Click();
    EXPECT_NE(w.RdnLBL[0], number);
    EXPECT_EQ(test::previewMismatch(w, PatternCatalogue::byName("Small Diamond Game")->printOpen, kShadeDark),
              "");
}

TEST_F(PreviewShading, ACustomPatternFromTheListLeavesOnlyItsRedCellsOpen) {
    PrintPatternV5& w = open();
    const size_t messages = t.messages.shown.size();
    choose(w, "Zig");
    EXPECT_EQ(test::previewMismatch(w, CellSet::parse("0, 6, 12, 18, 24"), kShadeDark), "");
    EXPECT_TRUE(Form::shown(w.CustomLBLBack));
    EXPECT_TRUE(Form::shown(w.NameGameLabel));
    EXPECT_EQ(w.NameGameLabel->caption(), "Zig");
    for (Image* banner : w.PatternLabel) EXPECT_FALSE(Form::shown(banner));
    EXPECT_EQ(t.messages.shown.size(), messages);

    // A short file after it: only its own red cells, the missing ones outside.
    choose(w, "Short");
    EXPECT_EQ(test::previewMismatch(w, CellSet::parse("0, 2"), kShadeDark), "");

    // A new page keeps the custom colours while the numbers change.
    w.GenerateCardButton2_Click();
    EXPECT_EQ(test::previewMismatch(w, CellSet::parse("0, 2"), kShadeDark), "");

    // Back to a built-in game: its banner, no custom banner.
    choose(w, "Big X Game");
    EXPECT_TRUE(Form::shown(w.PatternLabel[1]));
    EXPECT_FALSE(Form::shown(w.CustomLBLBack));
}

TEST_F(PreviewShading, AnEmptyEntryBlocksEveryCellQuietlyAndAMissingFileSaysSo) {
    PrintPatternV5& w = open();
    const size_t before = t.messages.shown.size();
    w.GameList->setListIndex(21);  // the empty line of the saved list
    EXPECT_EQ(test::previewMismatch(w, CellSet(), kShadeDark), "");
    EXPECT_TRUE(Form::shown(w.NameGameLabel));
    EXPECT_EQ(w.NameGameLabel->caption(), "");
    EXPECT_EQ(t.messages.shown.size(), before);

    choose(w, "Zig");
    choose(w, "Gone");
    EXPECT_EQ(test::previewMismatch(w, CellSet(), kShadeDark), "");
    ASSERT_EQ(t.messages.shown.size(), before + 1);
    EXPECT_TRUE(t.messages.shown.back().startsWith("The custom pattern \"Gone\" could not be found"));
    EXPECT_EQ(t.messages.captions.back(), "Zelpo Zavar Vuvudi");
}

// Handed over by name: a built-in name in another case is a custom name whose file is
// missing; an empty name is refused with a message too.
TEST_F(PreviewShading, HandedOverNamesThatNameNoPatternBlockEveryCellWithAMessage) {
    PrintPatternV5& w = open();
    for (const char* name : {"big x game", ""}) {
        SCOPED_TRACE(name);
        w.GameList->setListIndex(0);
        const size_t before = t.messages.shown.size();
        w.NameGameLabel->setCaption(name);
        w.CheckGameList();
        EXPECT_EQ(test::previewMismatch(w, CellSet(), kShadeDark), "");
        EXPECT_EQ(t.messages.shown.size(), before + 1);
        EXPECT_TRUE(Form::shown(w.CustomLBLBack));
    }
    // A handed-over built-in game after a custom one: its banner replaces the custom one.
    w.NameGameLabel->setCaption("4 Corners Game");
    w.CheckGameList();
    EXPECT_TRUE(Form::shown(w.PatternLabel[19]));
    EXPECT_FALSE(Form::shown(w.CustomLBLBack));
    EXPECT_EQ(test::previewMismatch(w, CellSet::parse("0, 4, 20, 24"), kShadeDark), "");
}

// Every click of an item shades for it, the selected one too, and a click that moves
// the selection shades once.
TEST_F(PreviewShading, EveryClickOfAGameShadesForItOnce) {
    PrintPatternV5& w = open();
    w.show();
    auto clickItem = [&](const QString& name) {
        const int index = w.GameList->findExact(name);
        ASSERT_GE(index, 0) << name.toStdString();
        QListWidgetItem* item = w.GameList->item(index);
        w.GameList->scrollToItem(item);
        QTest::mouseClick(w.GameList->viewport(), Qt::LeftButton, {},
                          w.GameList->visualItemRect(item).center());
        ASSERT_EQ(w.GameList->listIndex(), index);
    };
    clickItem("Picture Frame Game");
    const CellSet frame = PatternCatalogue::byName("Picture Frame Game")->printOpen;
    EXPECT_EQ(test::previewMismatch(w, frame, kShadeDark), "");

    // The chooser hands another game over; the list keeps its selection.
    w.NameGameLabel->setCaption("4 Corners Game");
    w.CheckGameList();
    clickItem("Picture Frame Game");
    EXPECT_EQ(test::previewMismatch(w, frame, kShadeDark), "");
    EXPECT_TRUE(Form::shown(w.PatternLabel[PatternCatalogue::byName("Picture Frame Game")->banner]));

    const size_t before = t.messages.shown.size();
    clickItem("Gone");
    EXPECT_EQ(t.messages.shown.size(), before + 1);
    clickItem("Gone");
    EXPECT_EQ(t.messages.shown.size(), before + 2);
}

// A shade change re-shades the list's game at once, in the new grey.
TEST_F(PreviewShading, AShadeChangeReshadesThePreviewInTheNewGrey) {
    PrintPatternV5& w = open();
    choose(w, "Picture Frame Game");
    ZavarPrintOptions& options = t.forms().get<ZavarPrintOptions>();
    options.GreyLight_Click();
    EXPECT_EQ(w.GreyChoose, kShadeLight);
    EXPECT_EQ(options.GreyChoose->backColor(), vbColor(kShadeLight));
    EXPECT_EQ(
        test::previewMismatch(w, PatternCatalogue::byName("Picture Frame Game")->printOpen, kShadeLight), "");
    choose(w, "Zig");
    options.GreyMedium_Click();
    EXPECT_EQ(test::previewMismatch(w, CellSet::parse("0, 6, 12, 18, 24"), kShadeMedium), "");
}

}  // namespace
}  // namespace vuvudi
