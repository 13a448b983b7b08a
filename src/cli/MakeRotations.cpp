// tolvane-mkrotations OUTPUT_FOLDER
// Writes the rotation tables "<N>Lanes.asn" for every even team count from 2 to 58: one round
// robin per count, in which every two teams meet once and the teams move across the lane pairs.

#include <iostream>

#include "setup/Schedule.h"
#include "store/LeagueFolder.h"

using namespace tolvane;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tolvane-mkrotations OUTPUT_FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (int teams = 2; teams <= MaxLanePositions; teams += 2) {
        const fs::path file = folder / RotationTable::fileName(teams);
        std::string error =
            writeFileAtomic(file, RotationTable::format(makeRoundRobin(teams), teams));
        if (!error.empty()) {
            std::cerr << file.string() << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
