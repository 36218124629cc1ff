/*
 * Lists every spoken-number sound file of the program folder and writes the missing ones with
 * espeak-ng. spokenNumbers builds each file's name, voice and words for each language.
 * speakMissingNumbers keeps only files that are absent and speaks them in parallel. speak runs one
 * espeak process into a temporary ".part.wav" file and renames it to its target only when the run
 * succeeded.
 */
#include "SpokenNumbers.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <system_error>

#include "Parallel.h"
#include "platform/BallLabel.h"

namespace fs = std::filesystem;

namespace vuvudi::tree {

namespace {

// One language's folder, the two suffixes of its file names and the espeak voice.
struct Language {
    const char* folder;
    const char* suffix75;  // after the ball label, before ".WAV"
    const char* suffix90;  // after the number; empty when the 90-number board has no voice
    const char* voice;
};

// English has no suffix on its 75-ball files; Spanish has none for 90 numbers and so gets no
// 90-number files.
constexpr Language kLanguages[] = {
    {"EnglishNumbers", "", "EN", "en"},
    {"FrenchNumbers", "FR", "FR", "fr"},
    {"SpanishNumbers", "SP", "", "es"},
};

// A slightly slow voice carries better in a hall.
constexpr const char* kSpeed = "145";
// Each number may take 30 seconds before its process is killed.
constexpr int kTimeoutMs = 30000;

bool speak(const std::string& espeak, const SpokenNumber& number, const fs::path& target) {
    fs::path temp = target;
    temp += ".part.wav";
    QProcess process;
    // espeak's errors go to this tool's stderr; its standard output is thrown away.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(espeak),
                  {"-v", QString::fromStdString(number.voice), "-s", kSpeed, "-w",
                   QString::fromStdString(temp.string()), QString::fromStdString(number.words)});
    const bool finished = process.waitForFinished(kTimeoutMs);
    // After a timeout the process is killed and given a second to end before its temp file is
    // removed.
    if (!finished) process.kill(), process.waitForFinished(1000);
    std::error_code ec;
    // A timeout, a crash, a non-zero exit or an empty or unreadable file is a failure, and the
    // temp file is removed, so no partial sound is ever left under its final name.
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        fs::file_size(temp, ec) == 0 || ec) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

}  // namespace

std::vector<SpokenNumber> spokenNumbers() {
    std::vector<SpokenNumber> list;
    for (const Language& language : kLanguages) {
        // A 75-ball file is named label + suffix75 and speaks the label's first character, a comma
        // and the number.
        for (int n = 1; n <= kBalls75; ++n) {
            const std::string label = ballLabel(n);
            list.push_back({std::string(language.folder) + "/" + label + language.suffix75 + ".WAV",
                            language.voice, std::string(1, label[0]) + ", " + std::to_string(n)});
        }
        // A non-empty suffix90 is what adds the 90-number files.
        if (*language.suffix90)
            for (int n = 1; n <= 90; ++n)
                list.push_back(
                    {std::string(language.folder) + "/" + std::to_string(n) + language.suffix90 + ".WAV",
                     language.voice, std::to_string(n)});
    }
    return list;
}

int speakMissingNumbers(const fs::path& root, const std::string& espeak) {
    std::vector<SpokenNumber> missing;
    for (SpokenNumber& number : spokenNumbers()) {
        std::error_code ec;
        // An error while checking counts as missing, so that file is spoken again.
        if (!fs::exists(root / number.file, ec)) missing.push_back(std::move(number));
    }
    std::atomic<int> failed{0};
    // Each job writes only its own file; the count of failures is returned, and 0 means every
    // missing number was written.
    parallelFor(missing.size(), [&](std::size_t i) {
        if (!speak(espeak, missing[i], root / missing[i].file)) {
            std::fprintf(stderr, "make_program_folder: could not speak %s\n", missing[i].file.c_str());
            ++failed;
        }
    });
    return failed;
}

}  // namespace vuvudi::tree
