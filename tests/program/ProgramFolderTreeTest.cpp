// The installed program folder: every file a window may name is there, under its exact
// name, of the right kind and size; writing the folder again keeps the user's files.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/BallLabel.h"
#include "platform/TextFiles.h"
#include "support/LogicSupport.h"

namespace fs = std::filesystem;

namespace vuvudi {
namespace {

// Builds one file name per ball, from ball 1 to kBalls75, each ball label with the suffix
// appended; the default empty suffix gives the bare labels.
std::vector<std::string> balls(const std::string& suffix = "") {
    std::vector<std::string> names;
    for (int n = 1; n <= kBalls75; ++n) names.push_back(ballLabel(n) + suffix);
    return names;
}

// Both ends are included: numbers(0, 75, ".bmp") gives 76 names, "0.bmp" through "75.bmp"; a
// `from` above `to` gives an empty list.
std::vector<std::string> numbers(int from, int to, const std::string& suffix) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) names.push_back(std::to_string(n) + suffix);
    return names;
}

// Gives 26 names, "A" plus suffix through "Z" plus suffix, one per capital letter.
std::vector<std::string> letters(const std::string& suffix) {
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.push_back(std::string(1, c) + suffix);
    return names;
}

// Appends b after a, keeping both orders; a is taken by value, so a list returned by balls() or
// numbers() is extended in place and returned.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every picture set: its folder, its files, and the twips size of the image that shows it.
struct PictureSet {
    // Relative to the installed root; several entries share a folder when its files come in
    // different sizes.
    std::string folder;
    std::vector<std::string> files;
    // Expected size in twips; the picture test converts it to pixels with pixels().
    int widthTwips, heightTwips;
};

// Built once on first call and kept for the process; each entry's files are checked against that
// entry's own size.
const std::vector<PictureSet>& pictureSets() {
    static const std::vector<PictureSet> sets = {
        {"ResourceFiles/75Number/Numbers", balls(".bmp") + std::vector<std::string>{"Start.bmp", "Reset.bmp"},
         2475, 2250},
        {"ResourceFiles/75Number/PrevNumbers",
         balls(".bmp") + std::vector<std::string>{"Reset.bmp", "Blank.bmp"}, 2475, 2250},
        {"ResourceFiles/Big75Numbers", balls(".bmp") + std::vector<std::string>{"Start.bmp"}, 5150, 3660},
        {"ResourceFiles/Big75Numbers/PreviousBIGNumbers",
         balls(".bmp") + std::vector<std::string>{"None.bmp"}, 5150, 3660},
        {"ResourceFiles/TopMenuBar/NumberOfCalls", numbers(0, 75, ".bmp"), 705, 555},
        {"AutoVuvudiNumbers75", numbers(0, 20, ".bmp"), 705, 555},
        {"ResourceFiles/AutoCallHorizontalSpeeds", numbers(2, 20, ".bmp"), 570, 450},
        {"GamePatternTitles",
         {"NoPattern.bmp",
          "OneLine.bmp",
          "TwoLines.bmp",
          "BigX.bmp",
          "FourCorners.bmp",
          "FullCard.bmp",
          "BigT.bmp",
          "SmallT.bmp",
          "BigZ.bmp",
          "BigI.bmp",
          "BoatAnchor.bmp",
          "SmallDiamond.bmp",
          "BigDiamond.bmp",
          "Kite.bmp",
          "PitchFork.bmp",
          "PalmTree.bmp",
          "Arrow.bmp",
          "CheckeredBoard.bmp",
          "AllAroundTheFree.bmp",
          "PictureFrame.bmp",
          "Custom.bmp"},
         3240,
         645},
        {"ResourceFiles/KeyboardShortCuts", letters(".bmp"), 285, 345},
        {"ResourceFiles/KeyboardShortCuts/Big", letters(".bmp"), 885, 735},
        {"ResourceFiles/LanguageSymbols", {"EN.bmp", "FR.bmp", "SP.bmp"}, 735, 615},
        {"ResourceFiles/LanguageSymbols", {"ENBanner.bmp", "FRBanner.bmp", "SPBanner.bmp"}, 2475, 615},
        {"ResourceFiles/ColorGreySettings", {"SidebarGrey.jpg", "Sidebarblue.jpg"}, 3460, 8570},
        {"ResourceFiles/ColorGreySettings", {"GameListBackGREY.jpg", "GameListBackGreen.jpg"}, 11275, 7500},
        {"ResourceFiles/ColorGreySettings", {"Zavar75BackGREY.jpg", "Zavar75Backblue.jpg"}, 14775, 10370},
        {"ResourceFiles/ColorGreySettings", {"90NumberPrintBack2.jpg"}, 15000, 8850},
    };
    return sets;
}

