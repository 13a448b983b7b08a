#include "finance/windows/TreasurerWeekFlow.h"

#include "finance/TreasurerWeek.h"
#include "finance/windows/frmCharges.h"

namespace tolvane {

// Runs the treasurer-only week command: after the unsaved-data question, it starts the week, marks
// the data changed, opens the weekly payments window, then either reloads the last saved week or
// opens the save step.
void treasurerWeek(League& league, Session& session, Prompter& prompter, QWidget* parent,
                   const TreasurerWeekSteps& steps) {
    if (steps.askSaveData && steps.askSaveData() == Answer::Cancel) return;
    (void)startTreasurerWeek(league);
    session.DataChanged = true;
    if (steps.savedStateChanged) steps.savedStateChanged();
    // A false result from the payments window reloads the saved week; a true one opens the save
    // step when it is given.
    if (!editWeeklyPayments(league, session, prompter, parent)) {
        if (steps.reloadLatestWeek) steps.reloadLatestWeek();
    } else if (steps.saveWeek) {
        steps.saveWeek();
    }
    if (steps.savedStateChanged) steps.savedStateChanged();
}

} // namespace tolvane
