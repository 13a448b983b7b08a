/*
 * Builds the report suites' small league with LeagueBuilder, then adjusts it in place: names,
 * averages, handicaps, team names, sub phones, constants and an eight-week lane file. Weeks are
 * posted by the path score entry takes: readScoreFile parses the fixed games from
 * smallLeagueGames, WeekEntry fills the pair sheets, and PostWeek posts them with a stub that
 * answers no posting question. The rules callback runs after the constants are written to disk and
 * before any posting. Posting therefore sees its changes, but the stored constants file does not.
 */
#include "support/SmallLeague.h"

#include <stdexcept>

#include "scoring/Handicap.h"
#include "scoring/LineupSession.h"
#include "scoring/Posting.h"
#include "scoring/ScoreFile.h"
#include "scoring/WeekEntry.h"
#include "store/Dates.h"
#include "store/LaneRec.h"
#include "store/RecordFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

namespace tolvane::test {

namespace {

constexpr int Teams = 4;
constexpr int Weeks = 8;
const char* const StartDate = "09-05-2024";

// Week w (from 1) of a round robin of four teams: team 1 stays, the others turn.
std::array<int, Teams> pairing(int week) {
    // Team 1 stays fixed while teams 2..4 rotate. Week w uses row (w-1)%3, so weeks 1, 4 and 7 all
    // pair 1,4,2,3.
    static const std::array<std::array<int, Teams>, 3> rounds = {
        {{1, 4, 2, 3}, {1, 3, 4, 2}, {1, 2, 3, 4}}};
    return rounds[static_cast<std::size_t>((week - 1) % 3)];
}

std::vector<LaneRec> laneRecords() {
    std::vector<LaneRec> rows;
    // Week w's date is the start date plus 7*(w-1) days; week 3, for example, falls 14 days after
    // it.
    const std::int32_t day = DateToDayNumber(StartDate);
    for (int w = 1; w <= Weeks; ++w) {
        LaneRec row;
        row.setLaneWeek(std::to_string(w));
        row.setLaneDate(DayNumberToDate(day + (w - 1) * 7));
        row.setLaneNote(w == 3 ? "Bring a friend" : "");
        // Slot 1 holds 1 on each week's row, and slots 2..5 hold the four teams in pairing order.
        row.setSlot(1, 1);
        const auto teams = pairing(w);
        for (int k = 0; k < Teams; ++k)
            row.setSlot(2 + k, static_cast<std::uint8_t>(teams[static_cast<std::size_t>(k)]));
        rows.push_back(row);
    }
    // After the eight weeks comes a last row with the heading marker in slot 1 and 11..14 in slots
    // 2..5. That gives nine rows, matching ScheduleGridRows of Weeks+1.
    LaneRec heading;
    heading.setLaneWeek("");
    heading.setLaneDate("");
    heading.setLaneNote("");
    heading.setSlot(1, LaneRec::HeadingMarker);
    for (int k = 1; k <= Teams; ++k)
        heading.setSlot(1 + k, static_cast<std::uint8_t>(10 + k));
    rows.push_back(heading);
    return rows;
}

// Posting stub: manual wins and manual points leave the pair's points untouched, and high-series
// tracking is declined.
class NoQuestions : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return false; }
};

void postWeek(League& league, int week, const std::vector<LaneRec>& rows) {
    league.WeekNo = week;
    // Reset first, then TeamOrder (indexed from 1) takes the week's pairing; week 2, for example,
    // orders the teams 1,3,4,2.
    league.resetTeamOrder();
    const auto teams = pairing(week);
    for (int k = 1; k <= Teams; ++k)
        league.TeamOrder[k] = static_cast<std::int16_t>(teams[static_cast<std::size_t>(k - 1)]);
    ResetWeek(league, false);
    const ScoreFileRead read = readScoreFile(league, smallLeagueGames(week));
    // Only the first parse problem is reported.
    if (!read.problems.empty()) throw std::runtime_error(read.problems.front());
    ScriptedPrompter prompter;
    WeekEntry entry(league, prompter);
    enterScores(entry, read.lines);
    std::vector<const PairSheet*> sheets;
    for (int i = 0; i < entry.pairCount(); ++i)
        sheets.push_back(&entry.sheet(i));
    NoQuestions questions;
    PostWeek(league, sheets, questions);
    // Set after posting, from the week's lane row at index week-1.
    league.DateBowled = rows[static_cast<std::size_t>(week - 1)].LaneDate();
}

} // namespace

std::string smallLeagueGames(int week) {
    // Week 1 has its own scores. Any other week number, 2 included, returns the second set.
    if (week == 1)
        return "1,1,180,165,201\n1,2,142,150,138\n1,3,121,135,110\n"
               "2,1,199,210,187\n2,2,160,145,171\n2,3,130,128,141\n"
               "3,1,170,155,162\n3,2,148,139,151\n3,3,102,118,125\n"
               "4,1,210,224,190\n4,2,155,162,149\n4,3,128,140,133\n";
    return "1,1,190,172,205\n1,2,150,161,144\n1,3,131,125,140\n"
           "2,1,201,180,176\n2,2,158,166,149\n2,3,122,139,130\n"
           "3,1,164,171,158\n3,2,143,150,147\n3,3,119,108,127\n"
           "4,1,185,232,201\n4,2,160,151,157\n4,3,137,129,146\n";
}

