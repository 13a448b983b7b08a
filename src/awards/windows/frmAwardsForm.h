#pragma once
// "WIBC  Awards": the women's association award application for one bowler.

#include "awards/windows/AwardFormWindow.h"

namespace tolvane {

class frmAwardsForm : public AwardFormWindow {
    Q_OBJECT

public:
    frmAwardsForm(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);
};

} // namespace tolvane
