#pragma once
// "Set Calculate Keep Averages": Label1 explains, Text1 "Keep  the averages for how many games
// (0 to 21)" (default 21); Command1 "&OK", Command2 "&Cancel", Command3 "&Help". The window only
// takes the number; the command sets the averages.
#include <QDialog>

class QLineEdit;

namespace tolvane {

class frmResetCalcKeep : public QDialog {
    Q_OBJECT
public:
    explicit frmResetCalcKeep(QWidget* parent = nullptr);
    // The number of games the box holds, 0..21.
    int games() const;

private:
    QLineEdit* m_games = nullptr;
};

} // namespace tolvane
