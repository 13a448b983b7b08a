#pragma once
// "Edit High Games": the twelve places of one high-score category, their names and scores, with a
// list of replacement names. It edits a copy of the league's table; OK commits the copy, Cancel
// (or Esc) leaves the league's table exactly as it was.
//
// Controls: Label3 the category's name; for each row i = 0..11 Label1_i the rank ("  1" .. "12"),
// Option1_i the entry's name, Text1_i its score; Label2 the instructions; Combo1 the replacement
// names; Command1 "Copy", Command2 "<& Back", Command3 "&Next >", Command4 "&OK", Command5
// "&Cancel". Enter on a row goes to the name list; Enter in the list copies the name; Enter in a
// score box goes to the next row (from row 12 to OK); Page Up and Page Down show the previous and
// next category; Up and Down move between the controls.

#include <QDialog>
#include <array>
#include <memory>

#include "scoring/HighScoreEditor.h"
#include "session/Prompter.h"
#include "store/League.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane {

class frmGetHiScores : public QDialog {
    Q_OBJECT
public:
    frmGetHiScores(League& league, Prompter& prompter, int category, QWidget* parent = nullptr);
    ~frmGetHiScores() override;

    const HighScoreEditor& editor() const { return *m_editor; }
    // After OK: whether the league's table was changed.
    bool committed() const { return m_committed; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void loadNames();
    void chooseRow(int rank);
    void leaveBox(int rank);
    void takeScores();
    void copyName();
    void step(int delta);
    int rankOf(QObject* watched) const;

    League& m_league;
    Prompter& m_prompter;
    std::unique_ptr<HighScoreEditor> m_editor;
    int m_chosenRow = 0; // 1..12, 0 = none
    bool m_rebuilding = false;
    bool m_committed = false;

    QLabel* m_title = nullptr;
    std::array<QRadioButton*, HighTable::Ranks> m_names{};
    std::array<QLineEdit*, HighTable::Ranks> m_scores{};
    QComboBox* m_list = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace tolvane
