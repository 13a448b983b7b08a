#pragma once
// "Print Handicaps": the percentage and the base of the handicap table, and whether its second
// page (averages 250..499) is printed. Controls: Text1 "Handicap ie .80", Text2 "Subtracted from
// ie 200", Check1 "Print 2nd Page", Command1 "&OK", Command2 "&Cancel", Command3 "&Help". Enter
// moves on (on the last box it is OK), the arrow keys move between the boxes, Esc cancels.

#include <QDialog>
#include <optional>

#include "reports/HandicapTables.h"

class QCheckBox;
class QLineEdit;

namespace tolvane {

class frmPrintHndcp : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintHndcp(const LeagueConstants& c, QWidget* parent = nullptr);

    HandicapTableOptions options() const;

    // Shows the window; nothing when cancelled.
    static std::optional<HandicapTableOptions> choose(const LeagueConstants& c, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_pct = nullptr;
    QLineEdit* m_base = nullptr;
    QCheckBox* m_secondPage = nullptr;
};

} // namespace tolvane