// Each pair is a folder and the wave files it must hold: English has the ball labels plus 1EN to
// 90EN, French the labels with an FR suffix plus 1FR to 90FR, Spanish only the labels.
const std::vector<std::pair<std::string, std::vector<std::string>>>& soundSets() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> sets = {
        {"EnglishNumbers", balls(".WAV") + numbers(1, 90, "EN.WAV")},
        {"FrenchNumbers", balls("FR.WAV") + numbers(1, 90, "FR.WAV")},
        {"SpanishNumbers", balls("SP.WAV")},
    };
    return sets;
}

// Settings, shortcut and game list files, relative to the installed root; only their presence is
// tested.
const std::vector<std::string>& textFiles() {
    static const std::vector<std::string> files = {
        "ResourceFiles/CustomizeSettings.txt",
        "ResourceFiles/NumberMode.txt",
        "ResourceFiles/ColorStatus.txt",
        "ResourceFiles/StartupGameList.txt",
        "ResourceFiles/WebAddress.txt",
        "ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt",
        "ResourceFiles/KeyboardShortCuts/RepeatNumberShortcut.txt",
        "ResourceFiles/KeyboardShortCuts/OpenPatternShortcut.txt",
        "ResourceFiles/KeyboardShortCuts/ResetGameShortcut.txt",
        "ResourceFiles/KeyboardShortCuts/CheckCardShortcut.txt",
        "ResourceFiles/KeyboardShortCuts/ShowOptionsShortcut.txt",
        "ResourceFiles/KeyboardShortCuts/AutoCallONShortcut.txt",
        "ResourceFiles/KeyboardShortCuts/AutoCallOFFShortcut.txt",
        "CustomGames/GameList.txt",
    };
    return files;
}

// Looked for under ResourceFiles/HelpFiles.
const std::vector<std::string> kHelpFiles = {"GameListHelp.txt", "PrintCardsHelp.txt",  "BigNumberHelp.txt",
                                             "LanguageHelp.txt", "GamePatternHelp.txt", "ShortcutHelp.txt",
                                             "CheckCardHelp.txt"};

