#pragma once
// "Select Makeup Team": the two teams of a makeup pair, ticked in a check-box list (List1).
// Option1 "Show Only Makup Teams" (the teams short of wins and losses) or Option2 "Show All
// Teams"; Check1 "Exclude makeups in  highs"; Command1 "&OK" (enabled with exactly two teams
// ticked), Command2 "&Cancel", Command3 "&Help".
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "scoring/Makeup.h"
#include "session/HelpTopics.h"
#include "session/Prompter.h"

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace tolvane {

struct MakeupTeams {
    int top = 0, bottom = 0; // the first and the second team ticked
    bool excludeHighs = false;
};

class frmGetMakeupTeam : public QDialog {
    Q_OBJECT
public:
    frmGetMakeupTeam(const MakeupSession& session, Prompter& prompter, QWidget* parent = nullptr);
    // The pair, when OK chose two teams.
    std::optional<MakeupTeams> chosen() const { return m_chosen; }
    std::function<void(HelpTopicNo)> showHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill(bool onlyMakeupTeams);
    void ticked(QListWidgetItem* item);
    void ok();

    const MakeupSession& m_session;
    Prompter& m_prompter;
    QListWidget* m_list = nullptr;
    QRadioButton* m_only = nullptr;
    QRadioButton* m_all = nullptr;
    QCheckBox* m_exclude = nullptr;
    QPushButton* m_ok = nullptr;
    std::vector<int> m_order; // the teams ticked, in order
    std::optional<MakeupTeams> m_chosen;
    bool m_filling = false;
    bool m_shown = false;
};

} // namespace tolvane
