#pragma once
// "Wins and Losses" for the two bowlers of one head-to-head row: the manual wins window with the
// bowlers' names, and the two team names above them with "Verses" between.

#include "scoring/windows/frmManualWin.h"

namespace tolvane {

class frmManualPoint : public frmManualWin {
    Q_OBJECT
public:
    frmManualPoint(const QString& topTeam, const QString& bottomTeam, const QString& topBowler,
                   const QString& bottomBowler, const PairPoints& points,
                   QWidget* parent = nullptr);
};

} // namespace tolvane
