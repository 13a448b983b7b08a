#include "scoring/ReInput.h"

#include <algorithm>
#include <map>

#include "scoring/LineupSession.h"
#include "scoring/WeekRewrite.h"
#include "session/WeekCycle.h"
#include "session/WeekFileNames.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {

constexpr int SubCode = 1000;

// Who bowled where: the team and the lineup row of a line, or nothing.
std::optional<std::pair<int, int>> rowOf(const BowlerLine& l, bool sub) {
    const int team = static_cast<int>(l[BowlerLine::LineupTeam]);
    const int row = static_cast<int>(l[BowlerLine::LineupPos]) - (sub ? SubCode : 0);
    if (team < 1 || team > MaxTeams || row < 1 || row > 9) return std::nullopt;
    return std::pair{team, row};
}

} // namespace

std::optional<ReInputPlan> planReInput(const League& league, const Session& session,
                                       Prompter& prompter) {
    const std::vector<std::string> files = listWeekFiles(league.folder);
    const auto at = std::find_if(files.begin(), files.end(), [&](const std::string& f) {
        return equalsIgnoreCase(f, session.LeagueFile);
    });
    if (at == files.end()) {
        prompter.message("The week must be saved in a week file before it can be entered again.",
                         "Re Input Weekly Scores", Icon::Exclamation);
        return std::nullopt;
    }
    if (at == files.begin() || league.WeekNo <= 0) {
        prompter.message("The start of the season holds no games; it cannot be entered again.",
                         "Re Input Weekly Scores", Icon::Exclamation);
        return std::nullopt;
    }
    ReInputPlan plan;
    plan.weekFile = *at;
    plan.earlierFile = *(at - 1);
    if (toUpper(plan.earlierFile).find("XXXX") != std::string::npos) {
        prompter.message(ReInputTemporaryRefusal + plan.earlierFile, "Re Input Weekly Scores",
                         Icon::Exclamation);
        return std::nullopt;
    }
    plan.laterWeeks.assign(at + 1, files.end());
    if (!plan.laterWeeks.empty()) {
        std::string text = plan.weekFile + " is not the newest week. Entering it again leaves " +
                           "these later weeks as they are; their season figures will not " +
                           "include the corrections:\n";
        for (const std::string& f : plan.laterWeeks)
            text += "\n" + f;
        if (prompter.askOkCancel("Re Input Weekly Scores", text, Icon::Exclamation) != Answer::Ok)
            return std::nullopt;
    }
    plan.week = league;
    return plan;
}

