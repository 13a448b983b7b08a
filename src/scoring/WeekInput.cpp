/*
 * Weekly score entry steps over the league figures: raise the week number, ready the week, then
 * post the entered pairs and mark the session changed.
 */
#include "scoring/WeekInput.h"

#include "scoring/LineupSession.h"

namespace tolvane {

void raiseWeekForEntry(League& league) {
    league.WeekNo += 1;
}

void readyWeekForEntry(League& league, Session& session) {
    if (league.constants.ZeroCurrentWonLost() == 1)
        for (TeamLine& team : league.Teams) {
            team[TeamLine::WonCur] = 0;
            team[TeamLine::LostCur] = 0;
        }
    ResetWeek(league, false);
    session.DataChanged = true;
}

void postEnteredWeek(League& league, Session& session, const WeekEntry& entry,
                     PostingQuestions& questions) {
    PostWeek(league, entry.sheets(), questions);
    // The file name is cleared only when a temporary week file was actually removed.
    if (removeTemporaryWeekFile(league)) session.LeagueFile.clear();
    session.DataChanged = true;
}

} // namespace tolvane
