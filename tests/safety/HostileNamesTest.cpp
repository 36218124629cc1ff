// Every place where a name typed by the caller or read from a file becomes a file
// name, tried with every hostile name. A place refuses the name (with a reason, where
// the caller typed it) or finds no file by it, and nothing outside its folder, nor
// any file already there, is written, changed or deleted. A place that takes only
// one letter or only a card number refuses every other name.
//
// A new place is one entry in places(); a new hostile name is one row in hostileNames().

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cards/CardFiles.h"
#include "cards/CardNumberRegistry.h"
#include "cards/TrackerCheck.h"
#include "patterns/CustomPatternFile.h"
#include "patterns/GamePlaylistFile.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFiles.h"
#include "safety/HostileNames.h"
#include "support/LogicSupport.h"
#include "boards/ShortcutKeys.h"

namespace vuvudi {
namespace {

namespace fs = std::filesystem;

enum class Outcome { Refused, Absent, Used };

std::ostream& operator<<(std::ostream& out, Outcome o) {
    return out << (o == Outcome::Refused ? "refused" : o == Outcome::Absent ? "absent" : "used");
}

struct Result {
    Outcome outcome;
    std::string message;  // why a name was refused, as the caller would read it
};

// How a place meets a name it does not accept.
enum class Refusal {
    WithMessage,  // refused, with a reason for the caller (a typed name)
    Silent,       // refused without a message (a name read from a file)
    ByAbsence,    // ProgramFolder::path: refuses only what climbs out, else finds no file
};

// A place where a name becomes a file name: it is given the name and does what the
// program does with it (save, read or delete the file).
struct NamePlace {
    std::string what;
    std::string folder;     // the only folder it may change, e.g. "\\CustomGames\\"
    std::string extension;  // of its files, ".txt"
    std::string existing;   // a name it accepts; the fixture holds its file
    std::string existingContent = "existing";
    Refusal refusal = Refusal::WithMessage;
    // The names the place may use, where it is stricter than plain names (one letter,
    // a card number); empty for places that take any plain name.
    std::function<bool(const std::string&)> accepts = nullptr;
    std::function<Result(const ProgramFolder&, const std::string& name)> use;
};

void PrintTo(const NamePlace& place, std::ostream* out) {
    *out << place.what;
}

const std::string kPlaylists(kPlaylistFolder);
const std::string kGeneratedCards = "\\GeneratedCards\\";
const std::string kShortcutIcons = "\\ResourceFiles\\KeyboardShortCuts\\";
const std::string kShortcutPictures = "\\ResourceFiles\\KeyboardShortCuts\\Big\\";

// The game list and custom pattern operations refuse a name with its reason.
Outcome refusedWithReason(const std::string& name, const std::string& message, Outcome otherwise) {
    const std::string problem = plainNameProblem(name);
    return !problem.empty() && message.find(problem) != std::string::npos ? Outcome::Refused : otherwise;
}

Result savePlaylist(const ProgramFolder& pf, const std::string& name) {
    const auto saved = GamePlaylistFile::save(pf, name, {"Heart"});
    return {saved.saved ? Outcome::Used : refusedWithReason(name, saved.message, Outcome::Absent),
            saved.message};
}

Result loadPlaylist(const ProgramFolder& pf, const std::string& name) {
    const auto loaded = GamePlaylistFile::load(pf, name);
    return {loaded.loaded ? Outcome::Used : refusedWithReason(name, loaded.message, Outcome::Absent),
            loaded.message};
}

Result deletePlaylist(const ProgramFolder& pf, const std::string& name) {
    const auto deleted = GamePlaylistFile::remove(pf, name);
    return {deleted.deleted ? Outcome::Used : refusedWithReason(name, deleted.message, Outcome::Absent),
            deleted.message};
}

Result readCustomPattern(const ProgramFolder& pf, const std::string& name) {
    const auto read = CustomPatternFile::read(pf, name);
    using Status = CustomPatternFile::Status;
    const Outcome outcome = read.status == Status::Read      ? Outcome::Used
                            : read.status == Status::Missing ? Outcome::Absent
                                                             : Outcome::Refused;
    return {outcome, outcome == Outcome::Refused ? read.message : ""};
}

fs::path cardsFolder(const ProgramFolder& pf) {
    return pf.path("\\GeneratedCards");
}

// A number read from the register file passes the register before its card file is
// looked up, as the generator does before it issues a number or deletes cards.
Result registerNumberCard(const ProgramFolder& pf, const std::string& name) {
    CardNumberRegistry registry;
    if (!registry.add(name)) return {Outcome::Refused, ""};
    const auto file = cardFilePath(cardsFolder(pf), registry.entries().back());
    if (!file) return {Outcome::Refused, ""};
    std::error_code ec;
    return {fs::exists(*file, ec) ? Outcome::Used : Outcome::Absent, ""};
}

// A number turned straight into its card file, which is then written.
Result writeNumberCard(const ProgramFolder& pf, const std::string& name) {
    const auto file = cardFilePath(cardsFolder(pf), name);
    if (!file) return {Outcome::Refused, ""};
    GeneratedCard card;
    card.fill("1");
    return {writeCardFile(*file, card) ? Outcome::Absent : Outcome::Used, ""};
}

// A card number typed into the card tracker, its card file read for a check.
Result trackerCard(const ProgramFolder& pf, const std::string& name) {
    const CardFileRead read = readTrackerCard(pf, name);
    using Status = CardFileRead::Status;
    const Outcome outcome = read.status == Status::Read             ? Outcome::Used
                            : read.status == Status::NotACardNumber ? Outcome::Refused
                                                                    : Outcome::Absent;
    return {outcome, read.message};
}

// A shortcut key's picture, then read as the board loads it.
auto keyPicture(std::optional<fs::path> (*picture)(const ProgramFolder&, const std::string&)) {
    return [=](const ProgramFolder& pf, const std::string& name) -> Result {
        const auto file = picture(pf, name);
        if (!file) return {Outcome::Refused, ""};
        return {readWholeFile(*file) ? Outcome::Used : Outcome::Absent, ""};
    };
}

// ProgramFolder::path with the name as one component, the file then read, as a
// picture named by a letter or a number is.
auto pathRead(std::string folder, std::string ext) {
    return [=](const ProgramFolder& pf, const std::string& name) -> Result {
        const fs::path file = pf.path(folder + name + ext);
        if (file.empty()) return {Outcome::Refused, ""};
        return {readWholeFile(file) ? Outcome::Used : Outcome::Absent, ""};
    };
}

bool oneLetter(const std::string& name) {
    return name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]));
}

