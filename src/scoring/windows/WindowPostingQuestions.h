#pragma once
// The questions of posting as the program asks them: the manual wins and manual points windows,
// and the high-series question through the prompter.

#include "scoring/Posting.h"
#include "shell/Prompter.h"

class QWidget;

namespace tolvane {

class WindowPostingQuestions : public PostingQuestions {
public:
    WindowPostingQuestions(Prompter& prompter, QWidget* parent)
        : m_prompter(prompter), m_parent(parent) {}
    void manualWins(const League& league, int topTeam, int bottomTeam, PairPoints& points) override;
    void manualPoints(const League& league, int topTeam, int bottomTeam, int row,
                      PairPoints& points) override;
    bool trackHighSeriesNow(int games) override;

private:
    Prompter& m_prompter;
    QWidget* m_parent;
};

} // namespace tolvane
