#pragma once
// Writes old-edition league folders for the converter's tests, from the old layouts alone: the
// record files through the old field tables, the constants at the offsets of the conversion
// table, and week streams in the old order. The people are made up.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "converter/OldRecords.h"
#include "converter/OldWeekFile.h"

namespace tolvane::upvane::test {

namespace fs = std::filesystem;

OldTeamRec oldTeam(std::string_view name);
OldBowlrRec oldPerson(int recNo, std::string_view first, std::string_view last, int sexCode);

// The old week stream. Numbers are spread over lines of varying length (line breaks carry no
// meaning), and `comments` follow the high-score table.
std::string oldWeekText(const OldWeek& week, std::string_view comments = "Made-up comment line");

struct OldLeague {
    std::vector<OldTeamRec> teams;    // record n is teams[n - 1]
    std::vector<OldBowlrRec> bowlers; // BowlrRec.Trk
    std::vector<OldBowlrRec> subs;    // SubRec.Trk
    OldConstants constants;
    std::map<std::string, OldWeek> weeks; // by file name
    std::string menu;                     // Menu.sav when not empty

    void write(const fs::path& folder) const;
};

// A league of 4 teams of 3 (bowler records 1..12), four subs (sub 2 hidden) and three weeks
// "01Sep03.Trl", "02Sep10.Trl", "03Sep17.Trl". Sub 1 bowls for team 2 in week 2 as code 1001
// and sub 3 for team 4 in week 3 as code 3003; the high-score tables name bowlers, sub 1,
// hidden sub 2 and sub 3.
OldLeague sampleLeague();

// Writes bytes to folder/name.
void writeFile(const fs::path& path, std::string_view bytes);

// A fresh empty folder under the test temporary folder.
fs::path freshFolder(std::string_view name);

} // namespace tolvane::upvane::test
