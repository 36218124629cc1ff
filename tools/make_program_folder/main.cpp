#include <QGuiApplication>
#include <cstdio>

#include "ProgramTree.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_program_folder FOLDER [ESPEAK-NG]\n");
        return 2;
    }
    const std::string espeak = argc > 2 ? argv[2] : "";
    return vuvudi::tree::writeProgramFolder(argv[1], espeak) ? 0 : 1;
}
