#pragma once
// "&Weekly Bowler Payments" of the Input menu in a treasurer-only league: no scores are entered.
// The week is reset and raised and takes its order and date from the lane schedule; the weekly
// payments window follows. Exit leads to the Save Data window; Cancel reloads the last saved week,
// which also undoes the raised week.

#include <QWidget>
#include <functional>

#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

struct TreasurerWeekSteps {
    // The unsaved-data question: Cancel stops the command.
    std::function<Answer()> askSaveData;
    // Reloads the last saved week file.
    std::function<void()> reloadLatestWeek;
    // The Save Data window for the week.
    std::function<void()> saveWeek;
    // The saved state changed (the main window's "File Saved" box).
    std::function<void()> savedStateChanged;
};

void treasurerWeek(League& league, Session& session, Prompter& prompter, QWidget* parent,
                   const TreasurerWeekSteps& steps);

} // namespace tolvane
