#pragma once
// "ABC Awards": the men's association award application for one bowler.

#include "awards/windows/AwardFormWindow.h"

namespace tolvane {

class frmABCForm : public AwardFormWindow {
    Q_OBJECT

public:
    frmABCForm(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);
};

} // namespace tolvane
