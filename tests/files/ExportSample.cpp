// Writes the delimited export of a small league into the folder given on the command line, for
// the check that Python's csv reader takes the files as written (check_export.py).

#include <iostream>

#include "files/DelimitedExport.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: files_export_sample FOLDER\n";
        return 2;
    }
    fs::path folder = argv[1];
    League league = test::LeagueBuilder(folder)
                        .teams(2, 2)
                        .person(1, 1, {"Ann", "O\"Neil, Jr", 2, 151.5f})
                        .sub({"Sam", "Sub", 1, 140})
                        .build();
    league.Teams[1][TeamLine::WonYear] = 7.5f;
    league.Subs[1][BowlerLine::CurAvg] = -12.25f;
    for (auto [file, date] : {std::pair{"00Start.Tvl", ""}, std::pair{"01Sep05.Tvl", "09-05-2024"},
                              std::pair{"02Sep12.Tvl", "09-12-2024"}}) {
        league.DateBowled = date;
        std::string reason = writeFileAtomic(folder / file, writeWeekFile(league, "7.1.01"));
        if (!reason.empty()) {
            std::cerr << file << ": " << reason << "\n";
            return 1;
        }
    }
    ExportResult r = writeDelimitedFiles(folder, league.constants);
    std::cout << r.message << "\n";
    return r.written ? 0 : 1;
}
