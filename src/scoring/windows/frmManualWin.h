#pragma once
// "Wins and Losses": the wins and losses of the two teams of a pair, asked by posting in a league
// that sets them by hand. Four boxes (Text1_0 wins and Text1_1 losses of the top team, Text1_2
// and Text1_3 of the bottom team) preset with what posting computed; Enter moves to the next box,
// Esc acts as OK, and the check box sets every box to 0 for a pair that will bowl a makeup.

#include <QDialog>

#include "scoring/Posting.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tolvane {

class frmManualWin : public QDialog {
    Q_OBJECT
public:
    frmManualWin(const QString& topName, const QString& bottomName, const PairPoints& points,
                 QWidget* parent = nullptr);

    // The four numbers as the boxes hold them (a blank box is 0).
    PairPoints points() const;

protected:
    // The heading line above the two names ("A Verses B" for two bowlers); hidden when empty.
    void setHeading(const QString& heading);
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_heading = nullptr;
    QLineEdit* m_boxes[4] = {};
    QCheckBox* m_zero = nullptr;
};

} // namespace tolvane
