/*
 * Tests GamePlan, which turns a game name, the list selection, the marker text in force and the
 * next entry into everything the board writes for that game. That covers branch, key, captions,
 * pictures, cells, letter toggles, call limit, dropped letters and shuffle, plus a message when
 * the name is refused. The fixture builds each plan against a temporary program folder, where
 * custom patterns are written as CustomGames text files. The last tests run applyToPool on a
 * DrawState with ScriptedRandom fixing the random values, checking how the pool of balls, its call
 * limit and the letters out change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "patterns/GamePlan.h"
#include "restrictions/CallRestrictions.h"
#include "support/LogicSupport.h"

namespace vuvudi {
namespace {

// Every ball label from 1 to kBalls75 in ball order, to compare with a pool that was not shuffled.
std::vector<std::string> freshPool() {
    std::vector<std::string> pool;
    for (int ball = 1; ball <= kBalls75; ++ball) pool.push_back(ballLabel(ball));
    return pool;
}

// Renders the plan's toggles for one letter set as text, one character per letter: c for called, x
// for excluded and . for no write. Sets are numbered from 1.
std::string toggleText(const GamePlan& plan, int set) {
    std::string out;
    for (ToggleWrite w : plan.toggles[set - 1])
        out.push_back(w == ToggleWrite::Called ? 'c' : w == ToggleWrite::Excluded ? 'x' : '.');
    return out;
}

class GamePlanTest : public ::testing::Test {
protected:
    // The defaults stand for no marks and no next entry: "Label1" is the marker label's design
    // text and "None" the next banner's.
    GamePlan plan(std::string name, std::string marker = "Label1", std::string next = "None",
                  std::string selection = "") {
        return GamePlan::forName(
            {std::move(name), std::move(selection), std::move(marker), std::move(next), {}}, folder);
    }
    void writePattern(const std::string& name, const std::string& content) {
        temp.write("CustomGames/" + name + ".txt", content);
    }
    test::TempFolder temp;
    ProgramFolder folder{temp.path()};
};

TEST_F(GamePlanTest, ABuiltInPatternStartsANewGameUnlessTheNoResetMarkIsInForce) {
    // An empty marker text, a wild mark alone, or a marker text that is just a game name all start
    // a new game.
    for (const char* marker : {"Label1", "", "(W", "Big X Game"}) {
        SCOPED_TRACE(marker);
        EXPECT_TRUE(plan("Big X Game", marker).newGame);
    }
    for (const char* marker : {"(NR", "(W)(NR", "(NR)(W"}) {
        SCOPED_TRACE(marker);
        const GamePlan p = plan("Big X Game", marker);
        EXPECT_FALSE(p.newGame);
        // Everything else of the pattern is still written.
        EXPECT_EQ(p.callLimit, "60");
        EXPECT_EQ(p.gameKey, "BigX");
        EXPECT_EQ(p.droppedLetters.letters(), "N");
        EXPECT_TRUE(p.shuffle);
    }
}

TEST_F(GamePlanTest, BigXWritesItsRowEverywhere) {
    const GamePlan p = plan("Big X Game");
    ASSERT_EQ(p.branch, GamePlan::Branch::BuiltIn);
    EXPECT_EQ(p.nameBox, "Big X Game");
    EXPECT_EQ(p.patternSize, "9");
    EXPECT_EQ(p.titlePicture, "\\GamePatternTitles\\BigX.bmp");
    EXPECT_TRUE(p.titleOnBigLayout);
    EXPECT_EQ(p.boardCaption, "Zelpo Zavar Vuvudi 6.0 - 75 Number Version - BIG X");
    EXPECT_EQ(p.trackerCaption, "Zelpo Zavar Vuvudi - Card Tracker - BIG X");
    EXPECT_EQ(p.gameTypeLabel, "BigX");
    EXPECT_EQ(p.boardCells, p.chooserCells);
    EXPECT_EQ(p.overlays.letters(), "N");
    // All three letter sets get the same writes: N excluded, the other letters called.
    for (int set = 1; set <= 3; ++set) EXPECT_EQ(toggleText(p, set), "ccxcc");
    EXPECT_EQ(p.description, "No Ns are called.");
    EXPECT_EQ(p.exampleCard, "");
    EXPECT_FALSE(p.customNameLabel);
    EXPECT_FALSE(p.clearLastBall);
}

TEST_F(GamePlanTest, LetterTogglesFollowEachPatternsOwnWrites) {
    struct Case {
        const char* name;
        const char* set1;
        const char* set2;
        const char* set3;
    };
    const Case cases[] = {
        {"Flying Kite Game", ".cxc.", "ccxcc", "ccxcc"},   {"4 Corners Game", ".xxx.", "cxxxc", ".xxx."},
        {"Small Diamond Game", "x...x", "xcccx", "xcccx"}, {"All Around The Free", "x...x", "x...x", "x...x"},
        {"Palm Tree Game", ".....", "ccccc", "ccccc"},     {"No Pattern Game", ".....", ".....", "....."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A "." leaves that letter's toggle as it was; the empty pattern writes none at all.
        const GamePlan p = plan(c.name, "(NR");
        EXPECT_EQ(toggleText(p, 1), c.set1);
        EXPECT_EQ(toggleText(p, 2), c.set2);
        EXPECT_EQ(toggleText(p, 3), c.set3);
    }
}

TEST_F(GamePlanTest, LinesAndFullCardShowTheExampleCardInsteadOfChooserCells) {
    const GamePlan one = plan("One Line Anyway Game");
    EXPECT_EQ(one.exampleCard, "ZavarCardOneLine");
    EXPECT_TRUE(one.chooserCells.empty());
    EXPECT_EQ(one.boardCells.count(), 5);
    EXPECT_FALSE(one.patternSize);  // the card tracker keeps the size of the game before
    EXPECT_EQ(plan("Full Card Game").boardCells, CellSet::all());
    EXPECT_EQ(plan("Small t Game").description, "No description");
    EXPECT_EQ(plan("Boat Anchor Game").description, "No description.");
}

TEST_F(GamePlanTest, TheEmptyPatternKeepsNoGameOnlyWhenTheNextEntryAndTheMarkerBothSaySo) {
    struct Case {
        const char* marker;
        const char* next;
        const char* key;
    };
    // The key is "None" only when the marker text holds "(NR" and the next entry holds the whole
    // "(NR)" mark; a missing mark on either side gives "NoPattern".
    const Case cases[] = {
        {"(NR", "(NR)Big X Game", "None"},         {"(W)(NR", "(W)(NR)Big X Game", "None"},
        {"Label1", "(NR)Big X Game", "NoPattern"}, {"(NR", "None", "NoPattern"},
        {"(NR", "Big X Game", "NoPattern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marker) + " / " + c.next);
        const GamePlan p = plan("No Pattern Game", c.marker, c.next);
        EXPECT_EQ(p.gameKey, c.key);
        EXPECT_EQ(p.gameTypeLabel, "NoPattern");
        EXPECT_TRUE(p.clearLastBall);
        EXPECT_EQ(p.callLimit, "75");
        EXPECT_FALSE(p.patternSize);
        EXPECT_TRUE(p.boardCells.empty());
        EXPECT_TRUE(p.overlays.empty());
        EXPECT_TRUE(p.droppedLetters.empty());
        EXPECT_TRUE(p.shuffle);
    }
}

TEST_F(GamePlanTest, ACustomPatternIsReadFromItsFile) {
    // B all grey, a red diagonal elsewhere, the last line without its CR LF.
    std::string content;
    for (int i = 0; i < kCells; ++i) {
        // The first five cells are B's column, as the overlay "B" below shows; cell 0 lies on the
        // diagonal but takes grey, so only cells 6, 12, 18 and 24 are red.
        const char* word = i < 5 ? "grey" : (cellColumn(i) == cellRow(i) ? "red" : "blue");
        content += word;
        // There is no separator after the last word, so the plan is read from a file without a
        // final CR LF.
        if (i < kCells - 1) content += "\r\n";
    }
    writePattern("Hearts", content);

    const GamePlan p = plan("Hearts", "(W");
    ASSERT_EQ(p.branch, GamePlan::Branch::Custom);
    EXPECT_TRUE(p.newGame);
    EXPECT_EQ(p.gameKey, "CUSTOM");
    EXPECT_EQ(p.gameTypeLabel, "CUSTOM");
    EXPECT_EQ(p.boardCaption, "Zelpo Zavar Vuvudi 6.0 - CUSTOM PATTERN");
    EXPECT_FALSE(p.trackerCaption);
    EXPECT_EQ(p.titlePicture, "\\GamePatternTitles\\Custom.bmp");
    EXPECT_TRUE(p.titleOnBigLayout);
    // A new game counts from every ball; the board's exclusion then takes 15 off for
    // each grey letter. Under the no-reset mark the limit of the game before stays.
    EXPECT_EQ(p.callLimit, "75");
    EXPECT_FALSE(plan("Hearts", "(NR").callLimit);
    EXPECT_EQ(p.boardCells, CellSet::parse("6, 12, 18, 24"));
    EXPECT_EQ(p.chooserCells, p.boardCells);
    EXPECT_EQ(p.trackerCustomCells, p.boardCells);
    EXPECT_EQ(p.overlays.letters(), "B");
    // Grey B is excluded in every set; the other letters are called.
    for (int set = 1; set <= 3; ++set) EXPECT_EQ(toggleText(p, set), "xcccc");
    // The plan only shows grey letters; the window takes them out through the board's
    // guarded exclusion. Nothing is shuffled.
    EXPECT_TRUE(p.droppedLetters.empty());
    EXPECT_FALSE(p.shuffle);
    EXPECT_EQ(p.customNameLabel, "Hearts");
    EXPECT_EQ(p.description, "No description.");
    ASSERT_TRUE(p.custom);
    EXPECT_EQ(p.custom->words[24], "red");
    EXPECT_FALSE(plan("Hearts", "(NR").newGame);
}

TEST_F(GamePlanTest, NamesThatAreNoBuiltInNameTakeTheCustomBranch) {
    // None of these files exists: each is refused with a message and no new game.
    for (const char* name : {"big x game", "Big X Game ", "(W)Big X Game", "Missing"}) {
        SCOPED_TRACE(name);
        const GamePlan p = plan(name);
        EXPECT_EQ(p.branch, GamePlan::Branch::Refused);
        EXPECT_FALSE(p.newGame);
        EXPECT_FALSE(p.message.empty());
        EXPECT_EQ(p.nameBox, name);
    }
    // The message names the missing file by its path under CustomGames, written with backslashes.
    EXPECT_NE(plan("Missing").message.find("CustomGames\\Missing.txt"), std::string::npos);
}

TEST_F(GamePlanTest, TheNameBoxDesignTextStandsForTheListSelection) {
    // With the design text "Text1" in the name box, the selected entry's pattern is used.
    EXPECT_EQ(plan("Text1", "Label1", "None", "Arrow Game").pattern->gameKey, "Arrow");
    // Nothing selected, or no name at all: the current game stays.
    for (const char* name : {"Text1", "", "text1"}) {
        SCOPED_TRACE(name);
        const GamePlan p = plan(name);
        EXPECT_EQ(p.branch, GamePlan::Branch::Nothing);
        EXPECT_FALSE(p.newGame);
        // Lower-case "text1" also applies nothing but stays in the name box, while "Text1" and the
        // empty name leave the box empty.
        EXPECT_EQ(p.nameBox, std::string(name) == "text1" ? "text1" : "");
    }
}

TEST_F(GamePlanTest, HostileCustomNamesAreRefusedWithoutTouchingAFile) {
    // One file outside CustomGames and the list file inside it, so a name reaching either would
    // change the snapshot or load a custom pattern.
    temp.write("secret.txt", "red\r\n");
    temp.write("CustomGames/GameList.txt", "Hearts\r\n");
    const auto before = temp.snapshot();
    for (const char* name :
         {"..\\secret", "../secret", "/etc/passwd", "C:\\secret", "CON", "GameList", "gamelist", "a*b"}) {
        SCOPED_TRACE(name);
        const GamePlan p = plan(name);
        EXPECT_EQ(p.branch, GamePlan::Branch::Refused);
        EXPECT_FALSE(p.custom);
        EXPECT_FALSE(p.message.empty());
    }
    EXPECT_EQ(temp.snapshot(), before);
}

TEST_F(GamePlanTest, ThePoolLosesTheDroppedLettersAndIsShuffledLast) {
    // The random source is scripted, so the shuffle is repeatable and its reseeds can be counted.
    test::ScriptedRandom random({0.0});
    struct Case {
        const char* name;
        size_t left;
    };
    // Fifteen balls go for each dropped letter: Big X drops N, leaving 60; 4 Corners leaves 30
    // with three letters out; Arrow drops none and keeps 75.
    for (const Case& c : {Case{"Big X Game", 60}, Case{"4 Corners Game", 30}, Case{"Small Diamond Game", 45},
                          Case{"Flying Kite Game", 60}, Case{"Arrow Game", 75}}) {
        SCOPED_TRACE(c.name);
        const GamePlan p = plan(c.name);
        DrawState draw;
        draw.newGame(random);
        draw.MaxCallNumLBL = *p.callLimit;
        const int reseeds = random.reseeds;
        EXPECT_TRUE(p.applyToPool(draw, random).empty());
        EXPECT_EQ(draw.UncalledList().size(), c.left);
        EXPECT_EQ(random.reseeds, reseeds + 1);
        EXPECT_EQ(draw.MaxCallNumLBL, *p.callLimit);  // the pattern's own limit counts its letters
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(draw.letterOut(col), p.droppedLetters.contains(col)) << col;
        for (const std::string& ball : draw.UncalledList())
            EXPECT_FALSE(p.droppedLetters.contains(letterIndex(ball[0])));
        // Sorting brings equal labels side by side, so adjacent_find finds none only if no ball is
        // in the pool twice.
        auto sorted = draw.UncalledList();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }
}

TEST_F(GamePlanTest, UnderTheNoResetMarkOnlyWhatIsLeftOfThePoolChanges) {
    // The balls called before stay called; the rest keep their order.
    test::ScriptedRandom random({0.0});
    DrawState draw;
    draw.newGame(random);
    draw.MaxCallNumLBL = "75";
    draw.CallANumberNOW(random);  // B1
    random.script({31.5 / 74});
    draw.CallANumberNOW(random);  // N33
    GamePlan p = plan("Big X Game", "(NR");
    p.shuffle = false;  // keep the order visible
    // Under "(NR" the called balls and their list are left alone; only N is taken from the
    // uncalled rest.
    p.applyToPool(draw, random);
    std::vector<std::string> expected;
    for (const std::string& ball : freshPool())
        if (ball != "B1" && ball.front() != 'N') expected.push_back(ball);
    EXPECT_EQ(draw.UncalledList(), expected);
    EXPECT_EQ(draw.CalledList(), (std::vector<std::string>{"B1", "N33"}));
}

// A custom pattern counts its grey letters off the limit as the board's own exclusion
// does, once each, and gives back a letter it calls.
TEST_F(GamePlanTest, ACustomPatternTakesItsGreyLettersOutAsByHand) {
    std::string words;
    for (int i = 0; i < 25; ++i)
        words += std::string(i < 5 || i >= 20 ? "grey" : i == 12 ? "red" : "blue") + "\r\n";
    writePattern("Two Out", words);
    test::ScriptedRandom random({0.0});
    DrawState draw;
    draw.newGame(random);
    draw.MaxCallNumLBL = "75";
    plan("Big X Game").applyToPool(draw, random);  // N out, counted off its 60
    draw.MaxCallNumLBL = "60";
    restrictions::excludeLetter(draw, 0);  // B out by hand: 45
    // Under "(NR" no new game starts, so the plan works on the pool left by the steps above.
    const GamePlan p = plan("Two Out", "(NR");
    ASSERT_EQ(p.branch, GamePlan::Branch::Custom);
    // O goes out, taking 15 off; N, called by the red centre, comes back, adding 15; B was already
    // out and counts nothing, so the limit stays at 45. The set returned names the letter given
    // back.
    EXPECT_EQ(p.applyToPool(draw, random), ColumnSet::parse("N"));
    EXPECT_EQ(draw.MaxCallNumLBL, "45");
    EXPECT_EQ(draw.UncalledList().size(), 45u);
    EXPECT_FALSE(draw.letterOut(2));
    EXPECT_TRUE(draw.letterOut(0) && draw.letterOut(4));
}

}  // namespace
}  // namespace vuvudi
