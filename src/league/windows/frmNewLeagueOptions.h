#pragma once
// New League Options: how an empty league folder is filled. Controls: Option1_0 "Start a new
// league ", Option1_1 "Restore Tolvane Backup  Files", Option1_2 "Convert files from Tolvora or
// Tolvira", Command1 "&OK", Command2 "&Cancel". A choice whose window or program does not exist
// in this version is disabled.

#include <QDialog>
#include <functional>
#include <optional>

#include "league/NewLeague.h"

class QPushButton;
class QRadioButton;

namespace tolvane {

class frmNewLeagueOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmNewLeagueOptions(const std::function<bool(NewLeagueOption)>& available,
                                 QWidget* parent = nullptr);

    std::optional<NewLeagueOption> chosen() const { return m_chosen; }
    void accept() override;

    // Shows the window: the choice, or nothing when cancelled.
    static std::optional<NewLeagueOption>
    choose(const std::function<bool(NewLeagueOption)>& available, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* m_options[3] = {};
    QPushButton* m_ok = nullptr;
    std::optional<NewLeagueOption> m_chosen;
};

} // namespace tolvane
