#pragma once
// The single-screen "Bo&wlers" page of the roster editor: one person at a time (Combo2, the
// people with a name in names-grid order; "&Back" Command5 and "&Next" Command6) in boxes
// Text5_0 .. Text5_27 (the bowler grid's columns 7..34), with the "[ Averages ]" pair
// (Option1_0 Calculate, Option1_1 Keep), the "[ Gender ]" pair (Option2_0 Male, Option2_1
// Female) and the check boxes Junior (Check2), ABC/WIBC (Check3), Pacer (Check4), Pre bowl
// (Check5) and Team Captain (Check6). Every change goes into the session as in the grid; a
// series, total or games box recomputes the average and handicap, an average box the handicap.

#include <QWidget>
#include <array>

#include "rosters/RosterEditModel.h"
#include "session/Prompter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane {

class RosterBowlerPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int Boxes = 28;
    static constexpr int FirstColumn = BowlerCol::Game1; // the boxes run to BowlerCol::Count6

    RosterBowlerPage(RosterEditModel& model, Prompter& prompter, QWidget* parent = nullptr);

    // Fills the drop-down and the boxes from the session (on entering the page).
    void fill();

signals:
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int currentRow() const; // the bowler-grid row of the person shown, -1 for none
    void showPerson();
    void store(int box);
    void setFlag(int col, bool on);
    void step(int by);

    RosterEditModel& m_model;
    Prompter& m_prompter;
    QComboBox* m_people = nullptr;
    QLabel* m_recNo = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    std::array<QLineEdit*, Boxes> m_boxes{};
    QRadioButton* m_calculate = nullptr;
    QRadioButton* m_keep = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QCheckBox* m_junior = nullptr;
    QCheckBox* m_abc = nullptr;
    QCheckBox* m_pacer = nullptr;
    QCheckBox* m_preBowl = nullptr;
    QCheckBox* m_captain = nullptr;
    bool m_filling = false;
};

} // namespace tolvane
