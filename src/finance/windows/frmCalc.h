#pragma once
// The calculator window "Calculator": a pocket calculator beside a handicap calculator. It is
// modeless: it stays open beside the window it was opened from.
//
// Pocket calculator: the readout "Readout", the digits "Number_0".."Number_9", "Decimal", the
// operators "Operator_0".."Operator_4" (+, -, X, /, =), "Percent", "Cancel" ("&C", clear all) and
// "CancelEntry" ("C&E"). The keyboard types into it while no handicap box has the focus.
// Handicap calculator: the boxes "Text1_0" (percent), "Text1_1" (the base subtracted from) and
// "Text1_2" (the average), the labels "Difference" and "FinalHandicap"; "Command1" "<" and
// "Command2" ">" step the average; "Command3" "&Handicap", "Command4" "C&alc.", "Command5"
// "C&lose".

#include <QDialog>
#include <array>

#include "finance/Calculator.h"
#include "session/Prompter.h"
#include "store/LeagueConstants.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane {

class frmCalc : public QDialog {
    Q_OBJECT
public:
    frmCalc(const LeagueConstants& constants, Prompter& prompter, QWidget* parent = nullptr);

    // One key of the pocket calculator, as its button or the keyboard gives it; false for a key
    // it does not know.
    bool press(char key);
    QString readout() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recompute();
    void stepAverage(int by);

    Prompter& m_prompter;
    PocketCalculator m_calc;
    QLabel* m_readout = nullptr;
    QPushButton* m_zero = nullptr;
    std::array<QLineEdit*, 3> m_boxes{};
    QLabel* m_difference = nullptr;
    QLabel* m_handicap = nullptr;
};

} // namespace tolvane
