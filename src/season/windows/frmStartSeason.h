#pragma once
// "Start New Season": a red box with the warning in yellow (Label1), Check1 "Zero bowler's
// entering average", Check2 "Zero the bowlers average", Check3 "Change the team order", Check4
// "Keep some or all of your subs" (on), Text1 the games a book average is used for (two digits,
// preset from UseEnterAvgGames), MaskEdBox1 "Date your league starts" (preset to the week's date),
// Command1 "&OK", Command2 "&Cancel" (Esc), Command3 "&Help". Enter and Down move to the next
// box; Enter in the date box is OK. A box that selects its text when it gets the focus.
//
// OK runs the start-over (StartSeasonOver), opening "Remove Subs" and the team order window over
// its plan as the boxes ask; a Cancel in either ends the window with nothing changed.

#include <QDialog>

#include "season/StartOver.h"

class QCheckBox;
class QLineEdit;

namespace tolvane {

class frmStartSeason : public QDialog {
    Q_OBJECT
public:
    frmStartSeason(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);
    const StartOverResult& result() const { return m_result; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();
    StartSeasonForm form() const;

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    StartOverResult m_result;
    QCheckBox* m_zeroEntering = nullptr;
    QCheckBox* m_zeroAverage = nullptr;
    QCheckBox* m_teamOrder = nullptr;
    QCheckBox* m_keepSubs = nullptr;
    QLineEdit* m_games = nullptr;
    QLineEdit* m_date = nullptr;
};

// File item 8 past the save question: the warning, then the window. The result when the new
// season was started; nothing when it was not (cancelled, or failed and said so).
std::optional<StartOverResult> startSeasonOverWindow(League& league, Session& session,
                                                     Prompter& prompter, QWidget* parent);

} // namespace tolvane
