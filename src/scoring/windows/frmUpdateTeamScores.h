#pragma once
// "Update Team Scores": a team's games, series, pins, won and lost, Peterson points and games
// bowled in every week file (see ScoreCorrectionWindow).
#include "scoring/windows/ScoreCorrectionWindow.h"

namespace tolvane {

class frmUpdateTeamScores : public ScoreCorrectionWindow {
    Q_OBJECT
public:
    frmUpdateTeamScores(League& league, Session& session, Prompter& prompter,
                        QWidget* parent = nullptr);

protected:
    std::vector<CorrectionChoice> choices() const override { return teamChoices(m_league); }
};

} // namespace tolvane
