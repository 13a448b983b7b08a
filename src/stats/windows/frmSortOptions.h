#pragma once
// "Sort Options": who a bowler sort takes and what it prints. Check1_0..Check1_17 (the sex
// classes, the printed columns, "Include subs in sorts", "Toggle state of all checkboxes"),
// Text1 (games), Text2 (threshold, labelled by Label2 after the sort's key), Text3 (handicap
// games), Option2_0/1 (high to low, low to high), Command1 "OK", Command2 "Cancel", Command3
// "Help". Esc cancels; Up and Down move back and forth, Enter moves on.

#include <QDialog>
#include <array>
#include <optional>

#include "stats/SortOptions.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tolvane {

class frmSortOptions : public QDialog {
    Q_OBJECT
public:
    frmSortOptions(const SortOptions& start, const QString& thresholdLabel,
                   QWidget* parent = nullptr);

    // The values as the window shows them.
    SortOptions options() const;

    // Shows the window; the values on OK, nothing when cancelled.
    static std::optional<SortOptions> choose(const SortOptions& start,
                                             const QString& thresholdLabel, QWidget* parent);

private:
    void showOptions(const SortOptions& o);

    std::array<QCheckBox*, 18> m_check{};
    QLineEdit* m_games;
    QLineEdit* m_threshold;
    QLineEdit* m_handicapGames;
    QLabel* m_thresholdLabel;
    QRadioButton* m_highToLow;
    QRadioButton* m_lowToHigh;
};

} // namespace tolvane