std::optional<ReInputEntry> prepareReInput(League& league, Session& session, Prompter& prompter,
                                           const ReInputPlan& plan) {
    const WeekState& n = plan.week;
    const Session before = session;
    session.LeagueFile = plan.earlierFile;
    LoadWeekOptions options;
    options.reInput = true; // the team order the pairing window set stays
    // So does the order a position round keeps in the team lines: the week is bowled as it was.
    std::vector<float> lanePositions;
    for (const TeamLine& team : league.Teams)
        lanePositions.push_back(team[TeamLine::SchedPos]);
    if (!LoadWeek(league, session, prompter, options).loaded) {
        session = before;
        return std::nullopt;
    }
    for (std::size_t t = 1; t < league.Teams.size() && t < lanePositions.size(); ++t)
        league.Teams[t][TeamLine::SchedPos] = lanePositions[t];
    // Subs who joined in the week keep their record, entering figures and the average they bowled
    // with; their season so far is empty.
    for (int s = league.subCount() + 1; s <= n.subCount(); ++s) {
        BowlerLine l = n.Subs[s];
        for (auto [from, to] : {std::pair{1, 11}, {17, 29}, {32, 45}})
            for (int e = from; e <= to; ++e)
                l[e] = 0;
        l[BowlerLine::CurAvg] = n.Subs[s][BowlerLine::PriorAvg];
        l[BowlerLine::CurHcp] = n.Subs[s][BowlerLine::PriorHcp];
        league.Subs[s] = l;
    }
    league.NumSubs = std::max(league.NumSubs, n.subCount());
    league.WeekNo = n.WeekNo;
    league.DateBowled = n.DateBowled;
    // The week starts as every week starts: a league that keeps current points for the week
    // alone begins it at 0.
    if (league.constants.ZeroCurrentWonLost() == 1)
        for (TeamLine& team : league.Teams) {
            team[TeamLine::WonCur] = 0;
            team[TeamLine::LostCur] = 0;
        }
    ResetWeek(league, true);

    // The week's lineup, person by person: a line takes the lineup its record had in the week.
    std::map<int, std::pair<float, float>> lineup;
    for (int t = 1; t <= n.teamCount(); ++t)
        for (int p = 1; p <= n.positionCount(); ++p) {
            const BowlerLine& l = n.Bowlers(p, t);
            if (l[BowlerLine::RecNo] >= 1 && rowOf(l, false))
                lineup[static_cast<int>(l[BowlerLine::RecNo])] = {l[BowlerLine::LineupTeam],
                                                                  l[BowlerLine::LineupPos]};
        }
    for (int s = 1; s <= n.subCount(); ++s) {
        const BowlerLine& l = n.Subs[s];
        if (l[BowlerLine::RecNo] >= 1 && rowOf(l, true))
            lineup[static_cast<int>(l[BowlerLine::RecNo])] = {l[BowlerLine::LineupTeam],
                                                              l[BowlerLine::LineupPos]};
    }
    auto putBack = [&](BowlerLine& l) {
        const auto it = lineup.find(static_cast<int>(l[BowlerLine::RecNo]));
        const bool found = l[BowlerLine::RecNo] >= 1 && it != lineup.end();
        l[BowlerLine::LineupTeam] = found ? it->second.first : 0.0f;
        l[BowlerLine::LineupPos] = found ? it->second.second : 0.0f;
    };
    for (auto& row : league.LineupFlags)
        row.fill(0);
    for (int t = 1; t <= league.teamCount(); ++t) {
        if (t <= n.teamCount())
            league.Teams[t][TeamLine::ExtraRows] = n.Teams[t][TeamLine::ExtraRows];
        for (int p = 1; p <= league.positionCount(); ++p) {
            BowlerLine& l = league.Bowlers(p, t);
            putBack(l);
            if (auto where = rowOf(l, false))
                league.LineupFlags[where->second][where->first] = static_cast<std::int16_t>(p);
        }
    }
    for (int s = 1; s <= league.subCount(); ++s) {
        BowlerLine& l = league.Subs[s];
        putBack(l);
        if (auto where = rowOf(l, true))
            league.LineupFlags[where->second][where->first] =
                static_cast<std::int16_t>(SubCode + s);
    }

    // The games, by team and row; a row is typed only where its person bowled it in the week.
    ReInputEntry entry;
    const int games = std::clamp<int>(league.constants.GamesPerSession(), 1, 6);
    auto save = [&](const BowlerLine& l, bool sub) {
        const auto where = rowOf(l, sub);
        if (!where || l[BowlerLine::RecNo] < 1) return;
        const auto [team, row] = *where;
        const int code = league.LineupFlags[row][team];
        BowlerLine* now =
            code > SubCode
                ? (code - SubCode <= league.subCount() ? &league.Subs[code - SubCode] : nullptr)
            : code >= 1 ? &league.Bowlers(code, team)
                        : nullptr;
        if (!now || (*now)[BowlerLine::RecNo] != l[BowlerLine::RecNo]) {
            const std::string name = TrimName(
                displayNames(GetBowlerRec(league.folder, static_cast<int>(l[BowlerLine::RecNo])),
                             false)
                    .BowlerName);
            entry.notPlaced.push_back("Team " + std::to_string(team) + ", row " +
                                      std::to_string(row) + ": " + name);
            return;
        }
        // The row bowls with the average and handicap the week was posted with, which differ
        // from the earlier week file's when they were corrected before the week was entered.
        // A person without an average going into the week keeps none: the entry derives it from
        // the games as it did the first time.
        if ((*now)[BowlerLine::CurAvg] != 0) {
            (*now)[BowlerLine::CurAvg] = l[BowlerLine::PriorAvg];
            (*now)[BowlerLine::PriorAvg] = l[BowlerLine::PriorAvg];
            (*now)[BowlerLine::CurHcp] = l[BowlerLine::PriorHcp];
        }
        ScoreLine line{0, team, row, {}};
        for (int g = 0; g < games; ++g) {
            const float v = l[BowlerLine::Game1 + g];
            line.games.push_back(v == 0 ? std::string() : std::to_string(static_cast<int>(v)));
        }
        entry.games.push_back(std::move(line));
    };
    for (int t = 1; t <= n.teamCount(); ++t)
        for (int p = 1; p <= n.positionCount(); ++p)
            save(n.Bowlers(p, t), false);
    for (int s = 1; s <= n.subCount(); ++s)
        save(n.Subs[s], true);
    session.LeagueFile = plan.weekFile;
    session.PriorFile = plan.earlierFile;
    session.DataChanged = true;
    return entry;
}

bool saveReInput(League& league, Session& session, Prompter& prompter, const ReInputPlan& plan,
                 const std::string& backupFolderName, const CopyErrorHandler& onError,
                 std::string* backupFolder) {
    const std::optional<std::string> backup =
        backupWeekFiles(league.folder, {plan.weekFile}, backupFolderName, onError, prompter);
    if (!backup) return false;
    if (backupFolder) *backupFolder = *backup;
    session.LeagueFile = plan.weekFile;
    return SaveWeek(league, session, prompter);
}

} // namespace tolvane
