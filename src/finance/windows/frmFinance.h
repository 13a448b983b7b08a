#pragma once
// "League Financial Sheet" (frmFinance): the season budget of "Finance.Tvk". "&OK" writes the
// file (and the league's sponsor fees, which box 12 shows); "&Cancel" closes without writing.
//
// Controls: the numeric boxes "Text1_0".."Text1_69" by their numbers in the file, the names
// "Text2_0".."Text2_45", the options "Option1_0" ("Bowler fee by week") and "Option1_1" ("By
// Lump Sum"), the figures "LabelTotal_<name>"; "Command1" "&OK", "Command2" "&Cancel",
// "Command3" "&Help"; the menu "mnuPrint" with "mnuPrint_0" "Financial Sheet", "mnuPrint_1"
// "Print Weekly Sheet" and "mnuPrint_2" "E&xit".

#include <QDialog>
#include <QHash>
#include <array>

#include "finance/FinanceSheet.h"
#include "session/Prompter.h"
#include "session/Session.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tolvane {

class frmFinance : public QDialog {
    Q_OBJECT
public:
    frmFinance(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);

    const FinanceSheet& sheet() const { return m_sheet; }
    void ok();
    void printSheet();
    void printMoneySheet();

private:
    QLineEdit* valueBox(int box, bool readOnly = false);
    QLineEdit* textBox(int index);
    QLabel* figure(const QString& name);
    void recompute();

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    FinanceSheet m_sheet;
    std::array<QLineEdit*, FinanceValueBoxes> m_values{};
    std::array<QLineEdit*, FinanceTextBoxes> m_texts{};
    QRadioButton* m_byWeek = nullptr;
    QRadioButton* m_lumpSum = nullptr;
    QHash<QString, QLabel*> m_figures;
};

// Utilities, "&League Financial Sheet".
void editFinanceSheet(League& league, Session& session, Prompter& prompter, QWidget* parent);

} // namespace tolvane
