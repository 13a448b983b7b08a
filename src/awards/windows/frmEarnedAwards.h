#pragma once
// "Earned Awards": which award groups the league checks, the special awards' thresholds and the
// games after which youth bowlers go by their current average; the rules of each group as text;
// and the weekly and yearly awards reports. The print buttons store the settings in the league
// constants and print with nicknames off for that run.

#include <QDialog>
#include <array>

#include "awards/AwardsRun.h"
#include "awards/EarnedAwardsForm.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tolvane {

class frmEarnedAwards : public QDialog {
    Q_OBJECT

public:
    // `newsReport` is the newspaper report the awards report may end with; while it is empty the
    // "Include News Paper Report" box is offered disabled.
    frmEarnedAwards(League& league, Session& session, Prompter& prompter,
                    NewsReportText newsReport = {}, QWidget* parent = nullptr);

    const EarnedAwardsForm& form() const { return m_form; }

    // Stores the settings and shows the weekly (or yearly) awards report.
    void printAwards(bool yearly);

private:
    void boxClicked(int box);
    void refreshButtons();
    bool storeSettings();

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    NewsReportText m_newsReport;
    EarnedAwardsForm m_form;
    std::array<QCheckBox*, EarnedAwardsForm::BoxCount> m_boxes{};
    std::array<QLineEdit*, EarnedAwardsForm::NumberCount> m_numbers{};
    QPushButton* m_weekly = nullptr;
    QPushButton* m_yearly = nullptr;
};

} // namespace tolvane
