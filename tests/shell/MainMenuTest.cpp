/*
 * Checks the main menu's layout and the enabled and visible state that MenuState keeps as a league
 * is loaded and closed. The layout comes from findMenu and mainMenus, and item control names come
 * from menuItemName given an item array and an index. Each state test starts from a fresh
 * MenuState, calls EnableMenus and DisableMenus with three flags, and reads enabled, visible,
 * leagueLoaded and inputCaption. In the treasurer test the first flag true goes with the
 * treasurer-only league.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/MainMenu.h"

using namespace tolvane;

namespace {

// Turns item indexes into control names in the given order, so the tests below can list items by
// number.
std::vector<std::string> names(const char* array, std::initializer_list<int> indexes) {
    std::vector<std::string> out;
    for (int i : indexes)
        out.push_back(menuItemName(array, i));
    return out;
}

} // namespace

TEST(MainMenu, LayoutNamesEveryItemAndSeparatorByArrayAndIndex) {
    const MenuDef* file = findMenu("mnuFilesMain");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->caption, "&File");
    // Counts separators too. items[6] and items[10] are positions in the vector, while separators
    // are collected by their index field.
    EXPECT_EQ(file->items.size(), 16u);
    std::vector<int> separators;
    for (const MenuItemDef& item : file->items)
        if (item.separator()) separators.push_back(item.index);
    EXPECT_EQ(separators, (std::vector<int>{5, 10, 14}));
    EXPECT_EQ(file->items[6].caption, "Create a & New League...");
    EXPECT_EQ(file->items[10].caption, "&Backup  .Tv? Files...");

    // Menus in the bar's order, and every submenu an item opens exists.
    std::vector<std::string> bar;
    // Lists the top-level menus in bar order by their control names.
    for (const MenuDef& m : mainMenus())
        bar.push_back(m.control);
    EXPECT_EQ(
        bar, (std::vector<std::string>{"mnuFilesMain", "mainInput", "mnuEditMain", "mnuPrintMain",
                                       "mnuSortsMain", "mnuGif", "mainInternet", "mnuUtilitiesMain",
                                       "mnuConfigMain", "MainAccessories", "mnuHelpMain"}));
    std::set<std::string> opened;
    // Every submenu an item names must be found, and the set of them must be exactly these five,
    // so no submenu is unreachable or missing.
    for (const MenuDef& m : mainMenus())
        for (const MenuItemDef& item : m.items)
            if (!item.submenu.empty()) {
                EXPECT_NE(findMenu(item.submenu), nullptr) << item.submenu;
                opened.insert(item.submenu);
            }
    EXPECT_EQ(opened, (std::set<std::string>{"mnuArrangeMain", "mnuUpdate", "Awards", "mnuNews",
                                             "mnuFinance"}));
    EXPECT_EQ(findMenu("mnuArrangeMain")->items.back().caption, "Swap Sub &With Bowler");
    // The utilities menu names its items from "mnuUtil" rather than from its control name, which
    // is why the tests below use names("mnuUtil", ...).
    EXPECT_EQ(findMenu("mnuUtilitiesMain")->itemArray, "mnuUtil");
}

TEST(MainMenu, StartsWithTheDesignTimeState) {
    // A default-constructed state is checked before any EnableMenus or DisableMenus call.
    MenuState m;
    for (const std::string& n : names("mnuUtil", {4, 5, 6}))
        EXPECT_FALSE(m.enabled(n)) << n;
    EXPECT_FALSE(m.enabled("mnuInput_1"));
    EXPECT_FALSE(m.visible("mnuEdit_4"));
    EXPECT_FALSE(m.visible("mnuUtil_12"));
    EXPECT_TRUE(m.enabled("mnuFiles_2"));
    EXPECT_EQ(m.inputCaption(), "&Input Weekly Scores");
}

TEST(MainMenu, DisableMenusLeavesOnlyWhatWorksWithoutALeague) {
    MenuState m;
    // Enabling first and then disabling checks that DisableMenus turns off what EnableMenus turned
    // on, not just the initial state.
    m.EnableMenus({false, true, true});
    m.DisableMenus({false, true, true});
    for (const std::string& n : names("mnuFiles", {1, 2, 3, 4, 8, 11, 12, 13}))
        EXPECT_FALSE(m.enabled(n)) << n;
    for (const std::string& n : names("mnuFiles", {6, 7, 9, 15, 16}))
        EXPECT_TRUE(m.enabled(n)) << n;
    for (const char* n : {"mnuConfigMain", "mnuEditMain", "mnuPrintMain", "mnuSortsMain", "mnuGif"})
        EXPECT_FALSE(m.enabled(n)) << n;
    for (const char* n :
         {"mnuHelpMain", "MainAccessories", "mainInternet", "mnuFilesMain", "mnuUtilitiesMain"})
        EXPECT_TRUE(m.enabled(n)) << n;
    // The financial sheet goes with the other league utilities.
    for (const std::string& n : names("mnuUtil", {4, 5, 6, 8, 10, 11}))
        EXPECT_FALSE(m.enabled(n)) << n;
    EXPECT_FALSE(m.enabled("mnuInput_1"));
    EXPECT_FALSE(m.enabled("mnuInput_4"));
    EXPECT_FALSE(m.leagueLoaded());

    // With all three flags false, item 9 of the file menu still stays disabled.
    m.DisableMenus({false, false, false});
    EXPECT_FALSE(m.enabled("mnuFiles_9"));
}

TEST(MainMenu, EnableMenusFollowsTheLeague) {
    MenuState m;
    m.EnableMenus({false, false, true});
    EXPECT_TRUE(m.leagueLoaded());
    for (const std::string& n : names("mnuFiles", {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13}))
        EXPECT_TRUE(m.enabled(n)) << n;
    for (const std::string& n : names("mnuInput", {1, 2, 3, 4})) {
        EXPECT_TRUE(m.enabled(n)) << n;
        EXPECT_TRUE(m.visible(n)) << n;
    }
    for (const std::string& n : names("mnuUtil", {6, 8, 10, 11}))
        EXPECT_TRUE(m.enabled(n)) << n;
    // Prize fund and the address database need the bowler file.
    EXPECT_FALSE(m.enabled("mnuUtil_4"));
    EXPECT_FALSE(m.enabled("mnuUtil_5"));
    EXPECT_EQ(m.inputCaption(), "&Weekly Scores");

    m.EnableMenus({false, true, false});
    EXPECT_TRUE(m.enabled("mnuUtil_4"));
    EXPECT_TRUE(m.enabled("mnuUtil_5"));
    // Item 9 of the file menu was enabled under the third flag alone and is off here where only
    // the second flag is set.
    EXPECT_FALSE(m.enabled("mnuFiles_9"));
    // Items hidden at design time stay hidden after an enabling call.
    EXPECT_FALSE(m.visible("mnuUtil_12"));
    EXPECT_FALSE(m.visible("mnuEdit_4"));
}

TEST(MainMenu, TreasurerOnlyLeagueHasOneInputItemBeforeAndAfterLoading) {
    MenuState m;
    // With the first flag set, DisableMenus already hides input items 2 and 3 before any league is
    // loaded.
    m.DisableMenus({true, false, true});
    EXPECT_FALSE(m.visible("mnuInput_2"));
    EXPECT_FALSE(m.visible("mnuInput_3"));
    m.EnableMenus({true, true, true});
    EXPECT_FALSE(m.visible("mnuInput_2"));
    EXPECT_FALSE(m.visible("mnuInput_3"));
    EXPECT_FALSE(m.visible("mnuInput_4"));
    EXPECT_TRUE(m.enabled("mnuInput_1"));
    // The caption follows the first flag: "&Weekly Bowler Payments" here and "&Weekly Scores" when
    // it is false.
    EXPECT_EQ(m.inputCaption(), "&Weekly Bowler Payments");

    // Closing it (the constants still say treasurer-only) keeps them hidden; a league that is
    // not treasurer-only brings them back.
    m.DisableMenus({true, false, true});
    EXPECT_FALSE(m.visible("mnuInput_2"));
    m.EnableMenus({false, true, true});
    EXPECT_TRUE(m.visible("mnuInput_2"));
    EXPECT_TRUE(m.visible("mnuInput_3"));
    EXPECT_EQ(m.inputCaption(), "&Weekly Scores");
}
