/*
 * Drives a board taken from the test services' form registry through its mute, repeat and exit
 * commands, and checks the visible buttons, the recorded sounds and the written files. Each test
 * builds its own TestServices, so played sounds, files and forms never carry over from one test to
 * the next. The sound fake keeps the path of every file played, in order. The exit tests compare
 * file snapshots taken before and after the exit, so they can tell which files the exit wrote.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <map>

#include "app/Welcome.h"
#include "vuvudi75/BoardTestSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

// ---- Mute ---------------------------------------------------------------------------------

TEST(BoardMute, EveryMuteCommandSetsBothLayoutsAlike) {
    // Each case pairs one of the four mute commands, taken as a member pointer, with the muted
    // state it must leave behind.
    const struct {
        const char* name;
        void (Zavar75V3::*command)();
        bool muted;
    } cases[] = {
        {"sound-on image, normal", &Zavar75V3::MuteStatusButton_Click, true},
        {"sound-on image, big", &Zavar75V3::MuteStatusButtonBIGNUMBER_Click, true},
        {"muted image, normal", &Zavar75V3::MuteStatusButtonOFF_Click, false},
        {"muted image, big", &Zavar75V3::MuteStatusButtonOFFBIGNUMBER_Click, false},
    };
    test::TestServices t;
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    // The loop reuses one board, so each case starts from whatever the previous case left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // from the other state, whatever it was
        if (c.muted)
            b.MuteStatusButtonOFF_Click();
        else
            b.MuteStatusButton_Click();
        (b.*c.command)();
        // The sound-on images, normal and big, must be shown exactly when the board is not muted;
        // the muted images must show the opposite.
        EXPECT_EQ(Form::shown(b.MuteStatusButton), !c.muted);
        EXPECT_EQ(Form::shown(b.MuteStatusButtonOFF), c.muted);
        EXPECT_EQ(Form::shown(b.MuteStatusButtonBIGNUMBER), !c.muted);
        EXPECT_EQ(Form::shown(b.MuteStatusButtonOFFBIGNUMBER), c.muted);
        EXPECT_EQ(b.muted(), c.muted);
    }
}

// Muting in the normal layout must carry over to the big layout: calling and repeating there play
// nothing. Unmuting in the big layout must show the sound-on image back in the normal layout, and
// the next repeat plays again.
TEST(BoardMute, MutedInOneLayoutIsSilentInTheOtherUntilSoundIsOn) {
    test::TestServices t;
    Zavar75V3& b = t.forms().get<Zavar75V3>();
    // The start window normally sets the call limit; a board taken straight from the registry
    // needs it set by hand.
    b.draw.MaxCallNumLBL = "75";
    QTest::mouseClick(b.MuteStatusButton, Qt::LeftButton);
    b.ShowBigNumberButton_Click();
    EXPECT_TRUE(Form::shown(b.MuteStatusButtonOFFBIGNUMBER));
    b.CallNumberButtonSmall_Click();
    b.RepeatNumberButtonBIG_Click();
    EXPECT_TRUE(t.sound.played.empty());
    QTest::mouseClick(b.MuteStatusButtonOFFBIGNUMBER, Qt::LeftButton);
    b.ShowNormalNumberButton_Click();
    EXPECT_TRUE(Form::shown(b.MuteStatusButton));
    QTest::mouseClick(b.RepeatNumberButton, Qt::LeftButton);
    // Exactly one sound is expected, so neither the silent call nor the silent repeat can have
    // been queued and played later.
    ASSERT_EQ(t.sound.played.size(), 1u);
    EXPECT_EQ(t.sound.played[0],
              t.installed.folder().path("\\EnglishNumbers\\" + b.draw.CurrentNumberLBL + ".WAV"));
}

// ---- Repeat -------------------------------------------------------------------------------

TEST(BoardRepeat, SpeaksTheCurrentBallInTheChosenLanguageAndChangesNothingElse) {
    // A case with an empty file expects the repeat to play nothing.
    const struct {
        const char* code;
        const char* file;  // empty: silent
    } cases[] = {{"EN", "\\EnglishNumbers\\G51.WAV"},
                 {"FR", "\\FrenchNumbers\\G51FR.WAV"},
                 {"SP", "\\SpanishNumbers\\G51SP.WAV"},
                 {"DE", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        test::TestServices t;
        Zavar75V3& b = t.forms().get<Zavar75V3>();
        b.draw.MaxCallNumLBL = "75";
        // The scripted pick makes the called ball the one whose sound files are named G51 in the
        // cases below.
        t.random.script({test::pickFromFullPool(50)});
        b.CallANumberButton_Click();
        b.draw.newGame(t.random);  // a new game keeps the last ball to repeat
        b.LanguageTXT = c.code;
        // The call itself played a sound; clearing the record leaves only what the repeat plays.
        t.sound.played.clear();
        const QString current = b.CurrentNumberIMG->picturePath();
        b.RepeatNumberButton_Click();
        if (*c.file) {
            ASSERT_EQ(t.sound.played.size(), 1u);
            EXPECT_EQ(t.sound.played[0], t.installed.folder().path(c.file));
        } else {
            EXPECT_TRUE(t.sound.played.empty());
        }
        // Repeating must not count as a call, must not take a ball from the 75 the new game
        // restored, and must not change the current-ball picture.
        EXPECT_EQ(b.draw.NumberOFCallsLBL, "0");
        EXPECT_EQ(b.draw.UncalledList().size(), 75u);
        EXPECT_EQ(b.CurrentNumberIMG->picturePath(), current);
    }
}

// ---- Exit ---------------------------------------------------------------------------------

const std::map<std::string, std::string> kExitFiles = {
    {"ResourceFiles/CustomizeSettings.txt", "OFF\r\nON\r\nON\r\nON\r\n"},
    {"ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt", "X\r\n"},
    {"ResourceFiles/KeyboardShortCuts/RepeatNumberShortcut.txt", "G\r\n"},
    {"ResourceFiles/KeyboardShortCuts/OpenPatternShortcut.txt", "R\r\n"},
    {"ResourceFiles/KeyboardShortCuts/ResetGameShortcut.txt", "A\r\n"},
    {"ResourceFiles/KeyboardShortCuts/CheckCardShortcut.txt", "O\r\n"},
    {"ResourceFiles/KeyboardShortCuts/ShowOptionsShortcut.txt", "M\r\n"},
    {"ResourceFiles/KeyboardShortCuts/AutoCallONShortcut.txt", "S\r\n"},
    {"ResourceFiles/KeyboardShortCuts/AutoCallOFFShortcut.txt", "V\r\n"},
    {"ResourceFiles/NumberMode.txt", "Big\r\n"},
    {"ResourceFiles/ColorStatus.txt", "GREY\r\n"},
};

// Starts the board from the start window and changes a setting of each file.
Zavar75V3& startAndChangeSettings(test::TestServices& t) {
    // Starting from the start window lets the exit return to it; find is used because the start
    // button creates the board.
    t.forms().get<Welcome>().StartZavarButton_Click();
    Zavar75V3& b = *t.forms().find<Zavar75V3>();
    // One change per settings file: screen element labels, a shortcut key, the number layout and
    // the colour mode.
    b.settings.ControlLabel[0] = "OFF";
    b.shortcuts.ShortCutTXT[ShortcutKeys::CallANumber] = "X";
    b.ShowBigNumberButton_Click();
    b.settings.ColorModeTXT = "GREY";
    // Files the board read at load hold something else by now: the exit writes what
    // the board holds, whatever they say.
    for (const auto& [name, content] : kExitFiles) t.files().write(name, "stale");
    return b;
}

// Runs the same checks twice, once through the close box and once through the big exit button.
TEST(BoardExit, WritesExactlyTheSettingsAndKeyFilesWithCrLfAndShowsTheStartWindow) {
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "exit button");
        test::TestServices t;
        Zavar75V3& b = startAndChangeSettings(t);
        b.TurnAutoVuvudiONButton_Click();
        // The timer pointer is kept because the board is gone from the registry after the exit.
        Timer* timer = b.AutoCall;
        // The snapshot is taken after the stale writes, so any difference from it comes from the
        // exit.
        auto before = t.files().snapshot();
        if (byCloseBox)
            b.close();
        else
            b.BigExitButton_Click();
        EXPECT_FALSE(timer->enabled());  // no call during or after the exit
        // The board leaves the registry only once pending events have run, so the checks on forms
        // wait for this.
        test::processEvents();
        auto after = t.files().snapshot();
        // Each expected file must hold exactly its content. It is then dropped from both
        // snapshots, so the rest must match and any other write would show.
        for (const auto& [name, content] : kExitFiles) {
            EXPECT_EQ(after[name], content) << name;
            after.erase(name);
            before.erase(name);
        }
        EXPECT_EQ(after, before);  // nothing else written
        EXPECT_EQ(t.forms().find<Zavar75V3>(), nullptr);
        EXPECT_TRUE(Form::shown(&t.forms().get<Welcome>()));
    }
}

// A read-only or damaged folder must never keep the caller on the board, nor cost
// the other files.
TEST(BoardExit, AFileThatCannotBeWrittenLeavesTheOthersAndTheBoardStillCloses) {
    test::TestServices t;
    Zavar75V3& b = startAndChangeSettings(t);
    // The file is replaced by a folder with a child, so the exit cannot write it or remove the
    // folder in its way.
    const std::string blocked = "ResourceFiles/KeyboardShortCuts/ResetGameShortcut.txt";
    std::filesystem::remove(t.installed.path() / blocked);
    std::filesystem::create_directories(t.installed.path() / blocked / "in-the-way");
    b.ExitButton_Click();
    test::processEvents();
    // Every file except the blocked one must still be written.
    for (const auto& [name, content] : kExitFiles) {
        if (name != blocked) {
            EXPECT_EQ(t.files().read(name), content) << name;
        }
    }
    EXPECT_EQ(t.forms().find<Zavar75V3>(), nullptr);
    EXPECT_TRUE(Form::shown(&t.forms().get<Welcome>()));
}

}  // namespace
}  // namespace vuvudi
