#pragma once
// "Individual Recap Sheets": the teams, bowlers and subs to print a sheet for, the sheet options
// and the season's dates. Controls: List1 (check boxes), Option1_0 "Selective", Option1_1
// "Total", Check1..Check8, Text1 and Text2 (the dates), Label1 (the instructions), Command1
// "&OK" (enabled by a selection), Command2 "&Cancel", Command3 "&Help".

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "reports/IndividualRecaps.h"
#include "store/League.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tolvane {

class frmInRecap : public QDialog {
    Q_OBJECT
public:
    struct Result {
        std::vector<RecapListEntry> chosen; // in list order
        IndividualRecapOptions options;
    };

    frmInRecap(League& league, std::vector<RecapListEntry> entries, QWidget* parent = nullptr);

    Result result() const;
    // The two dates as typed.
    std::string startDate() const;
    std::string endDate() const;

    // Shows the window. OK stores the two dates into the constants and writes them (a failed
    // write is told); nothing when cancelled.
    static std::optional<Result> choose(League& league, Prompter& prompter,
                                        std::vector<RecapListEntry> entries, QWidget* parent);

private:
    void selectAll(bool on);
    void updateOk();

    League& m_league;
    std::vector<RecapListEntry> m_entries;
    QListWidget* m_list = nullptr;
    QRadioButton* m_selective = nullptr;
    QRadioButton* m_total = nullptr;
    std::array<QCheckBox*, 9> m_check{}; // Check1..Check8 at their numbers
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace tolvane
