#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "preferences/ChooseKey.h"
#include "preferences/ChooseKey90.h"
#include "preferences/EditShortcutsForm.h"
#include "preferences/EditShortcutsForm90.h"
#include "preferences/PreferencesTestSupport.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {
namespace {

// Both boards and their shortcut windows on one program folder, driven as the caller
// drives them, with the key files edited by hand between steps.
enum Board { B75, B90 };
enum class Act {
    Load,
    Exit,
    Pick,
    PickOffered,
    Back,
    CloseBox,
    Reset,
    EmptyFile,
    RemoveFile,
    WriteFile,
    FilesRead
};
struct Step {
    Act act;
    Board board = B75;
    int command = 0;
    char letter = 0;
    const char* files = nullptr;
};

Step load(Board b) {
    return {Act::Load, b};
}
Step exitBoard(Board b) {
    return {Act::Exit, b};
}
// Opens the editor (from the board, unless it is open) and the picker for the command,
// and clicks the letter when its tile is offered; a hidden tile cannot be clicked.
Step pick(Board b, int command, char letter) {
    return {Act::Pick, b, command, letter};
}
// The same, and the letter must be offered.
Step pickOffered(Board b, int command, char letter) {
    return {Act::PickOffered, b, command, letter};
}
Step back(Board b) {
    return {Act::Back, b};
}
Step closeBox(Board b) {
    return {Act::CloseBox, b};
}
Step reset(Board b, int command) {
    return {Act::Reset, b, command};
}
Step emptyFile(int command) {
    return {Act::EmptyFile, B75, command};
}
Step removeFile(int command) {
    return {Act::RemoveFile, B75, command};
}
Step writeFile(int command, char letter) {
    return {Act::WriteFile, B75, command, letter};
}
// Expects the letters the files give the eight commands at this point.
Step filesRead(const char* files) {
    return {Act::FilesRead, B75, 0, 0, files};
}

constexpr int kCall = ShortcutKeys::CallANumber, kRepeat = ShortcutKeys::RepeatNumber,
              kCard = ShortcutKeys::CheckWinningCard, kOptions = ShortcutKeys::ShowOptions,
              kOff = ShortcutKeys::AutoCallOff;

struct TwoBoards {
    test::TestServices t;

    template <class BoardT, class EditorT, class PickerT>
    void run(const Step& s) {
        switch (s.act) {
            case Act::Load:
                t.forms().get<BoardT>();
                break;
            case Act::Exit:
                if (BoardT* b = t.forms().find<BoardT>()) b->ExitButton_Click();
                break;
            case Act::Pick:
            case Act::PickOffered:
            case Act::Reset: {
                if (!t.forms().find<EditorT>()) t.forms().get<BoardT>().EditShortcutsButton_Click();
                t.forms().get<EditorT>().Banner_Click(s.command);
                PickerT& picker = t.forms().get<PickerT>();
                const bool offered = picker.offeredLetters().contains(QChar(s.letter));
                if (s.act == Act::PickOffered) {
                    EXPECT_TRUE(offered) << s.letter << " is not offered";
                }
                if (s.act == Act::Reset)
                    picker.ResetShortcutsButton_Click();
                else if (offered)
                    picker.Key_Click(s.letter - 'A');
                break;
            }
            case Act::Back:
                t.forms().get<PickerT>().GoBackButton_Click();
                break;
            case Act::CloseBox:
                t.forms().get<PickerT>().close();
                break;
            default:
                break;
        }
        test::processEvents();
    }

    void run(const Step& s) {
        const std::filesystem::path file = t.installed.path() / test::keyFile(s.command);
        if (s.act == Act::EmptyFile)
            t.files().write(test::keyFile(s.command), "\r\n");
        else if (s.act == Act::RemoveFile)
            std::filesystem::remove(file);
        else if (s.act == Act::WriteFile)
            t.files().write(test::keyFile(s.command), std::string(1, s.letter) + "\r\n");
        else if (s.act == Act::FilesRead)
            EXPECT_EQ(test::lettersOnFiles(t), s.files);
        else if (s.board == B75)
            run<Zavar75V3, EditShortcutsForm, ChooseKey>(s);
        else
            run<Zavar90, EditShortcutsForm90, ChooseKey90>(s);
    }

