#pragma once
// "Set Starting and Split Lanes": the league's normal starting lane, the highest lane of the first
// set of lanes and the lane the next set starts on, each chosen from a list. Every choice renumbers
// the lane headings of the schedule at once.

#include <QDialog>

#include "setup/ScheduleEditor.h"

class QListWidget;

namespace tolvane {

class frmStartingLanes : public QDialog {
    Q_OBJECT
public:
    frmStartingLanes(ScheduleEditor& editor, int numTeams, QWidget* parent = nullptr);

private:
    void showLanes();

    ScheduleEditor& m_editor;
    int m_numTeams;
    QListWidget* m_start = nullptr;
    QListWidget* m_end = nullptr;
    QListWidget* m_next = nullptr;
    bool m_filling = false;
};

} // namespace tolvane
