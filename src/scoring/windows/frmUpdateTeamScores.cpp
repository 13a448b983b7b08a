/*
 * Builds the team form of ScoreCorrectionWindow, passing true to the base, then names the window
 * and fills its list.
 */
#include "scoring/windows/frmUpdateTeamScores.h"

namespace tolvane {

frmUpdateTeamScores::frmUpdateTeamScores(League& league, Session& session, Prompter& prompter,
                                         QWidget* parent)
    : ScoreCorrectionWindow(league, session, prompter, true, parent) {
    setObjectName("frmUpdateTeamScores");
    fillList();
}

} // namespace tolvane
