#pragma once
// The names a printout shows for the record numbers in the week's lines: team names from
// "TeamRec.Tvk", display names and phones from "BowlrRec.Tvk". Both files are read once, so a
// report over hundreds of lines does not open a record file per name. A missing file or record
// gives blank names.

#include <string>
#include <vector>

#include "store/LeagueFolder.h"

namespace tolvane {

class SheetNames {
public:
    SheetNames() = default;
    // Reads the league folder's team and person records; `useNicknames` picks the nickname form
    // of the display name where a person has one.
    static SheetNames load(const fs::path& leagueFolder, bool useNicknames);

    // The trimmed team name of a team record; blank for an unknown record.
    const std::string& teamName(int recNo) const { return at(m_teams, recNo); }
    // The display name (first, middle, last, suffix) of a person record.
    const std::string& bowlerName(int recNo) const { return at(m_bowlers, recNo); }
    const std::string& phone(int recNo) const { return at(m_phones, recNo); }

    void setTeamName(int recNo, std::string name) { put(m_teams, recNo, std::move(name)); }
    void setBowlerName(int recNo, std::string name) { put(m_bowlers, recNo, std::move(name)); }
    void setPhone(int recNo, std::string phone) { put(m_phones, recNo, std::move(phone)); }

private:
    static const std::string& at(const std::vector<std::string>& v, int recNo);
    static void put(std::vector<std::string>& v, int recNo, std::string text);

    std::vector<std::string> m_teams, m_bowlers, m_phones; // index = record number
};

} // namespace tolvane
