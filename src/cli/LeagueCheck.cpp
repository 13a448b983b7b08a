/*
 * Checks a league folder without stopping at the first problem. Each record file's size is checked
 * against its record size. The team and bowler record counts are kept, every week file is parsed,
 * and each week's record numbers are checked against those counts. Duplicate week numbers are
 * reported last. Only a path that is not a folder returns at once, with that single problem.
 */
#include "cli/LeagueCheck.h"

#include "store/BowlrRec.h"
#include "store/LaneRec.h"
#include "store/LeagueConstants.h"
#include "store/LeagueRecords.h"
#include "store/PrintSettings.h"
#include "store/TeamRec.h"
#include "store/WeekFile.h"

namespace tolvane {

namespace {

// One record file to check: its name, looked up with findInFolder; the size of one record; and
// whether a missing file counts as a problem.
struct RecordFileRule {
    const char* name;
    std::size_t recordSize;
    bool required;
};

} // namespace

std::vector<LeagueProblem> checkLeagueFolder(const fs::path& folder) {
    std::vector<LeagueProblem> problems;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {{folder.string(), "is not a folder"}};

    const RecordFileRule rules[] = {
        {ConstantsFileName, LeagueConstants::Size, true},
        {TeamFileName, TeamRec::Size, true},
        {BowlerFileName, BowlrRec::Size, true},
        // A league without its lane schedule yet (a converted one) is not damaged: Tolvane
        // opens the schedule's window when it loads such a league.
        {LanesFileName, LaneRec::Size, false},
        {PrintSettingsFileName, PrintSettings::Size, false},
    };
    // Both counts stay 0 when their file is missing, so every team record number in the weeks is
    // then reported.
    std::size_t teamRecords = 0, personRecords = 0;
    for (const RecordFileRule& rule : rules) {
        fs::path path = findInFolder(folder, rule.name);
        if (!fs::exists(path, ec)) {
            if (rule.required) problems.push_back({rule.name, "is missing"});
            continue;
        }
        auto size = fs::file_size(path, ec);
        std::string file = path.filename().string();
        // With a 100-byte record size, for example, a 250-byte file is reported as "is 250 bytes,
        // not a whole number of 100-byte records". An empty file is reported the same way.
        if (ec)
            problems.push_back({file, "cannot be read"});
        else if (size == 0 || size % rule.recordSize != 0)
            problems.push_back({file, "is " + std::to_string(size) +
                                          " bytes, not a whole number of " +
                                          std::to_string(rule.recordSize) + "-byte records"});
        else if (rule.name == ConstantsFileName && size != LeagueConstants::Size)
            problems.push_back(
                {file, "holds " + std::to_string(size / rule.recordSize) + " records, expected 1"});
        // The counts are taken even after a size problem; the division drops a trailing partial
        // record.
        if (rule.name == TeamFileName) teamRecords = size / rule.recordSize;
        if (rule.name == BowlerFileName) personRecords = size / rule.recordSize;
    }

    auto weeks = listWeekFiles(folder);
    // With no week file, the problem is filed under the pattern "*.Tvl" because there is no file
    // name to give.
    if (weeks.empty()) problems.push_back({"*.Tvl", "no week file"});
    for (const std::string& name : weeks) {
        auto bytes = readWholeFile(folder / name);
        if (!bytes) {
            problems.push_back({name, "cannot be read"});
            continue;
        }
        WeekState week;
        // A week that cannot be parsed skips the record checks for that file only. A file from
        // another format is told apart from a parse error, which carries its line.
        if (auto read = readWeekFile(*bytes, week); !read.ok()) {
            problems.push_back(
                {name, read.error->notWeekFile
                           ? "is not a week file of this program (it needs converting)"
                           : "line " + std::to_string(read.error->line) + ": " + read.error->what});
            continue;
        }
        // Team record numbers must be in 1..teamRecords. Person numbers only need to be in
        // 0..personRecords, so 0 passes for a bowler or sub.
        for (int t = 1; t <= week.NumTeams; ++t) {
            auto recNo = static_cast<std::size_t>(week.Teams[t][TeamLine::RecNo]);
            if (recNo < 1 || recNo > teamRecords)
                problems.push_back({name, "team " + std::to_string(t) + " has record number " +
                                              std::to_string(recNo) +
                                              ", which TeamRec.Tvk does not hold"});
        }
        auto checkPerson = [&](const BowlerLine& line, const std::string& who) {
            // Cast to a signed long before the range test, so a negative stored value is reported
            // as negative and does not wrap.
            auto recNo = static_cast<long>(line[BowlerLine::RecNo]);
            if (recNo < 0 || static_cast<std::size_t>(recNo) > personRecords)
                problems.push_back({name, who + " has record number " + std::to_string(recNo) +
                                              ", which BowlrRec.Tvk does not hold"});
        };
        for (int t = 1; t <= week.NumTeams; ++t)
            for (int p = 1; p <= week.BowlersPerTeam; ++p)
                checkPerson(week.Bowlers(p, t),
                            "bowler " + std::to_string(p) + " of team " + std::to_string(t));
        for (int s = 1; s <= week.NumSubs; ++s)
            checkPerson(week.Subs[s], "sub " + std::to_string(s));
    }
    // Each duplicate is reported against its second file and names the first.
    for (const DuplicateWeek& d : findDuplicateWeeks(weeks))
        problems.push_back({d.second, "has the same week number as " + d.first});
    return problems;
}

} // namespace tolvane
