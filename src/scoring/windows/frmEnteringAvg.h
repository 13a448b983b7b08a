#pragma once
// "Recompute Entering Averages ": List1 shows every bowler and active sub with the entering
// average the league holds for them; Text1 the games after which an entering average is computed
// (stored in the constants when left). Command1 zeroes every entering average (after asking),
// Command2 recomputes the missing ones and closes; Command3 "&Cancel", Command4 "&Help". Opening
// the window writes nothing.
#include <QDialog>
#include <functional>
#include <map>

#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tolvane {

class frmEnteringAvg : public QDialog {
    Q_OBJECT
public:
    frmEnteringAvg(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);

    // Loads the newest week again after the week files were written.
    std::function<void()> reloadLatestWeek;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void storeAfterGames();
    void zero();
    void recompute();

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    std::map<int, float> m_entering;
    QListWidget* m_list = nullptr;
    QLineEdit* m_after = nullptr;
    QPushButton* m_zero = nullptr;
    QPushButton* m_recompute = nullptr;
};

} // namespace tolvane
