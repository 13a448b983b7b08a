/*
 * Turns a week's team and bowler lines into 111-byte recap records and gathers them over several
 * week files. buildRecaps reads each file in turn and stops at the first one that cannot be
 * opened, is empty or does not parse. Otherwise it appends that week's records: teams, then roster
 * positions, then subs. recapsBytes lays the records end to end.
 */
#include "reports/RecapsDat.h"

#include <algorithm>

#include "print/LeagueHeading.h"
#include "store/Numbers.h"
#include "store/WeekFile.h"

namespace tolvane {

namespace {

// Expands the same X-macro as the accessors, so field offsets and widths come from one list.
const FieldInfo recapFields[] = {TOLVANE_RECAPRECORD_FIELDS(TOLVANE_FIELD_INFO)};

// A record with every field cleared: numbers 0, text fields blank (the reserved bytes 0).
RecapRecord clearedRecord() {
    RecapRecord r;
    r.setRcName("");
    r.setRcDate("");
    r.setRcKind("");
    r.setRcPreBowl("");
    return r;
}

int seriesGames(const LeagueConstants& c) {
    const int n = c.HighSeriesGames();
    return n >= 1 && n <= 6 ? n : recapGamesPerSession(c);
}

// Copies six consecutive line elements, starting at `first`, into RcGame1..6 at bytes 57, 59 ..
// 67.
void setGames(RecapRecord& r, const std::array<float, LineElements>& line, int first) {
    for (int g = 0; g < 6; ++g)
        r.setInt(57 + 2 * g, toInteger(line[static_cast<std::size_t>(first + g)]));
}

// The series of the first HighSeriesGames games, scratch and with the record's handicap.
void setSeriesHighs(RecapRecord& r, const LeagueConstants& c) {
    // Reads the games back from the record, so it must run after setGames and setRcHcp; both sums
    // are clamped to 16 bits. Example: games 180, 200 and 220 with n 3 and RcHcp 20 give RcSerN
    // 600 and RcHcpSerN 660.
    const int n = seriesGames(c);
    int sum = 0;
    for (int g = 1; g <= n; ++g)
        sum += r.game(g);
    r.setRcSerN(static_cast<std::int16_t>(std::clamp(sum, -32768, 32767)));
    r.setRcHcpSerN(static_cast<std::int16_t>(std::clamp(sum + r.RcHcp() * n, -32768, 32767)));
}

// Record and week numbers are clamped into the signed 16-bit field instead of wrapping.
std::int16_t recNoField(int value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

} // namespace

std::span<const FieldInfo> RecapRecord::fields() {
    return recapFields;
}

RecapRecord recapTeamRecord(const WeekState& week, int team, const RecapNames& names,
                            const LeagueConstants& c, bool currentWins) {
    const TeamLine& line = week.Teams[static_cast<std::size_t>(team)];
    RecapRecord r = clearedRecord();
    const int recNo = lineInt(line[TeamLine::RecNo]);
    r.setRcRecNo(recNoField(recNo));
    r.setRcWeek(recNoField(week.WeekNo));
    r.setRcName(names.teamName(recNo));
    r.setRcDate(headingDate(week.DateBowled, c.EuroDates() != 0));
    r.setRcWon(currentWins ? line[TeamLine::WonCur] : line[TeamLine::WonYear]);
    r.setRcLost(currentWins ? line[TeamLine::LostCur] : line[TeamLine::LostYear]);
    setGames(r, line, TeamLine::Game1);
    r.setRcSeries(line[TeamLine::ScrSeries]);
    r.setRcPins(line[TeamLine::PinsScr]);
    r.setRcGames(toInteger(line[TeamLine::GamesBowled]));
    // A team's average is scratch pins over games bowled, passed through Fix, and 0 when no games
    // were bowled, which avoids dividing by zero. Example: 5400 pins over 30 games gives 180.
    r.setRcAvg(line[TeamLine::GamesBowled] != 0
                   ? Fix(line[TeamLine::PinsScr] / line[TeamLine::GamesBowled])
                   : 0.0f);
    r.setRcHcp(toInteger(line[TeamLine::Hcp1]));
    // A team's series highs come from its own games, as a person's do.
    setSeriesHighs(r, c);
    r.setRcKind("T");
    r.setRcPreBowl(" ");
    return r;
}

RecapRecord recapPersonRecord(const WeekState& week, const BowlerLine& line, bool sub,
                              const RecapNames& names, const LeagueConstants& c) {
    RecapRecord r = clearedRecord();
    const int recNo = lineInt(line[BowlerLine::RecNo]);
    // Person record numbers are stored offset by 1000, e.g. person 12 as 1012, while team records
    // keep their own numbers.
    r.setRcRecNo(recNoField(recNo + 1000));
    r.setRcWeek(recNoField(week.WeekNo));
    r.setRcName(recapPersonName(names, line, c.UseNicknames() == 1).text);
    r.setRcDate(headingDate(week.DateBowled, c.EuroDates() != 0));
    r.setRcWon(sub ? 0.0f : line[BowlerLine::GamesWon]);
    r.setRcLost(sub ? 0.0f : line[BowlerLine::GamesLost]);
    r.setRcSex(toInteger(line[BowlerLine::SexCode]));
    setGames(r, line, BowlerLine::Game1);
    r.setRcSeries(line[BowlerLine::ScrSeries]);
    r.setRcPins(line[BowlerLine::TotalPins]);
    r.setRcGames(toInteger(line[BowlerLine::Games]));
    r.setRcAvg(Fix(line[BowlerLine::CurAvg]));
    r.setRcBookAvg(line[BowlerLine::BookAvg]);
    // A bowler who bowled (series not 0) keeps the handicap they bowled with; one who did not gets
    // the current handicap.
    r.setRcHcp(toInteger(line[BowlerLine::ScrSeries] != 0 ? line[BowlerLine::PriorHcp]
                                                          : line[BowlerLine::CurHcp]));
    setSeriesHighs(r, c);
    // Line elements 25..30 are copied as whole numbers into RcCopy1..6 at bytes 97..107.
    for (int i = 0; i < 6; ++i)
        r.setInt(97 + 2 * i, toInteger(line[static_cast<std::size_t>(25 + i)]));
    r.setRcKind("B");
    // A PreBowl of exactly 1 marks the record "*"; any other value leaves a blank.
    r.setRcPreBowl(line[BowlerLine::PreBowl] == 1 ? "*" : " ");
    return r;
}

std::vector<RecapRecord> recapRecordsOfWeek(const WeekState& week, const RecapNames& names,
                                            const LeagueConstants& c, bool currentWins) {
    std::vector<RecapRecord> out;
    const int teams = week.teamCount();
    // A week gives teams + teams * positions + subs records, in that order.
    for (int t = 1; t <= teams; ++t)
        out.push_back(recapTeamRecord(week, t, names, c, currentWins));
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= week.positionCount(); ++p)
            out.push_back(recapPersonRecord(week, week.Bowlers(p, t), false, names, c));
    for (int s = 1; s <= week.subCount(); ++s)
        out.push_back(
            recapPersonRecord(week, week.Subs[static_cast<std::size_t>(s)], true, names, c));
    return out;
}

RecapsBuild buildRecaps(const fs::path& leagueFolder, const std::vector<std::string>& weekFiles,
                        const RecapNames& names, const LeagueConstants& c, bool currentWins) {
    RecapsBuild out;
    for (const std::string& file : weekFiles) {
        // A file that cannot be read ends the run. Records from earlier weeks stay in out.records,
        // and later files are not read.
        auto bytes = readWholeFile(findInFolder(leagueFolder, file));
        if (!bytes) {
            out.message = "The week file " + file + " could not be opened.";
            return out;
        }
        if (bytes->empty()) {
            out.message = file + " is not complete and needs to be re entered or deleted.";
            out.notice = {out.message,
                          "Go to files and Open now load in the week before this week and ",
                          "re enter the scores for " + file + ".",
                          "You can also delete this file by deslecting it from the list of weeks ",
                          "before doing the individual recap sheets.",
                          "To permanetly remove this file, go to files and delete " + file + "."};
            return out;
        }
        WeekState week;
        if (auto read = readWeekFile(*bytes, week); !read.ok()) {
            // A file that is not a week file gets the conversion message; any other read error
            // gets weekReadMessage's text.
            out.message = read.error->notWeekFile ? std::string(RecapNotConvertedMessage)
                                                  : weekReadMessage(file, *read.error);
            return out;
        }
        std::vector<RecapRecord> records = recapRecordsOfWeek(week, names, c, currentWins);
        out.records.insert(out.records.end(), records.begin(), records.end());
    }
    return out;
}

std::string recapsBytes(const std::vector<RecapRecord>& records) {
    std::string out;
    out.reserve(records.size() * RecapRecord::Size);
    for (const RecapRecord& r : records)
        out.append(reinterpret_cast<const char*>(r.bytes().data()), RecapRecord::Size);
    return out;
}

} // namespace tolvane