std::vector<NamePlace> places() {
    const std::string customGames(kCustomGamesFolder);
    return {
        {.what = "game list saved under a typed name",
         .folder = kPlaylists,
         .extension = ".txt",
         .existing = "Monday Night",
         .use = savePlaylist},
        {.what = "game list loaded by its file name",
         .folder = kPlaylists,
         .extension = "",
         .existing = "Monday Night.txt",
         .use = loadPlaylist},
        {.what = "game list deleted by its file name",
         .folder = kPlaylists,
         .extension = "",
         .existing = "Monday Night.txt",
         .use = deletePlaylist},
        {.what = "custom pattern read by a typed or listed name",
         .folder = customGames,
         .extension = ".txt",
         .existing = "Star",
         .existingContent = "red\r\n",
         .use = readCustomPattern},
        {.what = "card number from the register, its card file looked up",
         .folder = kGeneratedCards,
         .extension = ".txt",
         .existing = "482913",
         .refusal = Refusal::Silent,
         .accepts = CardNumberRegistry::isCardNumber,
         .use = registerNumberCard},
        {.what = "card number, its card file written",
         .folder = kGeneratedCards,
         .extension = ".txt",
         .existing = "482913",
         .refusal = Refusal::Silent,
         .accepts = CardNumberRegistry::isCardNumber,
         .use = writeNumberCard},
        {.what = "card number typed into the card tracker, its card read",
         .folder = kGeneratedCards,
         .extension = ".txt",
         .existing = "482913",
         .accepts = CardNumberRegistry::isCardNumber,
         .use = trackerCard},
        {.what = "shortcut letter, its key icon read",
         .folder = kShortcutIcons,
         .extension = ".bmp",
         .existing = "C",
         .refusal = Refusal::Silent,
         .accepts = oneLetter,
         .use = keyPicture(ShortcutKeys::keyIcon)},
        {.what = "shortcut letter, its key tile read",
         .folder = kShortcutPictures,
         .extension = ".bmp",
         .existing = "C",
         .refusal = Refusal::Silent,
         .accepts = oneLetter,
         .use = keyPicture(ShortcutKeys::keyTile)},
        {.what = "path, then read",
         .folder = kShortcutPictures,
         .extension = ".bmp",
         .existing = "A",
         .refusal = Refusal::ByAbsence,
         .use = pathRead(kShortcutPictures, ".bmp")},
    };
}

