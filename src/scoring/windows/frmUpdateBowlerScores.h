#pragma once
// "Update Bowler Scores": a bowler's or sub's games, series, pins, games bowled, average, won and
// lost and book average in every week file (see ScoreCorrectionWindow). Check1 "Zero book
// average from selected row down" (which also allows OK), Check2 "Separate subs from bowlers"
// (the list marks the subs and puts them after the bowlers).
#include "scoring/windows/ScoreCorrectionWindow.h"

class QCheckBox;

namespace tolvane {

class frmUpdateBowlerScores : public ScoreCorrectionWindow {
    Q_OBJECT
public:
    frmUpdateBowlerScores(League& league, Session& session, Prompter& prompter,
                          QWidget* parent = nullptr);

protected:
    std::vector<CorrectionChoice> choices() const override;
    void updateOk() override;
    void committed() override;

private:
    QCheckBox* m_zeroBook = nullptr;
    QCheckBox* m_separate = nullptr;
};

} // namespace tolvane
