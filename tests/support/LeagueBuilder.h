#pragma once
// Small leagues for tests: a temporary folder with the record files and a working state to match.

#include <string>
#include <vector>

#include "store/League.h"
#include "store/LeagueRecords.h"

namespace tolvane::test {

// A folder under the system's temporary folder, removed when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

struct PersonSpec {
    std::string first, last;
    int sex = 1;
    float average = 0;
};

class LeagueBuilder {
public:
    explicit LeagueBuilder(fs::path folder);

    LeagueBuilder& teams(int count, int positions); // names "Team 1".., bowlers "Bowler t-p"
    LeagueBuilder& sub(const PersonSpec& person);
    LeagueBuilder& person(int team, int position, const PersonSpec& person);

    // Writes the constants, team and person records; the working state is returned.
    League build();

private:
    fs::path m_folder;
    League m_league;
    std::vector<TeamRec> m_teams;
    std::vector<BowlrRec> m_people;
};

} // namespace tolvane::test
