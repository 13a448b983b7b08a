#pragma once
// "Manually Pair Teams": double-clicking a team puts it under the next lane; after the last lane
// the comment box gets the focus and OK is enabled. "&Redo" starts again.

#include <QDialog>

#include "setup/ManualPairing.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tolvane {

class frmManualSchedule : public QDialog {
    Q_OBJECT
public:
    frmManualSchedule(std::vector<std::string> teamNames, const std::vector<int>& laneHeadings,
                      QWidget* parent = nullptr);
    const ManualPairing& pairing() const { return m_pairing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();

    ManualPairing m_pairing;
    QListWidget* m_list = nullptr;
    QTableWidget* m_grid = nullptr;
    QLineEdit* m_comment = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace tolvane
