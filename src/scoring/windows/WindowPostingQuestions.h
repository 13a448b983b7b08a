#pragma once
// The questions of posting as the program asks them: the manual wins and manual points windows,
// and the high-series question through the prompter.

#include "scoring/Posting.h"
#include "session/Prompter.h"

class QWidget;

namespace tolvane {

// The high-series question stays the prompter's; the wins and points have windows of their own.
class WindowPostingQuestions : public PromptedPostingQuestions {
public:
    WindowPostingQuestions(Prompter& prompter, QWidget* parent)
        : PromptedPostingQuestions(prompter), m_parent(parent) {}
    void manualWins(const League& league, int topTeam, int bottomTeam, PairPoints& points) override;
    void manualPoints(const League& league, int topTeam, int bottomTeam, int row,
                      PairPoints& points) override;

private:
    QWidget* m_parent;
};

} // namespace tolvane
