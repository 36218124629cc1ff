#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ProgramTree.h"

namespace fs = std::filesystem;

namespace {

// The pictures are drawn again when this tool is newer than the stamp of its last
// complete run: the drawings may have changed since.
bool toolIsNewer(const fs::path& tool, const fs::path& stamp) {
    std::error_code a, b;
    const auto built = fs::last_write_time(tool, a);
    const auto stamped = fs::last_write_time(stamp, b);
    return a || b || built > stamped;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_program_folder FOLDER [ESPEAK-NG [STAMP]]\n");
        return 2;
    }
    vuvudi::tree::Options options;
    options.espeak = argc > 2 ? argv[2] : "";
    const fs::path stamp = argc > 3 ? fs::path(argv[3]) : fs::path();
    const fs::path tool = QCoreApplication::applicationFilePath().toStdString();
    options.redrawPictures = !stamp.empty() && toolIsNewer(tool, stamp);
    if (!vuvudi::tree::writeProgramFolder(argv[1], options)) return 1;
    if (!stamp.empty() && options.redrawPictures) std::ofstream(stamp, std::ios::trunc) << "pictures drawn\n";
    return 0;
}
