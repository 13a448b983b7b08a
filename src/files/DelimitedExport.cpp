/*
 * Walks every week file, gathers the team, bowler and sub rows as three texts in memory, then
 * writes each text with writeFileAtomic. NameCache keeps the team and person names by record
 * number, so a record that shows up in many weeks is read from the store once. appendLine builds
 * one CSV row: the quoted name, the first given number of elements of a line, the quoted date
 * bowled and CRLF.
 */
#include "files/DelimitedExport.h"

#include <map>

#include "session/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// Each team row carries elements 0 to 34 of its team line, and each bowler or sub row elements 0
// to 40 of its person line.
constexpr int TeamElementsExported = 35;   // elements 0..34
constexpr int PersonElementsExported = 41; // elements 0..40

// Names by record number, each record read once for the whole export.
class NameCache {
public:
    NameCache(const fs::path& folder, bool nicknames) : m_folder(folder), m_nicknames(nicknames) {}

    const std::string& team(float recNo) {
        // The float record number is truncated to an int, e.g. 12.0 becomes 12, and that int keys
        // the cache.
        int n = static_cast<int>(recNo);
        auto it = m_teams.find(n);
        if (it == m_teams.end())
            it = m_teams.emplace(n, TrimName(GetTeamRec(m_folder, n).TeamName())).first;
        return it->second;
    }
    const std::string& person(float recNo) {
        int n = static_cast<int>(recNo);
        auto it = m_people.find(n);
        if (it == m_people.end())
            it =
                m_people.emplace(n, displayNames(GetBowlerRec(m_folder, n), m_nicknames).BowlerName)
                    .first;
        return it->second;
    }

private:
    fs::path m_folder;
    bool m_nicknames;
    std::map<int, std::string> m_teams, m_people;
};

template <typename Line>
void appendLine(std::string& out, const std::string& name, const Line& line, int elements,
                const std::string& date) {
    out += csvText(name);
    for (int i = 0; i < elements; ++i) {
        out += ',';
        out += numberDigits(line[static_cast<std::size_t>(i)]);
    }
    out += ',';
    out += csvText(date);
    out += "\r\n";
}

} // namespace

std::string csvText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Each double quote is doubled: He said "hi" becomes "He said ""hi""".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

ExportResult writeDelimitedFiles(const fs::path& folder, const LeagueConstants& constants,
                                 const std::function<void()>& progress) {
    ExportResult result;
    NameCache names(folder, constants.UseNicknames() == 1);
    std::string teams, bowlers, subs;
    auto step = [&] {
        if (progress) progress();
    };
    for (const std::string& file : listWeekFiles(folder)) {
        // The season-start file is skipped whatever the case of its name.
        if (equalsIgnoreCase(file, "00START.TVL")) continue;
        WeekFileRead read = readWeekState(folder, file);
        if (!read.week) {
            // All writing comes after the loop, so a week that cannot be read leaves the three
            // files as they were.
            result.message = read.message;
            return result;
        }
        const WeekState& w = *read.week;
        // Teams are numbered from 1 to NumTeams; progress steps once per team here and once per
        // team's bowlers below.
        for (int t = 1; t <= w.NumTeams; ++t) {
            appendLine(teams, names.team(w.Teams[t][TeamLine::RecNo]), w.Teams[t],
                       TeamElementsExported, w.DateBowled);
            step();
        }
        for (int t = 1; t <= w.NumTeams; ++t) {
            for (int p = 1; p <= w.BowlersPerTeam; ++p) {
                const BowlerLine& b = w.Bowlers(p, t);
                appendLine(bowlers, names.person(b[BowlerLine::RecNo]), b, PersonElementsExported,
                           w.DateBowled);
            }
            step();
        }
        for (int s = 1; s <= w.NumSubs; ++s) {
            const BowlerLine& b = w.Subs[s];
            appendLine(subs, names.person(b[BowlerLine::RecNo]), b, PersonElementsExported,
                       w.DateBowled);
            step();
        }
        ++result.weeks;
    }
    for (auto [name, bytes] :
         {std::pair{ExportTeamFile, &teams}, std::pair{ExportBowlerFile, &bowlers},
          std::pair{ExportSubFile, &subs}}) {
        // Written in the order Team, Bowler, Sub; a failure stops at that file, and the files
        // already written stay.
        std::string reason = writeFileAtomic(findInFolder(folder, name), *bytes);
        if (!reason.empty()) {
            result.message = std::string(name) + " could not be written: " + reason;
            return result;
        }
    }
    result.written = true;
    result.message = ExportWrittenMessage;
    return result;
}

} // namespace tolvane
