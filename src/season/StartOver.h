#pragma once
// "StartThis &League Over...": the season ends and the next one starts. Every week file leaves
// the league folder, teams and people are renumbered densely in roster order, the running figures
// go back to zero (each bowler's average optionally carried over as next season's book average)
// and "00Start.Tvl" is saved for the new season.
//
// It is the most destructive command of the program, so it runs as one transaction: the new
// season is planned on a copy of the league, written whole under temporary names, the old
// season's files are copied into a dated subfolder of the league folder (from which File,
// Restore brings them back), and only then are the new files swapped in (see SeasonSwap.h). Any
// error, and a Cancel in any of its windows, leaves the league exactly as it was.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "season/SeasonSwap.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

inline constexpr const char* StartSeasonTitle = "Start New Season";
// The warning asked before the Start New Season window opens.
std::string startSeasonWarning();
// A beep and the warning (Yes/No, No the default): true on Yes.
bool confirmStartOver(Prompter& prompter);

// The boxes of the Start New Season window.
struct StartSeasonForm {
    bool zeroEnteringAverage = false; // "Zero bowler's entering average"
    bool zeroAverage = false;         // "Zero the bowlers average"
    bool changeTeamOrder = false;     // "Change the team order"
    bool keepSubs = true;             // "Keep some or all of your subs"
    std::string games;                // "Use book average for how many games" (two digits)
    std::string date;                 // "Date your league starts"
};
// What the window opens with: the games from UseEnterAvgGames, the date the week's DateBowled.
StartSeasonForm startSeasonFormFor(const League& league);
// Why the boxes cannot be taken; empty when they can. The games are up to two digits (empty is
// 0); the date is a day of the calendar in the league's date form.
std::string startSeasonFormProblem(const StartSeasonForm& form, bool euroDates);

// A line of the Remove Subs window: an active sub, by its place in the sub list.
struct RemovableSub {
    int sub = 0;
    std::string lastName, firstName; // "Vacant Sub" as the last name of a nameless record
    float average = 0;
};
// The active subs (Hidden 0) in last-name order.
std::vector<RemovableSub> removableSubs(const League& league);
// The Remove Subs window's OK: the checked subs are deleted (Hidden 2), the other active subs stay
// (Hidden 0), and every sub the window did not list, hidden or deleted, is deleted too.
void markRemovedSubs(WeekState& week, const std::vector<int>& checkedSubs);

// The windows the start-over opens over its plan, a copy of the league. Without them no sub is
// removed but the hidden and deleted ones, and the team order stays.
struct StartOverWindows {
    // "Remove Subs" over the active subs: the subs checked for removal, nothing on Cancel.
    std::function<std::optional<std::vector<int>>(const League& plan)> chooseSubsToRemove;
    // The team order window: false on Cancel.
    std::function<bool(League& plan)> arrangeTeams;
};

struct StartOverResult {
    bool started = false;      // the new season stands; the league holds its "00Start.Tvl"
    bool cancelled = false;    // a window was cancelled: nothing changed, nothing said
    std::string archiveFolder; // the old season's folder inside the league folder
};

// The whole start-over for the boxes of `form` (OK of the Start New Season window). On success
// the league and the session hold the new season's "00Start.Tvl", saved; UseEnterAvgGames and
// StartDate are stored only then. A failure is told through the prompter and changes nothing.
// `checkpoint` lets a test end the run after a step.
StartOverResult StartSeasonOver(League& league, Session& session, Prompter& prompter,
                                const StartSeasonForm& form, const StartOverWindows& windows = {},
                                const StartOverCheckpoint& checkpoint = {});

// What the user is told when the new season stands: "Ready to start new season", and where the
// old season was kept.
std::string startOverDoneMessage(const StartOverResult& result);

} // namespace tolvane
