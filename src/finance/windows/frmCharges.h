#pragma once
// "Weekly Bowlers Payments" (frmCharges): the week's payments one team at a time, the settings
// page "[ Initialize Charges ]", the 50/50 pot and the treasurer's printouts. The window edits a
// working copy of the week (PaymentsBook): "&Exit" writes the changed records, the constants and
// the comment and hands the payments to the league; "&Cancel" (or closing the window and
// answering Yes) leaves everything as it was.
//
// Controls: "SSTab1" with the pages "Pa&yments" and "[ Initialize Charges ]"; the grid
// "MSFlexGrid1" (PaymentsGridModel), the team "LabelTeam", the totals "LabelTotal_0".."_3", the
// sponsor box "Check2", previous "Command3" and next "Command4"; the 50/50 boxes "Text4_0"
// (today) and "Text4_1" (to date). Settings: the amounts "Text2_0".."Text2_6" (weekly fee, weeks,
// male and female sanction fees, the same paid elsewhere, the sponsor fees), the options
// "Check1_0".."Check1_4", the figures "LabelDerived_0".."_2", "Command8" (initialize everyone as
// paid) and the comment "Text3". Buttons: "Command1" "&Exit", "Command2" "&Cancel", "Command6"
// "&Print Financial Report", "Command7" "Print &Weekly Payments Sheets", "Command5" "&Help".

#include <QDialog>
#include <array>
#include <memory>

#include "finance/Payments.h"
#include "session/Session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableView;

namespace tolvane {

class PaymentsGridModel;

class frmCharges : public QDialog {
    Q_OBJECT
public:
    frmCharges(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);
    ~frmCharges() override;

    PaymentsBook& book() { return *m_book; }
    void showTeam(int team);
    int team() const { return m_team; }

    // The window's buttons.
    void exitWindow();
    void previousTeam();
    void nextTeam();
    void printCharges();
    void printSheets();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildPayments(QWidget* page);
    void buildSettings(QWidget* page);
    void showTotals();
    void showSettings();
    void leaveSettings();
    void showPot();

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    std::unique_ptr<PaymentsBook> m_book;
    int m_team = 1;
    bool m_leaving = false;

    QTabWidget* m_tabs = nullptr;
    QTableView* m_grid = nullptr;
    PaymentsGridModel* m_model = nullptr;
    QLabel* m_teamLabel = nullptr;
    std::array<QLabel*, 4> m_totals{};
    QCheckBox* m_sponsor = nullptr;
    QLineEdit* m_potToday = nullptr;
    QLineEdit* m_potToDate = nullptr;
    std::array<QLineEdit*, 7> m_settings{};
    std::array<QCheckBox*, 5> m_options{};
    std::array<QLabel*, 3> m_derived{};
    QPlainTextEdit* m_comment = nullptr;
};

// Edit menu's "&Weekly Bowler Payments" and the step after posting: the window over the open
// week. True when it was left with Exit (the league then holds the payments; the caller saves
// the week).
bool editWeeklyPayments(League& league, Session& session, Prompter& prompter, QWidget* parent);

} // namespace tolvane
