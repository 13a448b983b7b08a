#pragma once
// The Edit menu's roster changes: the items of "&Add Remove Teams/Bowlers/Subs", "Arrange &Team
// Order" and "Arrange &Bowler's Lineup". Each runs its questions and windows to the end; every
// completed change marks the week changed, and a cancel at any step leaves the league as it was.

#include <QWidget>
#include <functional>
#include <span>

#include "scoring/windows/frmBowlerLineup.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

struct RosterChangeContext {
    League& league;
    Session& session;
    Prompter& prompter;
    QWidget* parent = nullptr;
    // The unsaved-data question before the teams change (Cancel stops the command).
    std::function<Answer()> askSaveData;
    // The configuration window on its Schedule tab with a new schedule to build.
    std::function<void()> rebuildSchedule;
};

struct RosterMenuCommand {
    const char* item; // the menu item's name
    void (*run)(RosterChangeContext&);
};
// Every roster-change item this version carries out.
std::span<const RosterMenuCommand> rosterChangeCommands();

// The roster changes of the lineup window ("Add &New Sub", "&Swap Two Bowlers", "Swap Sub &With
// Bowlers"), over the lineup window `over`: true when the roster changed.
bool lineupRosterChange(League& league, Prompter& prompter, LineupRosterChange change,
                        QWidget* over);

} // namespace tolvane
