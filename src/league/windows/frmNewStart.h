#pragma once
// Teams and Bowlers: a new league's teams typed page by page, one page per team. Controls:
// lblTeamNo ("# " and the team number), TeamName (30 characters), per roster row i (0-14):
// txtFirst_i (15), txtMid_i (1), txtLast_i (20), txtSuffix_i (3), txtNick_i (10, shown when the
// league uses nicknames), txtAvg_i (shown unless both averages stay zero; digits and a point,
// empty is 0), chkM_i / chkF_i / chkJM_i / chkJF_i (one choice; shown when the league has both
// adult men and women); cmdNext "&Next", cmdBack "&Back", cmdSuspend "&Suspend", cmdAbort
// "&Abort" (it reads "&OK" on the last page), chkProperCase "Auto Proper Case".
// Keys: Page Down = Next, Page Up = Back, Up / Down the previous / next box, Enter the next box,
// F11 types "Team" and the team number, F12 a placeholder bowler name ("Team1B1", ...).

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "league/NewLeague.h"
#include "session/Prompter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane {

// Where the pages come from and how the window may end: a new league's start-up, or two teams
// added to a league already under way (its pages start at the first new team, it cannot be
// suspended and its OK asks nothing).
struct TeamPages {
    std::function<TeamPage(int team)> page;
    std::function<bool(int team, const TeamPage& page)> storePage;
    AverageEntryMode mode = AverageEntryMode::CopyToEntering;
    int firstTeam = 1; // "&Back" never goes before it
    // Suspend and its No ("&Suspend" is hidden when `suspend` is empty).
    std::function<bool()> suspend;
    std::function<void()> discard;
    // Abort: its question (title "MsgBox Abort Startup") and what it undoes.
    std::string abortQuestion;
    std::function<void()> abort;
    bool askSaveOnOk = true; // the last page's OK asks "Startup completed..." first
};

// The pages of a new league's start-up.
TeamPages startupPages(NewLeagueStartup& startup);

class frmNewStart : public QDialog {
    Q_OBJECT
public:
    frmNewStart(NewLeagueStartup& startup, League& league, Prompter& prompter,
                QWidget* parent = nullptr);
    frmNewStart(TeamPages pages, League& league, Prompter& prompter, QWidget* parent = nullptr);

    TeamEntryEnd end() const { return m_end; }
    int team() const { return m_team; }

    static TeamEntryEnd enter(NewLeagueStartup& startup, League& league, Prompter& prompter,
                              QWidget* parent);
    static TeamEntryEnd enter(TeamPages pages, League& league, Prompter& prompter, QWidget* parent);

public slots:
    // Esc and the close box: Abort, with its question.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLineEdit *first, *middle, *last, *suffix, *nick, *avg;
        QCheckBox* sex[4];
    };
    void showPage();
    bool storePage();
    // A page without a team name is asked about before Next or OK goes on.
    bool teamNamed();
    void next();
    void back();
    void suspend();
    void abortOrOk();
    void setSex(int row, int index);
    void moveFocus(int steps);
    std::vector<QWidget*> focusOrder() const;
    bool isNameBox(QObject* box) const;

    TeamPages m_pages;
    League& m_league;
    Prompter& m_prompter;
    int m_team = 1;
    int m_placeholderCount = 0;
    bool m_bothSexes = false;
    bool m_closing = false;
    TeamEntryEnd m_end = TeamEntryEnd::Abandoned;

    QLabel* m_teamNo = nullptr;
    QLineEdit* m_teamName = nullptr;
    std::vector<Row> m_rows;
    QPushButton* m_next = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_suspend = nullptr;
    QPushButton* m_abort = nullptr;
    QCheckBox* m_properCase = nullptr;
};

} // namespace tolvane
