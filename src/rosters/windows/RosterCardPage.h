#pragma once
// The single-screen "Sanction Ca&rds" page of the roster editor: one person at a time (Combo3,
// the people with a name in names-grid order; "&Back" Command7 and "&Next" Command8, or Page Up
// and Page Down) with the fields of a sanction card in boxes Text6_0 .. Text6_15 and the frame
// "[ Sanction Fees were Paid in ]" (Option3_0 .. Option3_3). A box left with a changed text
// stores it into the names grid's row, with the grid's rules (proper case, phone format, the
// display name, the city memory with its state and zip).

#include <QWidget>
#include <array>

#include "rosters/RosterEditModel.h"
#include "session/Prompter.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane {

class RosterCardPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int Boxes = 16;

    RosterCardPage(RosterEditModel& model, Prompter& prompter, QWidget* parent = nullptr);

    void fill();

signals:
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int currentRow() const; // the names-grid row of the person shown, -1 for none
    void showPerson();
    void store(int box);
    void setFees(int code);
    void step(int by);

    RosterEditModel& m_model;
    Prompter& m_prompter;
    QComboBox* m_people = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    std::array<QLineEdit*, Boxes> m_boxes{};
    std::array<QRadioButton*, 4> m_fees{};
    bool m_filling = false;
};

} // namespace tolvane
