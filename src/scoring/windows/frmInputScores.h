#pragma once
// "Input Weekly Scores": the score entry window over the week's pairs. Two score grids
// (MSFlexGrid1_0 top team, MSFlexGrid1_1 bottom team) with their series grids (MSFlexGrid2_0,
// MSFlexGrid2_1), the won marks Check1_0..6 and Check2_0..6, and the buttons Command1 "&OK",
// Command2 "&Cancel", Command3 "&Back", Command4 "&Next", Command5 "Subs && &Lineup F5",
// Command6 "&Show Match Wins", Command7 "&Recalculate", Command8 "Override Wins",
// Command9 "Bottom", Command10 "Top ", Explain (the arithmetic of the row under the cursor), and
// lblRefusal, which says why a key was refused. Every number comes from the pair's PairSheet;
// the window forwards keys and clicks to it and shows the result. Enter presses the button that
// has the focus.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "scoring/WeekEntry.h"
#include "session/HelpTopics.h"

class QCheckBox;
class QFont;
class QLabel;
class QPrinter;
class QPushButton;
class QTableView;
class QAction;

namespace tolvane {

class PairSheetModel;

class frmInputScores : public QDialog {
    Q_OBJECT
public:
    frmInputScores(WeekEntry& entry, Prompter& prompter, QWidget* parent = nullptr);
    ~frmInputScores() override;

    // The lineup window of the shown pair: which sides' lineups changed, or nothing when it
    // was cancelled. Without it "Subs && &Lineup F5" is disabled.
    std::function<std::optional<std::array<bool, 2>>()> lineupWindow;
    // The hot-keys reminder (Help menu).
    std::function<void()> hotKeysWindow;
    // Posting the week after OK on the last pair. Without it OK on the last pair is disabled.
    std::function<void()> postWeek;
    // A help topic by number.
    std::function<void(HelpTopicNo)> showHelp;
    // Entering a posted week again: its lineups are the week's own, so OK never opens the lineup
    // window on the next pair.
    bool reInput = false;

    static constexpr const char* PostingNotAvailableTip =
        "Posting the week is not available in this version.";

    // Shows the current pair of the week's entry (used when the window opens and after Next or
    // Back).
    void activatePair();
    // Prints both grids of the shown pair.
    void printForm(QPrinter& printer);
    // The font the form is printed in.
    static QFont printFont();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void refresh();
    void layoutGrids();
    void afterAction(PairSheet::Action action);
    void goNext();
    void goBack();
    void openLineup();
    void accepted();
    bool askAbort();
    void toggleMatchWins();
    void printMenu();
    void explainRow();

    WeekEntry& m_entry;
    Prompter& m_prompter;
    std::array<QTableView*, 2> m_grids{};
    std::array<QTableView*, 2> m_seriesGrids{};
    std::array<PairSheetModel*, 2> m_models{};
    std::array<PairSheetModel*, 2> m_seriesModels{};
    std::array<std::array<QCheckBox*, 7>, 2> m_checks{};
    std::array<QPushButton*, 11> m_buttons{};
    QAction* m_turbo = nullptr;
    QLabel* m_refusal = nullptr;
    bool m_showLineupNext = false;
    bool m_aborting = false;
    bool m_refreshing = false;
};

} // namespace tolvane
