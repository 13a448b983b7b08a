#pragma once
// "Bowler & Sub Lineup": who bowls for the two teams of a pair. Per side the labels Label1_0 /
// Label1_1, the roster lists List1_0 / List1_1 and the bowling orders List2_0 / List2_1, the
// "&Redo" buttons Command2_0 / Command2_1; between them the sub list List3. Command1 "&OK",
// Command3 "Add &New Sub", Command4 "&Swap Two Bowlers", Command5 "Swap Sub &With Bowlers",
// Command6 "&Help", Check1 "&Always Show this screen before entering scores", and at the foot
// lblKeys, which says what the keys do. The window opens on OK, so that Enter keeps the lineup
// shown. The picks are made by the LineupSession; there is no cancel: Escape keeps what was
// picked.
#include <QDialog>
#include <array>
#include <functional>

#include "scoring/LineupSession.h"
#include "scoring/WeekEntry.h"
#include "session/HelpTopics.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tolvane {

// The roster changes the lineup offers, in the order of its buttons.
enum class LineupRosterChange { AddNewSub, SwapTwoBowlers, SwapSubWithBowler };
// Makes a roster change over the lineup window `over`: true when the roster changed. The roster
// windows sit above the scoring windows, so the program around the score entry hands this in.
using LineupRosterChanges = std::function<bool(LineupRosterChange change, QWidget* over)>;

class frmBowlerLineup : public QDialog {
    Q_OBJECT
public:
    frmBowlerLineup(LineupSession& session, int activeSide, QWidget* parent = nullptr);

    // Which sides' bowling orders were rebuilt (valid once the window closed).
    std::array<bool, 2> changed() const {
        return {m_session.lineupChanged(0), m_session.lineupChanged(1)};
    }
    std::function<void(HelpTopicNo)> showHelp;
    // "Add &New Sub", "&Swap Two Bowlers" and "Swap Sub &With Bowlers": each true when the roster
    // changed. A button without its change is disabled; during a makeup all three are hidden.
    std::array<std::function<bool()>, 3> rosterChanges;
    bool makeup = false;
    // Shows the session's lists and the buttons' states again.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void pickRoster(int side, int row);
    void pickSub(int row);
    void finish();

    LineupSession& m_session;
    std::array<QLabel*, 2> m_labels{};
    std::array<QListWidget*, 2> m_rosters{};
    std::array<QListWidget*, 2> m_orders{};
    std::array<QPushButton*, 2> m_redo{};
    QListWidget* m_subs = nullptr;
    QPushButton* m_ok = nullptr;
    std::array<QPushButton*, 3> m_rosterButtons{};
    QCheckBox* m_first = nullptr;
    bool m_finished = false;
};

// The lineup window over the shown pair of the week's entry (F5 of score entry); which sides
// changed. A `locked` side (a makeup's team that bowled on its night) cannot be changed; a makeup
// offers no roster changes, nor does a lineup without `rosterChanges`.
std::array<bool, 2> openBowlerLineup(WeekEntry& entry, Prompter& prompter, QWidget* parent,
                                     std::function<void(HelpTopicNo)> showHelp = {},
                                     std::array<bool, 2> locked = {}, bool makeup = false,
                                     const LineupRosterChanges& rosterChanges = {});

} // namespace tolvane