// Reads at most count bytes and shrinks the result to what was read, so a short file gives a
// shorter string and an unopenable one an empty string instead of trailing zero bytes.
std::string firstBytes(const fs::path& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Converts twips to pixels at 15 twips per pixel, rounding to nearest with halves down: 2475
// becomes 2482 / 15 = 165, and 8570 becomes 8577 / 15 = 571.
int pixels(int twips) {
    return (twips + 7) / 15;
}

TEST(ProgramFolderTree, EveryPictureIsThereAsBmpOrJpegOfItsImageSize) {
    const fs::path root = test::installedFolder();
    for (const PictureSet& set : pictureSets()) {
        for (const std::string& name : set.files) {
            const fs::path file = root / set.folder / name;
            SCOPED_TRACE(file.string());
            // ASSERT ends the whole test at the first missing file rather than going on to read
            // it.
            ASSERT_TRUE(fs::is_regular_file(file));
            // The kind expected comes from the extension alone: ".jpg" means JPEG, anything else a
            // bitmap.
            const bool jpeg = file.extension() == ".jpg";
            // The file really is what its name says, not a PNG under another name.
            if (jpeg)
                EXPECT_EQ(firstBytes(file, 3), "\xFF\xD8\xFF");
            else
                EXPECT_EQ(firstBytes(file, 2), "BM");
            QImageReader reader(QString::fromStdString(file.string()));
            // Checks that Qt's reader also takes the file for the kind its extension names.
            EXPECT_EQ(reader.format(), jpeg ? QByteArray("jpeg") : QByteArray("bmp"));
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
            // Compares the decoded size with the converted twips, e.g. 705 x 555 twips for a call
            // count must decode to 47 x 37 pixels.
            EXPECT_EQ(image.size(), QSize(pixels(set.widthTwips), pixels(set.heightTwips)));
        }
    }
}

TEST(ProgramFolderTree, EverySpokenNumberIsAWaveFile) {
    const fs::path root = test::installedFolder();
    for (const auto& [folder, files] : soundSets())
        for (const std::string& name : files) {
            const fs::path file = root / folder / name;
            SCOPED_TRACE(file.string());
            ASSERT_TRUE(fs::is_regular_file(file)) << "is espeak-ng installed? (bash tools/install-deps.sh)";
            const std::string header = firstBytes(file, 12);
            // Checked before slicing, so the substrings below always have their four bytes to
            // compare.
            ASSERT_EQ(header.size(), 12u);
            EXPECT_EQ(header.substr(0, 4), "RIFF");
            // Bytes 4 to 7 hold the RIFF size and are not compared; the form type at offset 8 must
            // be WAVE.
            EXPECT_EQ(header.substr(8, 4), "WAVE");
            EXPECT_GT(fs::file_size(file), 1000u);  // more than a header: something is said
        }
}

// Their content is the user's once the program has run, so only their presence is
// checked here; the first content is checked on a fresh folder below.
TEST(ProgramFolderTree, SettingsListsFoldersAndHelpAreInstalled) {
    const fs::path root = test::installedFolder();
    for (const std::string& name : textFiles()) EXPECT_TRUE(fs::is_regular_file(root / name)) << name;
    EXPECT_TRUE(fs::is_directory(root / "ResourceFiles" / "GamePlaylistsZelpo"));
    for (const std::string& name : kHelpFiles) {
        SCOPED_TRACE(name);
        // ItemReader gives no value when the file cannot be read as items, so the size check below
        // only runs on a read file.
        const auto items = ItemReader::read(root / "ResourceFiles" / "HelpFiles" / name);
        ASSERT_TRUE(items.has_value());
        EXPECT_GE(items->size(), 8u);  // real help, not a placeholder line
        const auto text = readWholeFile(root / "ResourceFiles" / "HelpFiles" / name);
        // Requires Windows line ends somewhere in the file; a file with only bare newlines fails.
        EXPECT_NE(text->find("\r\n"), std::string::npos);
    }
}

// Runs the folder writer over `root` without a voice, as a build does.
void writeFolder(const fs::path& root) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the tool start without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    tool.setProcessEnvironment(environment);
    // Its output goes straight to the test's own output, so its messages show alongside a failure.
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(VUVUDI_FOLDER_WRITER, {QString::fromStdString(root.string()), ""});
    // Waits up to 60000 ms; a crash or a nonzero exit code also fails the test that called this.
    ASSERT_TRUE(tool.waitForFinished(60000)) << "the folder writer did not finish";
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0);
}

