/*
 * Implements the roster screen-position rules: twip and pixel conversion at a DPI, two frozen
 * columns in every grid, the bowlers-grid click rule, and the single-screen layout for low
 * screens.
 */
#include "rosters/RosterLayout.h"

#include <cmath>

namespace tolvane {

namespace {

constexpr int BowlerNamesEdge = 2980; // the record number and name columns of the bowlers grid
constexpr int SmallScreenHeight = 8000;
constexpr int SmallScreenInnerTabsTop = 125;
constexpr int SingleScreenTab = 3;
constexpr int SanctionCardsPage = 2;

// A zero or negative DPI falls back to 96, so the conversions never divide by zero.
double usableDpi(double dpi) {
    return dpi > 0 ? dpi : 96.0;
}

} // namespace

int pixelsToTwips(int pixels, double dpi) {
    // Example: 96 pixels at 96 DPI is 1440 twips; at 144 DPI the same 96 pixels are 960 twips.
    return static_cast<int>(std::lround(pixels * TwipsPerInch / usableDpi(dpi)));
}

int twipsToPixels(int twips, double dpi) {
    return static_cast<int>(std::lround(twips * usableDpi(dpi) / TwipsPerInch));
}

int frozenColumns(RosterGrid) {
    return 2;
}

RosterClick clickRule(RosterGrid grid, int twipsFromLeft, bool personRow) {
    // Only a person row clicked left of the name columns' edge redirects; other rows and grids
    // select the cell.
    if (grid == RosterGrid::Bowlers && personRow && twipsFromLeft < BowlerNamesEdge)
        return RosterClick::NamesElsewhere;
    return RosterClick::Cell;
}

SingleScreenLayout singleScreenLayout(int screenHeightTwips) {
    SingleScreenLayout layout;
    layout.small = screenHeightTwips < SmallScreenHeight;
    if (layout.small) {
        layout.innerTabsTop = SmallScreenInnerTabsTop;
        layout.buttonsOnCards = false;
    }
    return layout;
}

bool commandButtonsShown(const SingleScreenLayout& layout, int outerTab, int innerPage) {
    // The buttons are hidden only on a small screen, on the single-screen tab's sanction-card
    // page.
    return layout.buttonsOnCards || outerTab != SingleScreenTab || innerPage != SanctionCardsPage;
}

} // namespace tolvane
