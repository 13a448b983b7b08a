/*
 * Builds a plain-text listing of one week file without loading it into the open league. The week
 * is read on its own, and a failure gives back only the read's message with empty text. Teams come
 * first with their won and lost counts, then each team's bowlers with current average and
 * handicap. The subs follow under their own heading. Team and bowler names are looked up by the
 * record numbers stored in the week.
 */
#include "files/WeekPreview.h"

#include "league/WeekCycle.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

WeekPreview previewWeek(const fs::path& folder, const std::string& fileName,
                        const LeagueConstants& constants) {
    WeekPreview out;
    WeekFileRead read = readWeekState(folder, fileName);
    if (!read.week) {
        out.message = read.message;
        return out;
    }
    const WeekState& w = *read.week;
    // Only a setting of exactly 1 shows nicknames; any other value shows the bowlers' names.
    bool nicknames = constants.UseNicknames() == 1;
    auto person = [&](float recNo) {
        // Record numbers are stored as floats in the week and truncated to an int record index
        // here.
        return displayNames(GetBowlerRec(folder, static_cast<int>(recNo)), nicknames).BowlerName;
    };
    std::string& t = out.text;
    t += TrimName(constants.LeagueName()) + "\n";
    t += "Week file " + fileName + ", week " + std::to_string(w.WeekNo) + ", bowled " +
         w.DateBowled + "\n";
    // Teams and bowlers are counted from 1, so the loops run up to and including NumTeams and
    // BowlersPerTeam.
    for (int team = 1; team <= w.NumTeams; ++team) {
        int recNo = static_cast<int>(w.Teams[team][TeamLine::RecNo]);
        t += "\n" + rightJustify(std::to_string(team), 2) + ". " +
             TrimName(GetTeamRec(folder, recNo).TeamName()) + "    won" +
             rightJustify(numberDigits(w.Teams[team][TeamLine::WonYear]), 6) + "  lost" +
             rightJustify(numberDigits(w.Teams[team][TeamLine::LostYear]), 6) + "\n";
        for (int p = 1; p <= w.BowlersPerTeam; ++p) {
            const BowlerLine& b = w.Bowlers(p, team);
            // Each name is padded to 28 characters and each number to a width of 4, so the
            // averages and handicaps line up in columns.
            t += "    " + leftJustify(person(b[BowlerLine::RecNo]), 28) + " avg" +
                 rightJustify(formatNumber(b[BowlerLine::CurAvg], "##0"), 4) + "  hcp" +
                 rightJustify(formatNumber(b[BowlerLine::CurHcp], "##0"), 4) + "\n";
        }
    }
    // The heading is written only when the week has subs, so a week without them ends after the
    // last team.
    if (w.NumSubs > 0) t += "\nSubs\n";
    for (int s = 1; s <= w.NumSubs; ++s) {
        const BowlerLine& b = w.Subs[s];
        t += "    " + leftJustify(person(b[BowlerLine::RecNo]), 28) + " avg" +
             rightJustify(formatNumber(b[BowlerLine::CurAvg], "##0"), 4) + "  hcp" +
             rightJustify(formatNumber(b[BowlerLine::CurHcp], "##0"), 4) + "\n";
    }
    return out;
}

} // namespace tolvane
