// tolvane-mkpractice SOURCE.json OUTPUT_FOLDER
// Writes the practice league's template files from its readable source, with the store's own
// record and week-file writers: TeamRec.Tvx, BowlrRec.Tvx, CONSTANT.Tvx, Lanes.Tvx, 00Start.Tvx
// and 06JUN24.Tvx. The week-6 template is made by posting the source's six weeks of games, each
// typed into the week's pairs and posted as score entry does.

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "cli/TerminalPrompter.h"
#include "scoring/Handicap.h"
#include "scoring/LineupSession.h"
#include "scoring/Posting.h"
#include "scoring/ScoreFile.h"
#include "session/Session.h"
#include "store/BowlrRec.h"
#include "store/Dates.h"
#include "store/LaneRec.h"
#include "store/League.h"
#include "store/Numbers.h"
#include "store/RecordFile.h"
#include "store/TeamRec.h"
#include "store/WeekFile.h"

using namespace tolvane;
using nlohmann::json;

namespace {

// The JSON key must match a constants field name, and its value goes in by the field's type:
// Integer as int16, Single as float, Text converted to CP1252 at the field's width. A JSON value
// of the wrong type makes nlohmann throw; reserved byte fields and unknown names throw here. main
// reports all of these and exits 1.
void setField(LeagueConstants& c, const std::string& name, const json& value) {
    const FieldInfo* f = findField(LeagueConstants::fields(), name);
    if (!f) throw std::runtime_error("unknown constants field " + name);
    switch (f->type) {
    case FieldType::Integer:
        c.setInt(f->offset, value.get<std::int16_t>());
        break;
    case FieldType::Single:
        c.setSingle(f->offset, value.get<float>());
        break;
    case FieldType::Text:
        c.setText(f->offset, f->width, utf8ToCp1252(value.get<std::string>()));
        break;
    case FieldType::Bytes:
        throw std::runtime_error("field " + name + " is reserved");
    }
}

// Missing JSON keys give empty text, sex 1 and book average 0. Only the names and nickname are
// converted from UTF-8; middle initial, suffix and phone are stored as given.
BowlrRec personRecord(const json& p) {
    BowlrRec r;
    ClearBowlerRec(r);
    r.setFirstName(utf8ToCp1252(p.value("first", "")));
    r.setLastName(utf8ToCp1252(p.value("last", "")));
    r.setMidInit(p.value("mid", ""));
    r.setSuffix(p.value("suffix", ""));
    r.setNickname(utf8ToCp1252(p.value("nickname", "")));
    r.setPhone(p.value("phone", ""));
    r.setSexCode(p.value("sex", 1));
    r.setEnteringAvg(p.value("book", 0.0f));
    r.setDatePaid("00-00-0000");
    return r;
}

// A person's line at the start of the season: the book average is the current average.
BowlerLine startLine(const LeagueConstants& c, const json& p, int recNo, int team, int position) {
    // BookAvg passes through Fix, while the prior and current averages keep the book value as
    // given.
    BowlerLine line = emptyBowlerLine();
    float average = p.value("book", 0.0f);
    line[BowlerLine::RecNo] = static_cast<float>(recNo);
    line[BowlerLine::LineupTeam] = static_cast<float>(team);
    line[BowlerLine::LineupPos] = static_cast<float>(position);
    line[BowlerLine::BookAvg] = Fix(average);
    line[BowlerLine::PriorAvg] = average;
    line[BowlerLine::CurAvg] = average;
    line[BowlerLine::SexCode] = static_cast<float>(p.value("sex", 1));
    // Handicap is computed only for a person who has an average; with none, AvgMode is set to 1
    // and the handicaps stay as emptyBowlerLine left them.
    if (average > 0) {
        line[BowlerLine::CurHcp] = bowlerHandicap(c, average, p.value("sex", 1));
        line[BowlerLine::PriorHcp] = line[BowlerLine::CurHcp];
    } else {
        line[BowlerLine::AvgMode] = 1;
    }
    return line;
}

// A round robin by the circle method: team 1 stays, the others turn one place each week.
std::vector<LaneRec> schedule(int teams, int weeks, const std::string& startDate, int daysBetween,
                              int startLane) {
    std::vector<LaneRec> rows;
    std::vector<int> circle(teams);
    for (int i = 0; i < teams; ++i)
        circle[i] = i + 1;
    std::int32_t day = DateToDayNumber(startDate);
    for (int w = 1; w <= weeks; ++w) {
        LaneRec row;
        row.setLaneWeek(std::to_string(w));
        row.setLaneDate(DayNumberToDate(day + (w - 1) * daysBetween));
        row.setLaneNote("");
        row.setSlot(1, static_cast<std::uint8_t>(startLane));
        // Slot 1 holds the starting lane; pair k fills slots 2+2k and 3+2k.
        for (int k = 0; k < teams / 2; ++k) {
            row.setSlot(2 + 2 * k, static_cast<std::uint8_t>(circle[k]));
            row.setSlot(3 + 2 * k, static_cast<std::uint8_t>(circle[teams - 1 - k]));
        }
        rows.push_back(row);
        // The last team moves into place 1 and the others shift right, while the team in place 0
        // never moves.
        std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
    }
    // The row after the weeks marks the headings: slot 1 holds the marker, and slots 2..teams+1
    // hold lanes startLane to startLane+teams−1.
    LaneRec heading;
    heading.setLaneWeek("");
    heading.setLaneDate("");
    heading.setLaneNote("");
    heading.setSlot(1, LaneRec::HeadingMarker);
    for (int k = 1; k <= teams; ++k)
        heading.setSlot(1 + k, static_cast<std::uint8_t>(startLane + k - 1));
    rows.push_back(heading);
    return rows;
}

// Answers every posting question without changing anything, so posting keeps the computed points
// and does not start tracking high series.
class NoQuestions : public PostingQuestions {
public:
    void manualWins(const League&, int, int, PairPoints&) override {}
    void manualPoints(const League&, int, int, int, PairPoints&) override {}
    bool trackHighSeriesNow(int) override { return false; }
};

// Posts each week of games in turn: the week is raised, paired by its schedule row, reset,
// typed pair by pair and posted.
void postWeeks(League& league, const json& weeks, const std::vector<LaneRec>& rows) {
    TerminalPrompter prompter;
    NoQuestions questions;
    // Stops at whichever runs out first, the source's weeks or the schedule rows.
    for (std::size_t w = 0; w < weeks.size() && w < rows.size(); ++w) {
        league.WeekNo = static_cast<int>(w) + 1;
        league.resetTeamOrder();
        for (int k = 1; k <= league.NumTeams; ++k)
            league.TeamOrder[k] = static_cast<std::int16_t>(rows[w].slot(1 + k));
        // When the constants ask for it, current wins and losses are zeroed before the week is
        // reset.
        if (league.constants.ZeroCurrentWonLost() == 1)
            for (TeamLine& team : league.Teams) {
                team[TeamLine::WonCur] = 0;
                team[TeamLine::LostCur] = 0;
            }
        ResetWeek(league, false);
        std::string text;
        // Each week is a JSON array of lines, joined into the text a score file would hold.
        for (const json& line : weeks[w])
            text += line.get<std::string>() + "\n";
        const ScoreFileRead read = readScoreFile(league, text);
        // Only the first problem is reported; the exception ends the run before anything of this
        // week is posted.
        if (!read.problems.empty())
            throw std::runtime_error("week " + std::to_string(w + 1) + ", " + read.problems[0]);
        WeekEntry entry(league, prompter);
        enterScores(entry, read.lines);
        std::vector<const PairSheet*> sheets;
        for (int i = 0; i < entry.pairCount(); ++i)
            sheets.push_back(&entry.sheet(i));
        PostWeek(league, sheets, questions);
        // The date is set after posting, so the league carries the date of the last posted week
        // when it is written next.
        league.DateBowled = rows[w].LaneDate();
    }
}

// writeFileAtomic reports failure as a non-empty message; it is raised so that main prints it and
// exits 1. Files written earlier stay in place.
void write(const fs::path& path, const std::string& bytes) {
    std::string error = writeFileAtomic(path, bytes);
    if (!error.empty()) throw std::runtime_error(path.string() + ": " + error);
}

} // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits 2; any failure after that exits 1.
    if (argc != 3) {
        std::cerr << "usage: tolvane-mkpractice SOURCE.json OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        json source = json::parse(in);
        fs::path out = argv[2];
        fs::create_directories(out);

        League league;
        LeagueConstants& c = league.constants;
        InitConstants(c);
        for (auto& [name, value] : source["constants"].items())
            setField(c, name, value);

        const json& teams = source["teams"];
        const json& subs = source["subs"];
        league.NumTeams = static_cast<int>(teams.size());
        // The bowlers per team come from the first team's list, and every team's list is read at
        // that length.
        league.BowlersPerTeam = static_cast<int>(teams[0]["bowlers"].size());
        // Both values default when the source's weekFile object lacks them: all bowlers bowl, and
        // lanes start at 1.
        league.BowlersBowling = source["weekFile"].value("BowlersBowling", league.BowlersPerTeam);
        league.StartLane = source["weekFile"].value("StartLane", 1);
        league.NumSubs = static_cast<int>(subs.size());
        league.DateBowled = c.StartDate();

        std::vector<TeamRec> teamRecords;
        std::vector<BowlrRec> people;
        for (int t = 1; t <= league.NumTeams; ++t) {
            TeamRec team;
            ClearTeamRec(team);
            team.setTeamName(utf8ToCp1252(teams[t - 1]["name"].get<std::string>()));
            teamRecords.push_back(team);
            league.Teams[t][TeamLine::RecNo] = static_cast<float>(t);
            for (int p = 1; p <= league.BowlersPerTeam; ++p) {
                const json& person = teams[t - 1]["bowlers"][p - 1];
                // People are numbered from 1 in order: the bowlers team by team, then the subs.
                // With 4 teams of 3, bowlers take 1–12 and the first sub takes 13.
                int recNo = static_cast<int>(people.size()) + 1;
                people.push_back(personRecord(person));
                people.back().setRecNo(static_cast<std::int16_t>(recNo));
                league.Bowlers(p, t) = startLine(c, person, recNo, t, p);
            }
        }
        for (int s = 1; s <= league.NumSubs; ++s) {
            int recNo = static_cast<int>(people.size()) + 1;
            people.push_back(personRecord(subs[s - 1]));
            people.back().setRecNo(static_cast<std::int16_t>(recNo));
            // Subs get team 0 and position 0 in their lines.
            league.Subs[s] = startLine(c, subs[s - 1], recNo, 0, 0);
        }
        c.setLastTeamRecNo(static_cast<std::int16_t>(league.NumTeams));
        c.setLastBowlerRecNo(static_cast<std::int16_t>(people.size()));
        // One grid row per week plus one, matching the heading row that schedule adds after the
        // weeks.
        c.setScheduleGridRows(static_cast<std::int16_t>(c.WeeksInSeason() + 1));
        c.setScheduleGridCols(static_cast<std::int16_t>(league.NumTeams + 4));

        write(out / "TeamRec.Tvx", RecordFile<TeamRec>::toBytes(teamRecords));
        write(out / "BowlrRec.Tvx", RecordFile<BowlrRec>::toBytes(people));
        write(out / "CONSTANT.Tvx",
              std::string(reinterpret_cast<const char*>(c.bytes().data()), c.bytes().size()));
        const std::vector<LaneRec> rows = schedule(
            league.NumTeams, c.WeeksInSeason(), c.StartDate(), c.DaysBetween(), league.StartLane);
        write(out / "Lanes.Tvx", RecordFile<LaneRec>::toBytes(rows));
        // The start template is written before posting, so it holds the season's opening lines.
        write(out / "00Start.Tvx", writeWeekFile(league, programVersionStr()));
        postWeeks(league, source.value("weeks", json::array()), rows);
        // Written after every source week is posted.
        write(out / "06JUN24.Tvx", writeWeekFile(league, programVersionStr()));
    } catch (const std::exception& e) {
        std::cerr << "tolvane-mkpractice: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
