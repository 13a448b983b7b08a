// tolvane-cli show LEAGUE_FOLDER [--week FILE]: the week in short, team by team: each bowler's
// average and handicap, then the subs.

#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliLeague.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

// Prints the league name and the week line, then each team numbered from 1 with its bowlers, and
// the subs last. Team and bowler names are fetched from their records by the record number in each
// line's RecNo element and converted from CP1252 to UTF-8. Names are padded to 28 columns, and
// averages and handicaps are formatted with "##0" and right-justified in 4 columns, so 187 prints
// as " 187".
void printSummary(const League& league, const Session& session, std::ostream& out) {
    // Nicknames are shown only when the setting equals 1 exactly.
    bool nicknames = league.constants.UseNicknames() == 1;
    out << cp1252ToUtf8(league.constants.LeagueName()) << "\n"
        << "Week file " << session.LeagueFile << ", week " << league.WeekNo << ", bowled "
        << league.DateBowled << "\n";
    for (int t = 1; t <= league.NumTeams; ++t) {
        int recNo = static_cast<int>(league.Teams[t][TeamLine::RecNo]);
        out << "\n"
            << rightJustify(std::to_string(t), 2) << ". "
            << cp1252ToUtf8(GetTeamRec(league.folder, recNo).TeamName()) << "\n";
        for (int p = 1; p <= league.BowlersPerTeam; ++p) {
            const BowlerLine& b = league.Bowlers(p, t);
            std::string name =
                displayNames(GetBowlerRec(league.folder, static_cast<int>(b[BowlerLine::RecNo])),
                             nicknames)
                    .BowlerName;
            out << "    " << leftJustify(cp1252ToUtf8(name), 28) << " avg"
                << rightJustify(formatNumber(b[BowlerLine::CurAvg], "##0"), 4) << "  hcp"
                << rightJustify(formatNumber(b[BowlerLine::CurHcp], "##0"), 4) << "\n";
        }
    }
    // The Subs heading appears only when there is at least one sub, and sub lines carry no
    // handicap.
    if (league.NumSubs > 0) out << "\nSubs\n";
    for (int s = 1; s <= league.NumSubs; ++s) {
        const BowlerLine& b = league.Subs[s];
        std::string name =
            displayNames(GetBowlerRec(league.folder, static_cast<int>(b[BowlerLine::RecNo])),
                         nicknames)
                .BowlerName;
        out << "    " << leftJustify(cp1252ToUtf8(name), 28) << " avg"
            << rightJustify(formatNumber(b[BowlerLine::CurAvg], "##0"), 4) << "\n";
    }
}

} // namespace

// Takes exactly one word, the league folder, and no option but --week. It returns 1 when the
// league cannot be opened and 0 once the summary is printed.
int runShow(const CommandLine& line, CliContext& context) {
    if (auto refused = context.refuseWordCount(line, 1, 1)) return *refused;
    if (auto refused = context.refuseUnknownOptions(line, {"--week"})) return *refused;
    League league;
    Session session;
    if (!openLeague(line.word(0), line.option("--week").value_or(""), league, session,
                    context.prompter, context.err))
        return 1;
    printSummary(league, session, context.out);
    return 0;
}

} // namespace tolvane
