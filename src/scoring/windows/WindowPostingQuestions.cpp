/*
 * Answers posting's manual wins and manual points questions with modal windows, labelled with the
 * two teams' names and, for points, the two bowlers of the given row.
 */
#include "scoring/windows/WindowPostingQuestions.h"

#include "scoring/windows/frmManualPoint.h"
#include "scoring/windows/frmManualWin.h"
#include "session/windows/Codec.h"

namespace tolvane {

void WindowPostingQuestions::manualWins(const League& league, int topTeam, int bottomTeam,
                                        PairPoints& points) {
    frmManualWin window(toQString(postingTeamName(league, topTeam)),
                        toQString(postingTeamName(league, bottomTeam)), points, m_parent);
    window.exec();
    // After exec returns, the caller's points are replaced by the window's, however the window was
    // closed.
    points = window.points();
}

void WindowPostingQuestions::manualPoints(const League& league, int topTeam, int bottomTeam,
                                          int row, PairPoints& points) {
    frmManualPoint window(toQString(postingTeamName(league, topTeam)),
                          toQString(postingTeamName(league, bottomTeam)),
                          toQString(postingBowlerName(league, topTeam, row)),
                          toQString(postingBowlerName(league, bottomTeam, row)), points, m_parent);
    window.exec();
    points = window.points();
}

} // namespace tolvane
