/*
 * Carries out the roster-change menu commands and the lineup window's three roster changes, all
 * working on the league, session and prompter carried by a RosterChangeContext. Each command first
 * checks a refusal reason; a non-empty one is shown and the command stops. It then runs its
 * questions and windows in order, returning at the first cancel. Each step that altered the league
 * sets the session's DataChanged flag through changed(). Menu items reach their handlers through
 * the Commands table that rosterChangeCommands returns.
 */
#include "rosters/windows/RosterChanges.h"

#include <QDialog>
#include <optional>

#include "league/windows/frmAverageInfo.h"
#include "league/windows/frmNewStart.h"
#include "rosters/RosterLists.h"
#include "rosters/RosterOps.h"
#include "rosters/windows/frmArrangeTeam.h"
#include "rosters/windows/frmGetSub.h"
#include "rosters/windows/frmGetTeam.h"
#include "rosters/windows/frmNewBowler.h"
#include "rosters/windows/frmNewOrder.h"
#include "rosters/windows/frmNewSub.h"
#include "rosters/windows/frmRemoveBowler.h"
#include "rosters/windows/frmSwapMember.h"
#include "rosters/windows/frmSwapSub.h"

namespace tolvane {

namespace {

// Called after each step that altered the league, not once per command, so a command stopped
// partway still marks the steps already done.
void changed(RosterChangeContext& x) {
    x.session.DataChanged = true;
}

// True only for an explicit Yes; No, Cancel or any other answer counts as no. The destructive
// questions in decrementBowlers pass Answer::No as the default.
bool yes(RosterChangeContext& x, std::string_view title, std::string_view question,
         Answer defaultAnswer = Answer::Yes) {
    return x.prompter.askYesNo(title, question, defaultAnswer) == Answer::Yes;
}

// A refusal checked before anything opens: shown, and the command stops.
bool refusedUpFront(RosterChangeContext& x, const std::string& why) {
    // An empty reason means nothing is refused and nothing is shown.
    if (why.empty()) return false;
    x.prompter.message(why, "", Icon::Exclamation);
    return true;
}

// One new sub: the average choice, then the new-sub window. False when either was cancelled.
bool addOneSub(RosterChangeContext& x) {
    if (refusedUpFront(x, addSubRefusal(x.league))) return false;
    // Nothing returned means the average choice was cancelled.
    std::optional<AverageEntryMode> mode = frmAverageInfo::choose(x.prompter, x.parent);
    if (!mode) return false;
    // When enterNewSub gives nothing back, no sub was added and the week stays unmarked.
    if (!enterNewSub(x.league, *mode, x.prompter, x.parent)) return false;
    changed(x);
    return true;
}

void addNewSubs(RosterChangeContext& x) {
    // All the work is in the condition; short-circuiting asks the question only after a sub was
    // added, and the loop ends at the first cancelled sub or No.
    while (addOneSub(x) && yes(x, "Add New Subs", "Would you like to add another sub?")) {
    }
}

void addNewBowlers(RosterChangeContext& x) {
    // Checked once here so the explanation is not shown for a refused command; addOneSub checks
    // again on every round.
    if (refusedUpFront(x, addSubRefusal(x.league))) return;
    x.prompter.message("We will add this new bowler as a sub and then swap them to\nthe team "
                       "replacing an existing bowler with this new bowler");
    do {
        // A cancelled new sub ends the command: there is nobody to place.
        if (!addOneSub(x)) return;
        frmNewBowler window(x.league, x.prompter, x.parent);
        window.exec();
        // The new sub was already marked by addOneSub; this marks only the replacement on the
        // team.
        if (window.replaced()) changed(x);
    } while (yes(x, "Add another bowler", "Would you like to add another bowler"));
}

void addBowlerToEachTeamCommand(RosterChangeContext& x) {
    if (refusedUpFront(x, growRosterRefusal(x.league))) return;
    if (!yes(x, "Add Another Bowler to Each Team", "Do you really wish add additional bowlers?"))
        return;
    // The free-number check runs on a copy, so the league is left as it was whatever
    // newBowlerRecNo does to its object.
    League peek = x.league;
    const std::optional<int> first = peek.newBowlerRecNo();
    if (!first) {
        x.prompter.message(NoRecordNumberLeft("bowler"), "", Icon::Exclamation);
        return;
    }
    // One past the current count: with 4 bowlers per team the windows read "New Bowler # 5 for
    // Team 1", then Team 2 and so on.
    const int position = x.league.BowlersPerTeam + 1;
    std::vector<PersonEntry> entries;
    for (int t = 1; t <= x.league.NumTeams; ++t) {
        frmNewSub window(x.league.constants, NewPersonMode::Bowler,
                         QString("New Bowler # %1 for Team %2").arg(position).arg(t), true,
                         x.prompter, nullptr, x.parent);
        // A cancel on any team drops the entries collected so far; nothing has been added yet,
        // since AddBowlerToEachTeam runs only after every team has an entry.
        if (window.exec() != QDialog::Accepted) return;
        entries.push_back(window.entry());
    }
    RosterResult r = AddBowlerToEachTeam(x.league, entries);
    x.prompter.message(r.message, r.title, r ? Icon::Information : Icon::Exclamation);
    if (r) changed(x);
}

void removeBowlerWindow(RosterChangeContext& x) {
    do {
        // The refusal is checked before every window, not only the first.
        if (refusedUpFront(x, addSubRefusal(x.league))) return;
        frmRemoveBowler window(x.league, x.prompter, x.parent);
        window.exec();
        // A window closed without a removal ends the loop without asking for another.
        if (!window.removed()) return;
        changed(x);
    } while (yes(x, "Remove bowlers", "Would you like to remove another bowler"));
}

void keepTemporaryWeek(RosterChangeContext& x) {
    // The season-start file keeps no temporary week; the save's result is not used.
    if (!isSeasonStartFile(x.session)) (void)SaveTempWeek(x.league, x.session, x.prompter);
}

void removeTwoTeams(RosterChangeContext& x) {
    if (refusedUpFront(x, removeTeamsRefusal(x.league, false))) return;
    // When no save question is supplied it is skipped; Cancel stops before anything changes.
    if (x.askSaveData && x.askSaveData() == Answer::Cancel) return;
    const std::string question =
        isSeasonStartFile(x.session)
            ? "Arrange the teams and place the two teams to remove as the last two teams"
            : "This routine will save a temorary file called 99xxxxx.Tvl.\nThis will keep this "
              "weeks data as it was before removing the teams.\n\nArrange the teams and place "
              "the two teams to remove as the last two teams\nWhen you enter scores for the "
              "next week, this file will be removed";
    if (x.prompter.askOkCancel("Remove Last Two Teams", question) != Answer::Ok) return;
    auto askToSubs = [&x] {
        return yes(x, "Save Bowlers to Sub List",
                   "Would you like to move the bowlers on the deleted teams to the sub list?");
    };
    // When the sub list cannot take both teams' bowlers, the question comes before the teams are
    // arranged, so that a Yes is refused before anything has changed.
    std::optional<bool> toSubs;
    // A non-empty reason here means the sub list has no room for both teams' bowlers. A Yes then
    // shows that reason and stops; a No goes on with the bowlers not moved.
    if (const std::string noRoom = removeTeamsRefusal(x.league, true); !noRoom.empty()) {
        toSubs = askToSubs();
        if (*toSubs && refusedUpFront(x, noRoom)) return;
    }
    // The teams are arranged in a copy that becomes the league only with the removal, so a
    // removal that fails leaves the team order as it was too.
    League trial = x.league;
    if (!arrangeTeamOrder(trial, x.prompter, x.parent)) return;
    // Asked only when it was not asked above, so it never comes twice.
    if (!toSubs) toSubs = askToSubs();
    RemoveTeamsResult r = RemoveLastTwoTeams(trial, *toSubs);
    if (!r) {
        x.prompter.message(r.message, r.title, Icon::Exclamation);
        return;
    }
    // The arranged and reduced copy replaces the league only after the removal succeeded.
    x.league = std::move(trial);
    changed(x);
    if (r.askBlindTeam) AskBlindTeamNo(x.league, x.prompter);
    x.prompter.message(r.message);
    keepTemporaryWeek(x);
    // Marked again after the blind-team number and the temporary week.
    changed(x);
    // Optional; without it no schedule is rebuilt.
    if (x.rebuildSchedule) x.rebuildSchedule();
}

// Two teams at the end: their pages typed in the Teams and Bowlers window; an abort there leaves
// the league as it was.
void addTwoTeamsCommand(RosterChangeContext& x) {
    if (refusedUpFront(x, addTeamsRefusal(x.league))) return;
    std::optional<AverageEntryMode> mode = frmAverageInfo::choose(x.prompter, x.parent);
    if (!mode) return;
    // A failed begin is shown and the command stops before the Teams and Bowlers window opens.
    AddTwoTeams add(x.league);
    if (RosterResult begun = add.begin(*mode); !begun) {
        x.prompter.message(begun.message, begun.title, Icon::Exclamation);
        return;
    }
    TeamPages pages;
    // These callbacks hold references to add and x, so they are valid only while
    // frmNewStart::enter runs within this function.
    pages.page = [&add](int team) { return add.page(team); };
    pages.storePage = [&add, &x](int team, const TeamPage& page) {
        // A write error is reported here; returning false tells the window the page was not
        // stored.
        const std::string error = add.storePage(team, page);
        if (error.empty()) return true;
        x.prompter.message("The team's entries could not be written (" + error + ").", "",
                           Icon::Stop);
        return false;
    };
    pages.mode = *mode;
    pages.firstTeam = add.firstNewTeam();
    pages.abortQuestion = AddTeamsAbortQuestion;
    pages.askSaveOnOk = false;
    RosterResult r;
    // finish is called only when the entry ended as Finished; otherwise r keeps its default value.
    if (frmNewStart::enter(std::move(pages), x.league, x.prompter, x.parent) ==
        TeamEntryEnd::Finished)
        r = add.finish();
    // Whenever r tests false, abort is called; the reason from finish, when there is one, is shown
    // before abort's own message.
    if (!r) {
        const std::string why = r.message;
        r = add.abort();
        if (!why.empty()) x.prompter.message(why, "", Icon::Exclamation);
        x.prompter.message(r.message);
        return;
    }
    // A successful result may still carry a message, shown as a warning.
    if (!r.message.empty()) x.prompter.message(r.message, r.title, Icon::Exclamation);
    changed(x);
    // A vacant team number above zero asks for the blind team.
    if (x.league.constants.VacantTeamNo() > 0) AskBlindTeamNo(x.league, x.prompter);
    if (x.rebuildSchedule) x.rebuildSchedule();
    keepTemporaryWeek(x);
}

void decrementBowlers(RosterChangeContext& x) {
    if (refusedUpFront(x, shrinkRosterRefusal(x.league))) return;
    x.prompter.message(
        "Arrange the bowler lineup so the bowler to drop is the last bowler in the lineup.");
    // The default is No, so Enter alone takes no action.
    if (!yes(x, "Arrange Bowler Lineup", "Do you really wish decrement your roster by one bowler?",
             Answer::No)) {
        x.prompter.message("No Action Taken");
        return;
    }
    // Lineups are arranged team by team; a cancel on any team stops the command, and teams already
    // arranged stay arranged and marked.
    for (int t = 1; t <= x.league.NumTeams; ++t) {
        if (!arrangeRosterOrder(x.league, t, x.parent)) return;
        changed(x);
    }
    if (yes(x, "Remove bowlers",
            "Would you like to move any of these deleted bowlers to the sub list?")) {
        x.prompter.message(
            "Select any bowler that is last on the list and they will be moved to the sub list");
        // The same removal window as the menu item, so the bowlers now last can be moved to the
        // sub list before the position is dropped.
        removeBowlerWindow(x);
    }
    if (!yes(x, "Remove Last Bowler from Each Team", "Proceed with the removal of bowlers?",
             Answer::No)) {
        x.prompter.message("No Action Taken");
        return;
    }
    RosterResult r = RemoveLastPosition(x.league);
    x.prompter.message(r.message, r.title, r ? Icon::Information : Icon::Exclamation);
    if (!r) return;
    changed(x);
    keepTemporaryWeek(x);
}

// Hide and delete work on the active subs; with none there is nothing to choose.
bool anyActiveSub(RosterChangeContext& x) {
    // With no active subs, there is a beep and a message instead of an empty list.
    if (activeSubCount(x.league) > 0) return true;
    x.prompter.beep();
    x.prompter.message("No subs were found\nSelect Add New Sub", "Hide Sub");
    return false;
}

// Chooses an active sub under `caption` and acts on it, then again while active subs remain and
// the user wants another.
template <class Act>
void eachChosenActiveSub(RosterChangeContext& x, const char* caption, Act act) {
    if (!anyActiveSub(x)) return;
    for (;;) {
        std::optional<int> sub =
            chooseSub(x.league, SubList::Active, caption, x.prompter, x.parent);
        if (!sub) return;
        act(*sub);
        // Once the last active sub is gone, the loop ends without asking.
        if (activeSubCount(x.league) < 1 ||
            !yes(x, "Remove Subs", "Would you like to remove another sub?"))
            return;
    }
}

void removeSubs(RosterChangeContext& x) {
    eachChosenActiveSub(x, "Choose Sub to Delete", [&x](int sub) {
        // The three-way answer goes to DeleteSub, which decides what is done; the week is marked
        // only when it reports a change.
        const Answer answer = x.prompter.askYesNoCancel(
            "Delete sub", deleteSubQuestion(x.league, sub), Answer::No, Icon::Stop);
        if (DeleteSub(x.league, sub, answer)) changed(x);
    });
}

void hideSubs(RosterChangeContext& x) {
    eachChosenActiveSub(x, "Choose Sub to Hide", [&x](int sub) {
        // The result's message is shown whether or not the sub was hidden.
        RosterResult r = HideSub(x.league, sub);
        x.prompter.message(r.message, r.title);
        if (r) changed(x);
    });
}

void recallSubCommand(RosterChangeContext& x) {
    std::optional<int> sub =
        chooseSub(x.league, SubList::Hidden, "Choose Sub to Restore", x.prompter, x.parent);
    // No count is checked first, unlike hide and delete; nothing chosen ends the command.
    if (!sub) return;
    RosterResult r = RecallSub(x.league, *sub);
    x.prompter.message(r.message, r.title);
    if (r) changed(x);
}

void swapTwoBowlers(RosterChangeContext& x) {
    frmSwapMember window(x.league, x.prompter, x.parent);
    // The window reports each change through this callback while it is open.
    window.changed = [&x] { changed(x); };
    window.exec();
}

void swapSub(RosterChangeContext& x) {
    showSwapSub(x.league, x.prompter, x.parent, [&x] { changed(x); });
}

void arrangeTeamsCommand(RosterChangeContext& x) {
    // Only an arrangement that returns true marks the week.
    if (arrangeTeamOrder(x.league, x.prompter, x.parent)) changed(x);
}

void arrangeLineup(RosterChangeContext& x) {
    std::optional<int> team = chooseTeam(x.league, x.parent);
    if (!team) return;
    if (arrangeRosterOrder(x.league, *team, x.parent)) changed(x);
}

// Pairs each handled menu item name with its handler; an item missing from this table is not
// carried out here.
constexpr RosterMenuCommand Commands[] = {
    {"mnuArrange_1", addTwoTeamsCommand}, {"mnuArrange_2", addNewBowlers},
    {"mnuArrange_3", addNewSubs},         {"mnuArrange_4", addBowlerToEachTeamCommand},
    {"mnuArrange_11", removeTwoTeams},    {"mnuArrange_12", removeBowlerWindow},
    {"mnuArrange_13", removeSubs},        {"mnuArrange_14", decrementBowlers},
    {"mnuArrange_21", hideSubs},          {"mnuArrange_22", recallSubCommand},
    {"mnuArrange_31", swapTwoBowlers},    {"mnuArrange_32", swapSub},
    {"mnuEdit_8", arrangeTeamsCommand},   {"mnuEdit_9", arrangeLineup},
};

} // namespace

std::span<const RosterMenuCommand> rosterChangeCommands() {
    return Commands;
}

// No session is reached here, so the return value is the caller's only sign that the roster
// changed.
bool lineupRosterChange(League& league, Prompter& prompter, LineupRosterChange change,
                        QWidget* over) {
    switch (change) {
    case LineupRosterChange::AddNewSub: {
        // The lineup words the full sub list in its own way.
        if (!addSubRefusal(league).empty()) {
            prompter.message("The number of subs has reached 100, please delete some and "
                             "repair bowler records to make more room.");
            return false;
        }
        const std::optional<AverageEntryMode> mode = frmAverageInfo::choose(prompter, over);
        // True only when an average mode was chosen and the new sub was entered.
        return mode && enterNewSub(league, *mode, prompter, over).has_value();
    }
    case LineupRosterChange::SwapTwoBowlers: {
        bool swapped = false;
        frmSwapMember swap(league, prompter, over);
        // Set by the window's callback on any swap; the window itself decides when to close.
        swap.changed = [&] { swapped = true; };
        swap.exec();
        return swapped;
    }
    case LineupRosterChange::SwapSubWithBowler: {
        prompter.message("If you use this option, the change will be permanent\nTo just get "
                         "a sub, select them from the sub list and they\nbe placed back on "
                         "the sub list when through");
        bool swapped = false;
        showSwapSub(league, prompter, over, [&] { swapped = true; });
        // Shown only after a swap took place.
        if (swapped) prompter.message("Swap Sub and bowler Completed");
        return swapped;
    }
    }
    // Reached only for a value outside the three handled cases.
    return false;
}

} // namespace tolvane