    // No letter on two commands in the files, nor in a loaded board; and every key a
    // board holds runs its own command there at once.
    void expectOneLetterPerCommand() {
        EXPECT_TRUE(test::distinctLetters(test::lettersOnFiles(t))) << "files " << test::lettersOnFiles(t);
        if (const Zavar75V3* b = t.forms().find<Zavar75V3>()) expectKeysWork(b->shortcuts, "75");
        if (const Zavar90* b = t.forms().find<Zavar90>()) expectKeysWork(b->shortcuts, "90");
    }
    static void expectKeysWork(const ShortcutKeys& keys, const char* board) {
        std::string letters;
        for (const int n : keys.board()) {
            letters += keys.ShortCutTXT[n];
            EXPECT_EQ(keys.commandForKey(keys.ShortCutTXT[n][0]), n) << board << " command " << n;
        }
        EXPECT_TRUE(test::distinctLetters(letters)) << board << " holds " << letters;
    }
};

TEST(SharedKeySequences, NoLetterEverLandsOnTwoCommandsAndARestartReadsTheLastChoice) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* files;  // what the files give the eight commands once both boards closed
    } rows[] = {
        // the 90-number board, loaded before, offers K, which the 75-number board saved
        // for repeat: the newer choice wins and repeat keeps its own letter
        {"both open, one letter chosen on each",
         {load(B75), load(B90), pick(B75, kRepeat, 'K'), back(B75), pick(B90, kCall, 'K'), back(B90),
          exitBoard(B75), exitBoard(B90)},
         "KGRAOMSV"},
        {"a swap on one board, the other stale and saving last",
         {load(B90), pick(B75, kCall, 'X'), pick(B75, kRepeat, 'C'), pick(B75, kCall, 'G'), back(B75),
          exitBoard(B75), exitBoard(B90)},
         "GCRAOMSV"},
        // the 75-number editor outlives its board and loads it again, hidden
        {"a swap on the 90 board, the 75 board hidden behind its editor",
         {pick(B75, kCard, 'Q'), exitBoard(B75), pick(B75, kOptions, 'Z'), pick(B90, kCall, 'X'),
          pick(B90, kRepeat, 'C'), pick(B90, kCall, 'G'), back(B90), back(B75), exitBoard(B90),
          exitBoard(B75)},
         "GCRAQZSV"},
        {"card check and options files without a letter",
         {emptyFile(kCard), pick(B90, kRepeat, 'O'), back(B90), pick(B90, kRepeat, 'K'), back(B90),
          removeFile(kOptions), pick(B90, kCall, 'M'), pick(B90, kCall, 'P'), back(B90), exitBoard(B90),
          load(B75), exitBoard(B75)},
         "PKRAOMSV"},
        // the 75-number editor outlives its board; the 90-number board holds W unsaved; the
        // 75-number picker, loading its board from the files, offers W and saves it for
        // the card check; the 90-number board's exit must not write it too
        {"a letter waiting on one board is saved for the card check on the other",
         {pick(B75, kCard, 'O'), exitBoard(B75), pick(B90, kRepeat, 'W'), pickOffered(B75, kCard, 'W'),
          back(B75), filesRead("CGRAWMSV"), exitBoard(B90), filesRead("CGRAWMSV"), exitBoard(B75)},
         "CGRAWMSV"},
        // the file removed by hand gives options its design letter again
        {"a file removed between two saves of a stale board",
         {load(B75), load(B90), pick(B75, kOptions, 'Q'), back(B75), removeFile(kOptions),
          pick(B90, kOff, 'M'), pick(B90, kOff, 'Q'), back(B90), exitBoard(B75), exitBoard(B90)},
         "CGRAOMSQ"},
        {"a reset on each board",
         {load(B75), load(B90), reset(B90, kRepeat), exitBoard(B75), reset(B75, kCall), exitBoard(B90),
          exitBoard(B75)},
         "CNPRWOAF"},
        // a letter given and not saved stays; the other board's newer letter for
        // another command is refused, and that command keeps its own
        {"a letter left unsaved by the close box",
         {load(B90), pick(B75, kRepeat, 'K'), closeBox(B75), pick(B90, kCall, 'K'), back(B90), exitBoard(B75),
          exitBoard(B90)},
         "CKRAOMSV"},
        {"a letter written by hand while both are open",
         {load(B75), load(B90), writeFile(kOptions, 'Z'), pick(B90, kRepeat, 'Z'), pick(B90, kRepeat, 'M'),
          back(B90), exitBoard(B75), exitBoard(B90)},
         "CMRAOZSV"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TwoBoards boards;
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            boards.run(row.steps[i]);
            boards.expectOneLetterPerCommand();
        }
        boards.run(exitBoard(B75));
        boards.run(exitBoard(B90));
        EXPECT_EQ(test::lettersOnFiles(boards.t), row.files);

        // a restart of both boards reads back what the files hold
        const std::string files = test::lettersOnFiles(boards.t);
        Zavar75V3& b75 = boards.t.forms().get<Zavar75V3>();
        Zavar90& b90 = boards.t.forms().get<Zavar90>();
        EXPECT_EQ(test::boardKeys(b75.shortcuts), files);
        for (const int n : BoardCommands::k90) EXPECT_EQ(b90.shortcuts.ShortCutTXT[n][0], files[n]) << n;
        boards.expectOneLetterPerCommand();
    }
}

}  // namespace
}  // namespace vuvudi