TEST(ProgramFolderTree, WritingAgainKeepsTheUsersFilesAndRestoresMissingOnes) {
    test::InstalledProgramFolder installed;
    test::TempFolder& files = installed.temp();
    // Stands for what a user would have changed: edited settings and shortcuts, a blank shortcut,
    // and files that are not shipped, a custom game and a playlist.
    const std::map<std::string, std::string> changed = {
        {"ResourceFiles/CustomizeSettings.txt", "OFF\r\nON\r\nOFF\r\nON\r\n"},
        {"ResourceFiles/NumberMode.txt", "Big\r\n"},
        {"ResourceFiles/ColorStatus.txt", "GREY\r\n"},
        {"ResourceFiles/StartupGameList.txt", "Friday\r\n"},
        {"ResourceFiles/WebAddress.txt", "https://hall.example.org\r\n"},
        {"ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt", "X\r\n"},
        {"ResourceFiles/KeyboardShortCuts/AutoCallOFFShortcut.txt", "\r\n"},
        {"CustomGames/GameList.txt", "My Star\r\n"},
        {"CustomGames/My Star.txt", "red\r\nblue\r\n"},
        {"ResourceFiles/GamePlaylistsZelpo/Friday.txt", "Big X Game\r\n(W)Arrow Game\r\n"},
    };
    // Written before the folder writer runs, so any file it overwrote would differ in the check
    // below.
    for (const auto& [name, content] : changed) files.write(name, content);
    const fs::path root = installed.path();
    // Two shipped files are deleted so the writer has something to restore.
    fs::remove(root / "ResourceFiles/75Number/Numbers/N42.bmp");
    fs::remove(root / "ResourceFiles/HelpFiles/LanguageHelp.txt");

    writeFolder(root);

    // Each user file must come back byte for byte, including the blank shortcut line.
    for (const auto& [name, content] : changed) EXPECT_EQ(files.read(name), content) << name;
    // Missing installed files come back; those there are left alone (still links here).
    EXPECT_FALSE(
        QImage(QString::fromStdString((root / "ResourceFiles/75Number/Numbers/N42.bmp").string())).isNull());
    // The restored help file must equal the one in the installed folder.
    EXPECT_EQ(files.read("ResourceFiles/HelpFiles/LanguageHelp.txt"),
              *readWholeFile(test::installedFolder() / "ResourceFiles/HelpFiles/LanguageHelp.txt"));
    // N41 was never removed, so it must still be a symbolic link rather than a written copy.
    EXPECT_TRUE(fs::is_symlink(root / "ResourceFiles/75Number/Numbers/N41.bmp"));
    EXPECT_TRUE(fs::is_symlink(root / "EnglishNumbers/N42.WAV"));
}

TEST(ProgramFolderTree, WritingIntoAnEmptyFolderWritesTheFirstSettings) {
    test::TempFolder empty;
    writeFolder(empty.path());
    // A fresh folder starts with no startup list and an empty custom game list.
    EXPECT_EQ(empty.read("ResourceFiles/StartupGameList.txt"), "NoList\r\n");
    EXPECT_EQ(empty.read("CustomGames/GameList.txt"), "");
    EXPECT_EQ(empty.read("ResourceFiles/NumberMode.txt"), "Normal\r\n");
    EXPECT_EQ(empty.read("ResourceFiles/ColorStatus.txt"), "COLOR\r\n");
    // Four ON lines, each ended by CRLF.
    EXPECT_EQ(empty.read("ResourceFiles/CustomizeSettings.txt"), "ON\r\nON\r\nON\r\nON\r\n");
    const std::pair<const char*, const char*> keys[] = {
        {"CallNumber", "C"}, {"RepeatNumber", "G"}, {"OpenPattern", "R"}, {"ResetGame", "A"},
        {"CheckCard", "O"},  {"ShowOptions", "M"},  {"AutoCallON", "S"},  {"AutoCallOFF", "V"}};
    // Each stem names its file: CallNumber is read from
    // ResourceFiles/KeyboardShortCuts/CallNumberShortcut.txt and must hold C followed by CRLF.
    for (const auto& [stem, key] : keys)
        EXPECT_EQ(empty.read(std::string("ResourceFiles/KeyboardShortCuts/") + stem + "Shortcut.txt"),
                  std::string(key) + "\r\n");
    // Pictures are written too, down to the last big shortcut letter.
    EXPECT_TRUE(empty.exists("ResourceFiles/KeyboardShortCuts/Big/Z.bmp"));
    EXPECT_FALSE(empty.exists("GeneratedCards"));  // the card generator makes it when it needs it
}

}  // namespace
}  // namespace vuvudi