League buildSmallLeague(const fs::path& folder, int weeksPosted,
                        const std::function<void(LeagueConstants&)>& rules) {
    LeagueBuilder builder(folder);
    // Three positions per team; the generated names and the 150 averages are replaced just below.
    builder.teams(Teams, 3);
    const char* const first[Teams][3] = {{"Alice", "Bruno", "Carla"},
                                         {"Dmitri", "Elena", "Felix"},
                                         {"Greta", "Hugo", "Irene"},
                                         {"Jonas", "Karin", "Lars"}};
    const char* const last[Teams][3] = {{"Archer", "Baptiste", "Castro"},
                                        {"Dorn", "Eklund", "Fischer"},
                                        {"Gallo", "Hart", "Ito"},
                                        {"Jansen", "Kovac", "Lindqvist"}};
    const float averages[3] = {180, 150, 125};
    // The average is 180, 150 or 125 by position, plus the team number; team 3's second bowler,
    // for example, averages 153. Position 2 gets sex code 2.
    for (int t = 1; t <= Teams; ++t)
        for (int p = 1; p <= 3; ++p)
            builder.person(t, p,
                           {first[t - 1][p - 1], last[t - 1][p - 1], p == 2 ? 2 : 1,
                            averages[p - 1] + static_cast<float>(t)});
    builder.sub({"Maria", "Novak", 2, 141});
    builder.sub({"Oscar", "Petrov", 1, 163});
    // A sub with average 0, which later gets AvgMode 1 instead of a handicap.
    builder.sub({"BLIND", "", 1, 0});
    League league = builder.build();
    LeagueConstants& c = league.constants;
    c.setGamesPerSession(3);
    c.setStartDate(StartDate);
    c.setWeeksInSeason(Weeks);
    // One grid row for each week plus the heading row of the lane file.
    c.setScheduleGridRows(Weeks + 1);
    c.setScheduleGridCols(Teams + 4);
    c.setSecretaryName("Greta Gallo");
    c.setTreasurerName("Jonas Jansen");
    league.StartLane = 11;
    league.DateBowled = StartDate;
    league.TeamHighsKind = 3;
    league.LastColumnKind = 2;
    league.TotalAverages = 1;
    league.TotalHandicaps = 1;
    for (int t = 1; t <= Teams; ++t) {
        static const char* const names[Teams] = {"Alley Cats", "Pin Pals", "Split Happens",
                                                 "Gutter Guys"};
        // Each team record is read back and rewritten, because build already wrote it with its
        // generated name.
        TeamRec rec = GetTeamRec(folder, t);
        rec.setTeamName(names[t - 1]);
        mustWrite(PutTeamRec(folder, t, rec));
        for (int p = 1; p <= 3; ++p) {
            BowlerLine& b = league.Bowlers(p, t);
            b[BowlerLine::LineupTeam] = static_cast<float>(t);
            b[BowlerLine::LineupPos] = static_cast<float>(p);
            // Current and prior handicap both come from the current average and sex code under the
            // constants as set so far. A later rules callback does not recompute them.
            b[BowlerLine::CurHcp] = b[BowlerLine::PriorHcp] =
                bowlerHandicap(c, b[BowlerLine::CurAvg], static_cast<int>(b[BowlerLine::SexCode]));
        }
    }
    // Subs were added in this order, so sub s gets phones[s-1]; the third sub, BLIND, gets an
    // empty phone.
    const char* const phones[3] = {"555-0101", "555-0102", ""};
    for (int s = 1; s <= league.NumSubs; ++s) {
        BowlerLine& b = league.Subs[s];
        const int recNo = static_cast<int>(b[BowlerLine::RecNo]);
        BowlrRec rec = GetBowlerRec(folder, recNo);
        rec.setPhone(phones[s - 1]);
        mustWrite(PutBowlerRec(folder, recNo, rec));
        if (b[BowlerLine::CurAvg] > 0)
            b[BowlerLine::CurHcp] = b[BowlerLine::PriorHcp] =
                bowlerHandicap(c, b[BowlerLine::CurAvg], static_cast<int>(b[BowlerLine::SexCode]));
        else
            b[BowlerLine::AvgMode] = 1;
    }
    // Written before rules runs, so changes made by rules never reach this file.
    mustWrite(WriteConstants(folder, c));
    const std::vector<LaneRec> rows = laneRecords();
    mustWrite(writeFileAtomic(folder / LanesFileName, RecordFile<LaneRec>::toBytes(rows)));
    if (rules) rules(league.constants);
    // Posting stops at week 2 whatever weeksPosted is, and 0 posts nothing.
    for (int w = 1; w <= weeksPosted && w <= 2; ++w)
        postWeek(league, w, rows);
    return league;
}

} // namespace tolvane::test
