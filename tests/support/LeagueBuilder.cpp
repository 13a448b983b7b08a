/*
 * Builds test leagues on disk. TempFolder makes a uniquely numbered folder under the system
 * temporary folder and removes it with all its contents when destroyed. LeagueBuilder fills a
 * League's working state and, alongside it, vectors of team and person records whose record
 * numbers run from 1 in the order they are added. Call teams first, because person reads the
 * record number that teams stored in a slot's line. build then stamps the last record numbers into
 * the constants and writes the constants, team and person files, throwing through mustWrite on any
 * failed write.
 */
#include "support/LeagueBuilder.h"

#include <random>

#include "store/RecordFile.h"
#include "support/MustWrite.h"

namespace tolvane::test {

TempFolder::TempFolder() {
    // One generator for the whole process, seeded once, so every folder made in a run draws the
    // next number instead of reseeding.
    static std::mt19937_64 random{std::random_device{}()};
    m_path = fs::temp_directory_path() / ("tolvane-test-" + std::to_string(random()));
    fs::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

LeagueBuilder::LeagueBuilder(fs::path folder) : m_folder(std::move(folder)) {
    m_league.folder = m_folder;
    InitConstants(m_league.constants);
    m_league.constants.setLeagueName("Test League");
}

// Sets the record number, names and sex code; every other field stays as ClearBowlerRec leaves it.
static BowlrRec record(const PersonSpec& p, int recNo) {
    BowlrRec r;
    ClearBowlerRec(r);
    r.setRecNo(static_cast<std::int16_t>(recNo));
    r.setFirstName(p.first);
    r.setLastName(p.last);
    r.setSexCode(static_cast<std::int16_t>(p.sex));
    return r;
}

static BowlerLine line(const PersonSpec& p, int recNo) {
    BowlerLine l = emptyBowlerLine();
    l[BowlerLine::RecNo] = static_cast<float>(recNo);
    l[BowlerLine::SexCode] = static_cast<float>(p.sex);
    // The one average serves as book, current and prior average.
    l[BowlerLine::BookAvg] = l[BowlerLine::CurAvg] = l[BowlerLine::PriorAvg] = p.average;
    return l;
}

LeagueBuilder& LeagueBuilder::teams(int count, int positions) {
    m_league.NumTeams = count;
    // Every position bowls: bowlers bowling equals bowlers per team.
    m_league.BowlersPerTeam = m_league.BowlersBowling = positions;
    for (int t = 1; t <= count; ++t) {
        TeamRec team;
        ClearTeamRec(team);
        team.setTeamName("Team " + std::to_string(t));
        m_teams.push_back(team);
        // Teams is indexed from 1, so slot t carries record number t.
        m_league.Teams[t][TeamLine::RecNo] = static_cast<float>(t);
        for (int p = 1; p <= positions; ++p) {
            // Odd positions get sex code 1 and even ones 2, all with average 150. Record numbers
            // continue across teams: with 2 teams of 3, team 1 gets 1,2,3 and team 2 gets 4,5,6.
            PersonSpec who{"Bowler", std::to_string(t) + "-" + std::to_string(p), p % 2 ? 1 : 2,
                           150};
            int recNo = static_cast<int>(m_people.size()) + 1;
            m_people.push_back(record(who, recNo));
            m_league.Bowlers(p, t) = line(who, recNo);
        }
    }
    return *this;
}

LeagueBuilder& LeagueBuilder::person(int team, int position, const PersonSpec& who) {
    // Precondition: teams has filled this slot. Its stored record number picks the entry to
    // replace, with record n at index n-1.
    int recNo = static_cast<int>(m_league.Bowlers(position, team)[BowlerLine::RecNo]);
    m_people[recNo - 1] = record(who, recNo);
    m_league.Bowlers(position, team) = line(who, recNo);
    return *this;
}

LeagueBuilder& LeagueBuilder::sub(const PersonSpec& who) {
    int recNo = static_cast<int>(m_people.size()) + 1;
    m_people.push_back(record(who, recNo));
    // Subs are indexed from 1: NumSubs is raised first, and the new count is the index.
    m_league.Subs[++m_league.NumSubs] = line(who, recNo);
    return *this;
}

League LeagueBuilder::build() {
    // The last record numbers equal the vector sizes, because numbers are handed out 1..n in
    // order.
    m_league.constants.setLastTeamRecNo(static_cast<std::int16_t>(m_teams.size()));
    m_league.constants.setLastBowlerRecNo(static_cast<std::int16_t>(m_people.size()));
    m_league.resetTeamOrder();
    test::mustWrite(WriteConstants(m_folder, m_league.constants));
    test::mustWrite(
        writeFileAtomic(m_folder / TeamFileName, RecordFile<TeamRec>::toBytes(m_teams)));
    test::mustWrite(
        writeFileAtomic(m_folder / BowlerFileName, RecordFile<BowlrRec>::toBytes(m_people)));
    return m_league;
}

} // namespace tolvane::test
