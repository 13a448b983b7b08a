#pragma once
// Screen-position rules of the roster editor, kept free of Qt so they can be tested as tables:
// which columns of a grid stay put while the rest scroll sideways, what a click at a distance
// from a grid's left edge means, and the layout of the single-screen pages on a low screen.
// Distances are in twips (1440 to the inch); the windows convert with the screen's logical DPI.

#include "rosters/RosterEditModel.h"

namespace tolvane {

inline constexpr int TwipsPerInch = 1440;

// Pixels to twips and back at a logical DPI (96 when the DPI is unknown), to the nearest whole.
int pixelsToTwips(int pixels, double dpi);
int twipsToPixels(int twips, double dpi);

// The leading columns of a grid that do not scroll sideways: the record number and the name
// (team name, or the person's display name) of every grid.
int frozenColumns(RosterGrid grid);

// What a click on a grid asks for.
enum class RosterClick {
    Cell,           // the clicked cell becomes the current one
    NamesElsewhere, // a person's number or name on the bowlers grid: names are edited on the
                    // names-and-addresses tab, which the window says
};
// `twipsFromLeft` is measured from the grid's left edge; `personRow` is true on a bowler or sub
// row (not a team or sub heading).
RosterClick clickRule(RosterGrid grid, int twipsFromLeft, bool personRow);

// The single-screen tab on a screen of a given height.
struct SingleScreenLayout {
    bool small = false;         // the screen is lower than 8000 twips
    int innerTabsTop = 0;       // twips between the outer tab's top and the inner tabs
    bool buttonsOnCards = true; // OK, Cancel and "Open up blank rows" stay shown with the
                                // sanction-card page
};
SingleScreenLayout singleScreenLayout(int screenHeightTwips);

// Whether OK, Cancel and "Open up blank rows" are shown for the outer tab (3 = single screen)
// and, there, the inner page (2 = sanction cards).
bool commandButtonsShown(const SingleScreenLayout& layout, int outerTab, int innerPage);

} // namespace tolvane
