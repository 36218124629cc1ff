#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "patterns/CellSet.h"
#include "platform/BallLabel.h"
#include "restrictions/CallRestrictions.h"
#include "support/LogicSupport.h"
#include "vuvudi75/DrawState.h"

namespace vuvudi::test {

// A 75-number game driven by a short script of the caller's steps, for tables:
//   "call B5"  draws B5 (the scripted pick lands on it)
//   "out B"    excludes a letter by hand     "back B"  calls it again
//   "pattern BO 45"  a built-in pattern that leaves B and O uncalled with its own limit
//   "limit 75"       a limit set by a pattern that leaves every letter in play
//   "done BO"        a custom pattern put in play with B and O grey (the editor's Done)
//   "odd", "even"    keep one parity  "new"  a new game   "restore"  every ball back
// The custom pattern editor's letter steps:
//   "open"  the editor opens   "remove B"  its Remove   "recall B"  its Call
//   "reset"  its Reset Pattern   "cancel"  its Cancel
struct ScriptedGame {
    ScriptedGame() {
        draw.ResetTheVuvudi(random);
        draw.MaxCallNumLBL = "75";
    }

    void call(const std::string& ball) {
        const auto& pool = draw.UncalledList();
        const auto it = std::find(pool.begin(), pool.end(), ball);
        ASSERT_NE(it, pool.end()) << ball << " is not in the pool";
        const double n = static_cast<double>(pool.size());
        random.script({(static_cast<double>(it - pool.begin()) + 0.5) / n});
        draw.beginCall();
        ASSERT_EQ(draw.CallANumberNOW(random), DrawState::Outcome::Drawn);
    }

    void run(const std::string& script) {
        std::stringstream steps(script);
        std::string step;
        while (std::getline(steps, step, ';')) {
            std::stringstream words(step);
            std::string verb, what, extra;
            words >> verb >> what >> extra;
            const int column = what.empty() ? -1 : letterIndex(what.front());
            if (verb == "call")
                call(what);
            else if (verb == "out")
                restrictions::excludeLetter(draw, column);
            else if (verb == "back")
                restrictions::giveBackLetter(draw, column, random);
            else if (verb == "pattern") {
                draw.MaxCallNumLBL = extra;
                restrictions::leaveOutForPattern(draw, ColumnSet::parse(what));
            } else if (verb == "done")
                restrictions::followCustomPattern(draw, ColumnSet::parse(what), random);
            else if (verb == "open")
                restrictions::editorOpened(marks);
            else if (verb == "remove")
                restrictions::removeInEditor(draw, marks, column);
            else if (verb == "recall")
                restrictions::callInEditor(draw, marks, column, random);
            else if (verb == "reset")
                restrictions::resetInEditor(draw, marks, random);
            else if (verb == "cancel")
                restrictions::cancelInEditor(draw, marks, random);
            else if (verb == "limit")
                draw.MaxCallNumLBL = what;
            else if (verb == "odd")
                restrictions::keepParity(draw, restrictions::Parity::Odd);
            else if (verb == "even")
                restrictions::keepParity(draw, restrictions::Parity::Even);
            else if (verb == "new")
                draw.newGame(random);
            else if (verb == "restore")
                draw.restoreAllNumbers(random);
            else if (!verb.empty())
                FAIL() << "unknown step " << step;
        }
    }

    // "BN": the letters the model holds out of play.
    std::string lettersOut() const {
        std::string out;
        for (int c = 0; c < 5; ++c)
            if (draw.letterOut(c)) out += kLetters[c];
        return out;
    }

    // What must hold after any step: each ball at most once in the pool and in the
    // called list, never in both, and no ball of a letter out of play drawable.
    void expectConsistent() const {
        const auto& pool = draw.UncalledList();
        const auto& called = draw.CalledList();
        EXPECT_EQ(std::set<std::string>(pool.begin(), pool.end()).size(), pool.size())
            << "a ball twice in the pool";
        EXPECT_EQ(std::set<std::string>(called.begin(), called.end()).size(), called.size())
            << "a ball called twice";
        for (const std::string& ball : pool) {
            EXPECT_FALSE(draw.isCalled(ball)) << ball << " is called and still drawable";
            EXPECT_FALSE(draw.letterOut(letterIndex(ball.front())))
                << ball << " drawable while its letter is out";
        }
        EXPECT_LE(draw.callLimit(), kBalls75);
    }

    // The editor's marks of B..O, comma-separated: "ONCustom,,OFF,,".
    std::string markTexts() const {
        std::string out;
        for (int c = 0; c < 5; ++c) out += (c ? "," : "") + marks.text[c];
        return out;
    }

    ScriptedRandom random{{0.0}};
    DrawState draw;
    EditorMarks marks;
};

}  // namespace vuvudi::test
