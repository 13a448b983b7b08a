#pragma once
// What "&Input Weekly Scores" does to the league's figures, apart from its windows: the next
// week raised, readied for its games, and posted from the pairs as they were entered.

#include "scoring/Posting.h"
#include "scoring/WeekEntry.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

// The entry begins with the next week's number; the week's pairing is confirmed next.
void raiseWeekForEntry(League& league);

// The raised week readied for its games: the current won and lost cleared where the league
// counts them week by week, and the start-of-week reset (games, lineup). The week in memory now
// differs from its file.
void readyWeekForEntry(League& league, Session& session);

// Posts every pair of the entry, in order. The temporary week file kept while teams were removed
// goes with it (and with it the current file name, so that the week is saved under its own), and
// the week is marked changed.
void postEnteredWeek(League& league, Session& session, const WeekEntry& entry,
                     PostingQuestions& questions);

} // namespace tolvane
