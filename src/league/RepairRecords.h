#pragma once
// "Repair Bad or Duplicate Bowler Records": gives empty bowler slots fresh blank records, drops
// deleted and nameless subs, and renumbers teams and people that share a record number.

#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

struct RepairResult {
    int emptySlotsFilled = 0;
    int subsRemoved = 0;
    bool numbersCorrected = false; // a duplicate team or person number was renumbered
    // A renumbered team or person got a placeholder name; the roster editor should be opened
    // so that the real name can be typed.
    bool openRosterEditor = false;
    // The routine stopped: the record numbers would run out before the repair is done (found
    // before anything changes, so nothing did), or a record could not be written (what was done
    // before stays). The reason was shown, also when silent.
    bool stopped = false;
};

// `silent` (season start) shows no message but the one that says why the routine stopped.
RepairResult RepairRecords(League& league, Session& session, Prompter& prompter,
                           bool silent = false);

} // namespace tolvane
