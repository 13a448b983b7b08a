#include <gtest/gtest.h>

#include "rosters/RosterLayout.h"

using namespace tolvane;

namespace {

TEST(RosterLayout, PixelsAndTwipsAtTheScreensDpi) {
    struct Case {
        int pixels;
        double dpi;
        int twips;
    };
    for (Case c : {Case{96, 96, 1440}, Case{199, 96, 2985}, Case{198, 96, 2970},
                   Case{120, 120, 1440}, Case{144, 144, 1440}, Case{96, 0, 1440}}) {
        EXPECT_EQ(pixelsToTwips(c.pixels, c.dpi), c.twips) << c.pixels << " px at " << c.dpi;
        EXPECT_EQ(twipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
    }
}

// Only the bowlers grid's number and name of a person row send the secretary to the names tab.
TEST(RosterLayout, ClickRule) {
    struct Case {
        RosterGrid grid;
        int twips;
        bool personRow;
        RosterClick expected;
    };
    const Case cases[] = {
        {RosterGrid::Bowlers, 0, true, RosterClick::NamesElsewhere},
        {RosterGrid::Bowlers, 2979, true, RosterClick::NamesElsewhere},
        {RosterGrid::Bowlers, 2980, true, RosterClick::Cell},
        {RosterGrid::Bowlers, 9000, true, RosterClick::Cell},
        {RosterGrid::Bowlers, 100, false, RosterClick::Cell}, // a team or sub heading
        {RosterGrid::Teams, 100, true, RosterClick::Cell},
        {RosterGrid::Names, 100, true, RosterClick::Cell},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clickRule(c.grid, c.twips, c.personRow), c.expected)
            << "grid " << static_cast<int>(c.grid) << " at " << c.twips;
}

// Below 8000 twips of screen the inner tabs move up and the sanction-card page, alone, hides
// the command buttons.
TEST(RosterLayout, SmallScreen) {
    const SingleScreenLayout low = singleScreenLayout(7999), high = singleScreenLayout(8000);
    EXPECT_TRUE(low.small);
    EXPECT_EQ(low.innerTabsTop, 125);
    EXPECT_FALSE(high.small);
    struct Case {
        const SingleScreenLayout& layout;
        int tab, page;
        bool shown;
    };
    const Case cases[] = {
        {low, 3, 2, false}, {low, 3, 1, true},  {low, 3, 0, true},  {low, 2, 2, true},
        {low, 0, 2, true},  {high, 3, 2, true}, {high, 3, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandButtonsShown(c.layout, c.tab, c.page), c.shown)
            << "small " << c.layout.small << " tab " << c.tab << " page " << c.page;
}

} // namespace
