/*
 * Builds the manual wins window for one pair of bowlers, then gives it the team heading that the
 * base class keeps hidden until set.
 */
#include "scoring/windows/frmManualPoint.h"

namespace tolvane {

frmManualPoint::frmManualPoint(const QString& topTeam, const QString& bottomTeam,
                               const QString& topBowler, const QString& bottomBowler,
                               const PairPoints& points, QWidget* parent)
    : frmManualWin(topBowler, bottomBowler, points, parent) {
    setObjectName("frmManualPoint");
    setHeading(topTeam + "  Verses  " + bottomTeam);
}

} // namespace tolvane
