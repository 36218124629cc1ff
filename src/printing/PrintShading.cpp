#include "printing/PrintShading.h"

namespace vuvudi {

namespace {

constexpr GameShading game(std::string_view name, int banner, std::string_view open) {
    return {name, banner, CellSet::parse(open)};
}

constexpr std::string_view kEveryCell = "0-24";

}  // namespace

const std::array<GameShading, PrintShading::kGames>& PrintShading::builtIn() {
    // Big T and Big I, Big Z and Flying Kite leave open every cell of every turned
    // form of their shape; All Around The Free keeps the centre open with its ring.
    static constexpr std::array<GameShading, kGames> table = {{
        game("No Pattern Game", 0, kEveryCell),
        game("Big X Game", 1, "0, 4, 6, 8, 12, 16, 18, 20, 24"),
        game("4 Corners Game", 19, "0, 4, 20, 24"),
        game("One Line Anyway Game", 2, kEveryCell),
        game("Two Lines Anyway Game", 3, kEveryCell),
        game("Full Card Game", 6, kEveryCell),
        game("Big T Game", 7, "0-5, 7, 9-15, 17, 19-24"),
        game("Small t Game", 8, "2, 7, 10-14, 17, 22"),
        game("Big Z Game", 9, "0-6, 8-10, 12, 14-16, 18-24"),
        game("Big I Game", 10, "0-5, 7, 9-15, 17, 19-24"),
        game("Boat Anchor Game", 11, "0, 3, 5, 9-15, 19, 20, 23"),
        game("Small Diamond Game", 12, "7, 11, 12, 13, 17"),
        game("Big Diamond Game", 13, "2, 6, 7, 8, 10-14, 16, 17, 18, 22"),
        game("Flying Kite Game", 14, "0, 1, 3, 4, 5, 6, 8, 9, 12, 15, 16, 18, 19, 20, 21, 23, 24"),
        game("Three Candles / Pitch Fork Game", 15, "0, 1, 2, 7, 10-14, 17, 20, 21, 22"),
        game("Palm Tree Game", 16, "0, 1, 2, 5, 10-15, 20, 21, 22"),
        game("Arrow Game", 17, "2, 6, 7, 10-14, 16, 17, 22"),
        game("Checkered Board Game", 18, "0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24"),
        game("All Around The Free", 4, "6, 7, 8, 11, 12, 13, 16, 17, 18"),
        game("Picture Frame Game", 5, "0-5, 9, 10, 14, 15, 19-24"),
    }};
    return table;
}

std::string_view PrintShading::bannerTitle(int banner) {
    static constexpr std::array<std::string_view, kGames> titles = {
        "No Pattern",    "Big X",       "One Line Anyway", "Two Lines Anyway", "All Around The Free",
        "Picture Frame", "Full Card",   "Big T",           "Small t",          "Big Z",
        "Big I",         "Boat Anchor", "Small Diamond",   "BIG DIAMOND",      "Flying Kite",
        "Three Candles", "Palm Tree",   "Arrow",           "Checkered Board",  "Four Corners"};
    return banner >= 0 && banner < kGames ? titles[banner] : std::string_view();
}

const GameShading* PrintShading::forGame(std::string_view gameName) {
    for (const GameShading& row : builtIn())
        if (row.gameName == gameName) return &row;
    return nullptr;
}

CustomShading PrintShading::forCustomPattern(const ProgramFolder& folder, std::string_view name) {
    CustomShading shading;
    const std::string quoted = "\"" + std::string(name) + "\"";
    const std::string blocked = " Every number on the cards stays blocked until another game is chosen.";
    if (name.empty()) {
        shading.message = "No custom pattern was named for the cards." + blocked;
        return shading;
    }
    const CustomPatternFile::Result read =
        CustomPatternFile::read(folder, name, CustomPatternFile::Reading::ByItem);
    switch (read.status) {
        case CustomPatternFile::Status::Read:
            shading.open = read.pattern.redCells();
            break;
        case CustomPatternFile::Status::Refused:
            shading.message =
                quoted + " cannot name a custom pattern. " + CustomPatternFile::nameProblem(name) + blocked;
            break;
        case CustomPatternFile::Status::Missing:
            shading.message = "The custom pattern " + quoted + " could not be found: its file CustomGames\\" +
                              std::string(name) + ".txt is missing or cannot be read." + blocked;
            break;
    }
    return shading;
}

}  // namespace vuvudi
