#pragma once
// New sub, or a new bowler for one team's new position. Controls: Text1 phone (20), Text2 first
// name (12), Text3 "MI" (1), Text4 "Last Name" (20), Text5 "Jr, Sr, III" (3), Text6 "Nickname"
// (10, shown when the league uses nicknames), Text7 "Average" (3 digits, hidden when both
// averages stay zero), Check1_0..Check1_3 the sex boxes "M  F JM JF" (shown when the league has
// both adult men and women; JM and JF only with juniors), Check2 "Auto Proper Case", Command1
// "&OK", Command2 "&Cancel" (Esc). Up and Down move between boxes; Enter moves to the next box
// and is OK only in the last one. OK asks for what a person needs (a last name; a sub also a
// first name) before anything is stored.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "rosters/RosterOps.h"
#include "session/Prompter.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tolvane {

enum class NewPersonMode { Sub, Bowler };

class frmNewSub : public QDialog {
    Q_OBJECT
public:
    // `caption` is the window's title. OK hands the boxes to `commit`: a refused result is
    // shown and the window stays open; otherwise its message (when any) is shown and the window
    // closes.
    frmNewSub(const LeagueConstants& c, NewPersonMode mode, const QString& caption,
              bool showAverage, Prompter& prompter,
              std::function<RosterResult(const PersonEntry&)> commit, QWidget* parent = nullptr);

    PersonEntry entry() const;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();
    // The boxes shown, in the order Enter walks them.
    std::vector<QLineEdit*> boxes() const;

    NewPersonMode m_mode;
    Prompter& m_prompter;
    std::function<RosterResult(const PersonEntry&)> m_commit;
    bool m_bothSexes = false;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_first = nullptr;
    QLineEdit* m_middle = nullptr;
    QLineEdit* m_last = nullptr;
    QLineEdit* m_suffix = nullptr;
    QLineEdit* m_nick = nullptr;
    QLineEdit* m_avg = nullptr;
    QCheckBox* m_sex[4] = {};
    QCheckBox* m_properCase = nullptr;
};

// The new-sub flow of one sub: the window over the next record number; the result of adding it,
// or nothing when cancelled.
std::optional<RosterResult> enterNewSub(League& league, AverageEntryMode mode, Prompter& prompter,
                                        QWidget* parent);

} // namespace tolvane