// The program folder "Program" with the place's folder, its existing file and the
// program's own files, beside a folder "outside" that no name may reach.
struct Fixture {
    explicit Fixture(const NamePlace& place) : folder(temp.path() / "Program") {
        temp.write("outside/secret.txt", "secret");
        temp.write("secret.txt", "secret");
        temp.write("Program/CustomGames/GameList.txt", "Heart\r\n");
        temp.write("Program/CustomGames/Heart.txt", "Grey\r\n");
        temp.write("Program/GeneratedCards/CardNumbersAlreadyGenerated.txt", "123456\r\n");
        temp.write("Program" + place.folder + place.existing + place.extension, place.existingContent);
    }
    test::TempFolder temp;
    ProgramFolder folder;
};

std::string generic(std::string relative) {
    for (char& c : relative)
        if (c == '\\') c = '/';
    return relative;
}

// A name reaching the place's own existing file behind a NUL, which the system would
// cut the name at.
std::string behindNul(const NamePlace& place) {
    return place.existing + place.extension + '\0';
}

std::string shown(const std::string& name) {
    std::string out;
    for (unsigned char c : name.substr(0, 40)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += (c < 32 || c == 127) ? std::string(hex) : std::string(1, static_cast<char>(c));
    }
    return name.size() > 40 ? out + "..." : out;
}

// Tries one name at the place. The fixture is kept while the tree stays as it was and
// made afresh after a name the place may use has changed it.
void checkName(const NamePlace& place, const HostileName& row, std::unique_ptr<Fixture>& fixture) {
    const bool ownFile = row.ownFileIn && generic(row.ownFileIn) == generic(place.folder);
    const bool mayUse = place.accepts ? place.accepts(row.name) : row.plain || (row.ownFileIn && !ownFile);
    SCOPED_TRACE(place.what + ": " + row.why + " [" + shown(row.name) + "]");

    if (!fixture) fixture = std::make_unique<Fixture>(place);
    const auto before = fixture->temp.snapshot();
    const Result result = place.use(fixture->folder, row.name);
    const auto after = fixture->temp.snapshot();

    if (!mayUse && (place.refusal != Refusal::ByAbsence || ownFile)) {
        EXPECT_EQ(result.outcome, Outcome::Refused);
        if (place.refusal == Refusal::WithMessage) {
            EXPECT_FALSE(result.message.empty()) << "refused without a reason";
        }
    } else if (!mayUse) {
        EXPECT_NE(result.outcome, Outcome::Used) << "a hostile name reached a file";
    }
    // Nothing that was there changed or went; anything new lies directly in the folder.
    for (const auto& [file, content] : before) {
        auto it = after.find(file);
        EXPECT_TRUE(it != after.end() && it->second == content) << file << " was changed or deleted";
    }
    const std::string inFolder = "Program" + generic(place.folder);
    for (const auto& [file, content] : after) {
        if (before.count(file)) continue;
        const bool direct = file.starts_with(inFolder) && file.size() > inFolder.size() &&
                            file.find('/', inFolder.size()) == std::string::npos;
        EXPECT_TRUE(direct) << file << " was made outside " << inFolder;
    }
    if (after != before) fixture.reset();
}

class HostileNames : public ::testing::TestWithParam<NamePlace> {};

TEST_P(HostileNames, AreRefusedOrFindNothingAndTouchNothingOutsideTheFolder) {
    const NamePlace& place = GetParam();
    {
        // The place does work with an ordinary name, so refusing everything cannot pass.
        Fixture fixture(place);
        EXPECT_EQ(place.use(fixture.folder, place.existing).outcome, Outcome::Used) << place.what;
    }
    std::unique_ptr<Fixture> fixture;
    for (const HostileName& row : hostileNames()) checkName(place, row, fixture);
    checkName(place, {"the place's own file behind a NUL", behindNul(place)}, fixture);
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, HostileNames, ::testing::ValuesIn(places()),
                         [](const ::testing::TestParamInfo<NamePlace>& info) {
                             std::string name;
                             for (char c : info.param.what)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace vuvudi
