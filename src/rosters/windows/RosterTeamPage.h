#pragma once
// The single-screen "T&eams" page of the roster editor: one team at a time in labelled boxes
// (Text4_0 .. Text4_26, the teams grid's columns 3..29), chosen in the drop-down Combo1 or
// stepped with "&Back" (Command3) and "&Next" (Command4). A box left with a changed text stores
// it into the session as the grid does, with the same after-edit rules; an emptied box is 0.
// Enter and Down go to the next box, Up to the previous one.

#include <QWidget>
#include <array>

#include "rosters/RosterEditModel.h"
#include "session/Prompter.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane {

class RosterTeamPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int Boxes = 27;
    static constexpr int FirstColumn = TeamCol::Game1; // the boxes run to TeamCol::Hcp6

    RosterTeamPage(RosterEditModel& model, Prompter& prompter, QWidget* parent = nullptr);

    // Fills the drop-down and the boxes from the session (on entering the page).
    void fill();
    int currentTeamRow() const;

signals:
    // A box stored a value; the grids show it.
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTeam(int row);
    void store(int box);
    void step(int by);

    RosterEditModel& m_model;
    Prompter& m_prompter;
    QComboBox* m_teams = nullptr;
    QLabel* m_teamNo = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    std::array<QLineEdit*, Boxes> m_boxes{};
    bool m_filling = false;
};

} // namespace tolvane
