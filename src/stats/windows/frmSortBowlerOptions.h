#pragma once
// "Sort Options" of the bowler grid's printout: everything on the grid is printed, in its order
// and with its gender choice, but the people who bowled fewer games than Text1 says. Command1
// "&OK", Command2 "&Cancel".

#include <QDialog>
#include <optional>

class QLineEdit;

namespace tolvane {

class frmSortBowlerOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmSortBowlerOptions(QWidget* parent = nullptr);
    int games() const;

    // The games limit on OK; nothing when cancelled.
    static std::optional<int> choose(QWidget* parent);

private:
    QLineEdit* m_games;
};

} // namespace tolvane
