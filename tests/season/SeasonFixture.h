#pragma once
// A league at the end of its season for the start-over tests: ten teams of five, four subs (one
// hidden, one deleted), two weeks bowled and saved, and the teams of places 1 and 10 exchanged so
// that the renumbering shows. Record numbers before: teams 1..10, people 1..50 in roster order
// of the records' teams, subs 51..54.

#include <map>
#include <string>

#include "season/SeasonSwap.h"
#include "session/Session.h"
#include "session/WeekCycle.h"
#include "store/League.h"
#include "store/LeagueRecords.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"
#include "support/ScriptedPrompter.h"

namespace tolvane::test {

// The regular files directly in a folder, by name.
inline std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            out[entry.path().filename().string()] = *readWholeFile(entry.path());
    return out;
}

// The league as the program opens it: an interrupted start-over put back first, then the
// newest week file with the constants.
struct OpenedLeague {
    League league;
    Session session;
    bool loaded = false;
    std::optional<std::string> recovered;
};
inline OpenedLeague openNewest(const fs::path& folder) {
    OpenedLeague out;
    out.recovered = recoverStartOver(folder);
    out.league.folder = folder;
    out.league.constants = ReadConstants(folder).constants;
    out.session.LeagueFile = listWeekFiles(folder).back();
    ScriptedPrompter quiet;
    out.loaded = LoadWeek(out.league, out.session, quiet).loaded;
    return out;
}

struct SeasonFixture {
    TempFolder programDir;
    fs::path folder = programDir.path() / "Mine";
    League league;
    Session session;
    ScriptedPrompter prompter;

    explicit SeasonFixture(int teams = 10, int positions = 5, bool subs = true) {
        fs::create_directories(folder);
        LeagueBuilder builder(folder);
        builder.teams(teams, positions);
        if (subs) {
            builder.sub({"Ann", "Zeller", 2, 150}); // active
            builder.sub({"Hal", "Hidden", 1, 140}); // hidden
            builder.sub({"Del", "Gone", 1, 130});   // deleted
            builder.sub({"Bea", "Abbot", 2, 120});  // active
        }
        league = builder.build();
        if (subs) {
            league.Subs[2][BowlerLine::Hidden] = 1;
            league.Subs[3][BowlerLine::Hidden] = 2;
        }
        std::swap(league.Teams[1], league.Teams[static_cast<std::size_t>(teams)]);
        for (int p = 1; p <= positions; ++p)
            std::swap(league.Bowlers(p, 1), league.Bowlers(p, teams));
        league.constants.setUseEnterAvgGames(21);
        league.constants.setStartDate("09-04-2024");

        session.ProgramDir = programDir.path();
        session.LeagueFolder = "Mine";
        session.VersionStr = "7.1.01";
        saveWeek("00Start.Tvl", 0, "09-04-2024");
        saveWeek("01Sep04.Tvl", 1, "09-04-2024");
        // The last week: figures to carry over and to clear.
        BowlerLine& steady = league.Bowlers(1, 1); // 30 games: keeps an average
        steady[BowlerLine::Games] = 30;
        steady[BowlerLine::TotalPins] = 5148;
        steady[BowlerLine::CurAvg] = 171.6f;
        steady[BowlerLine::CurHcp] = 25;
        steady[BowlerLine::GamesWon] = 17;
        steady[BowlerLine::Division] = 3;
        if (positions >= 2) {
            BowlerLine& newcomer = league.Bowlers(2, 1); // 12 games: starts without one
            newcomer[BowlerLine::Games] = 12;
            newcomer[BowlerLine::CurAvg] = 180;
            newcomer[BowlerLine::CurHcp] = 18;
        }
        league.Teams[1][TeamLine::WonYear] = 9;
        league.Teams[1][TeamLine::PinsScr] = 8123;
        league.HighTable.at(5, 1) = {1, 245};
        league.Comments = "Last night of the season\r\n";
        const int paidRecNo = (teams - 1) * positions + 1; // the bowler on place (1, 1)
        BowlrRec paid = GetBowlerRec(folder, paidRecNo);
        paid.setDatePaid("05-01-2025");
        paid.setFeesPaidIn(300);
        paid.setBowlerSanctionNo("AB12345");
        mustWrite(PutBowlerRec(folder, paidRecNo, paid));
        saveWeek("02Sep11.Tvl", 2, "09-11-2024");
    }

    void saveWeek(const std::string& file, int weekNo, const std::string& date) {
        league.WeekNo = weekNo;
        league.DateBowled = date;
        session.LeagueFile = file;
        mustWrite(WriteConstants(folder, league.constants));
        mustWrite(writeFileAtomic(folder / file, writeWeekFile(league, session.VersionStr)));
    }
};

} // namespace tolvane::test
