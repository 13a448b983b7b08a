/*
 * Holds the main window's menu tables and the enabled and visible state of every entry. The top
 * menus and submenus are static tables built on first use. mainMenus and subMenus expose them as
 * spans, and findMenu looks one up by its control name. Items are named by menuItemName as
 * "<itemArray>_<index>", for example "mnuFiles_6". MenuState keys its entries by those names and
 * by each menu's control name, and DisableMenus and EnableMenus switch groups of them when a
 * league closes or opens.
 */
#include "shell/MainMenu.h"

#include <stdexcept>

namespace tolvane {

namespace {

// A separator has an empty caption and an empty third string, but it keeps its index, so the items
// after it keep their numbers.
MenuItemDef sep(int index) {
    return {index, "", ""};
}

const std::vector<MenuDef>& topMenus() {
    // Indices have gaps (Edit has no 5, 6 or 11), so items are found by index, not by position. An
    // item whose third string is not empty names the control of a menu in allSubMenus.
    static const std::vector<MenuDef> menus = {
        {"mnuFilesMain",
         "&File",
         "mnuFiles",
         {{1, "&Open...", ""},
          {2, "&Save", ""},
          {3, "Save &As ...", ""},
          {4, "&Delete Files (Selectively)...", ""},
          sep(5),
          {6, "&Change to Another League...", ""},
          {7, "Create a & New League...", ""},
          {8, "StartThis &League Over...", ""},
          {9, "Del&ete a League...", ""},
          sep(10),
          {11, "&Backup  .Tv? Files...", ""},
          {12, "&Restore .Tv? Files...", ""},
          {13, "Con&vert Tolvora or Tolvira Files", ""},
          sep(14),
          {15, "S&hell to Dos", ""},
          {16, "E&xit...", ""}}},
        {"mainInput",
         "&Input",
         "mnuInput",
         {{1, "&Input Weekly Scores", ""},
          {2, "&Re Input Weekly Scores", ""},
          {3, "&Makeup Games", ""},
          {4, "Import Weekly Scores from a File...", ""}}},
        {"mnuEditMain",
         "&Edit",
         "mnuEdit",
         {{1, "&Edit Teams/Bowlers/Subs Scores", ""},
          {2, "&Add Remove Teams/Bowlers/Subs", "mnuArrangeMain"},
          {3, "Edit &Date and Schedule", ""},
          {4, "Adjust Lane &Schedule (Removed)", ""},
          {7, "&High Games", ""},
          {8, "Arrange &Team Order", ""},
          {9, "Arrange &Bowler's Lineup", ""},
          {10, "&Recompute or Update Scores", "mnuUpdate"},
          {12, "&Weekly Bowler Payments", ""}}},
        {"mnuPrintMain",
         "&Print",
         "mnuPrint",
         {{1, "&Standing Sheet", ""},
          {2, "Print &True Recap Sheet", ""},
          {3, "Classic &Recap Sheet", ""},
          {4, "&Alternate Standing Sheet", ""},
          {5, "Sc&ore Sheets", ""},
          sep(6),
          {7, "&Final Averages", ""},
          {8, "&Most Improved Bowler", ""},
          {9, "&Individual Recap Sheets", ""},
          {10, "ABC/&WIBC/YABA Awards", "Awards"},
          sep(11),
          {12, "&Handicap Sheets", ""},
          {13, "A&verage Sheets", ""},
          {14, "S&chedule", ""},
          {15, "&Lane Efficiency Report", ""},
          {16, "&News Paper Reports", "mnuNews"},
          {17, "T&eam Captains", ""},
          {18, "&Bowlers and Nicknames", ""},
          {19, "Rea&dme File", ""},
          {20, "Financial &Printouts", "mnuFinance"}}},
        {"mnuSortsMain", "&Sorts", "mnuSorts", {{1, "&Team Sorts", ""}, {2, "&Bowler Sorts", ""}}},
        {"mnuGif",
         "&League Web Site",
         "mnuGif",
         {{1, "P&ublish the League Web Site", ""},
          {2, "&Create And Preview Gif File", ""},
          {3, "&Register the League on the Web Site", ""},
          {4, "Add/Modify the Web Site &Password", ""}}},
        {"mainInternet",
         "I&nternet Utilities",
         "mnuInternet",
         {{1, "Visit the Tolvane &Home Page", ""},
          {2, "Visit the &Association's Web Site", ""},
          {3, "&Download the Current Version", ""},
          {4, "&What's New in the Current Version", ""},
          {6, "&E-mail Us or Send Your League Data", ""}}},
        {"mnuUtilitiesMain",
         "&Utilities",
         "mnuUtil",
         {{4, "&Prize Fund", ""},
          {5, "&Name and Address Database", ""},
          {6, "&League Financial Sheet", ""},
          sep(7),
          {8, "&Write Delimited file", ""},
          sep(9),
          {10, "Install Bowling &Clipart", ""},
          {11, "&Shrink or Expand Main Screen", ""},
          {12, "&Use Windows Background", ""}}},
        {"mnuConfigMain",
         "&Configure Tolvane",
         "mnuConfig",
         {{1, "&Configure League Information", ""},
          {2, "Configure &Standing Sheet", ""},
          {3, "Configure &Recap Sheets", ""},
          {4, "Configure &Alternate Standing Sheet", ""},
          {5, "Configure Comment &Editor", ""},
          {6, "Change E&ditors", ""},
          {7, "Re&pair Bad or Duplicate Bowler Records", ""}}},
        {"MainAccessories",
         "&Accessories",
         "mnuAccessories",
         {{1, "&Clipart", ""}, {2, "&Recap Sheets", ""}}},
        {"mnuHelpMain",
         "&Help",
         "mnuHelp",
         {{1, "&Contents", ""},
          {2, "&Search On Help", ""},
          sep(3),
          {4, "&About Tolvane...", ""},
          {7, "&Obtaining Technical Help", ""},
          sep(8),
          {9, "&Tolvane User Guide", ""}}},
    };
    return menus;
}

const std::vector<MenuDef>& allSubMenus() {
    // Submenus carry no caption of their own. Each is reached through the item whose third string
    // names its control.
    static const std::vector<MenuDef> menus = {
        {"mnuArrangeMain",
         "",
         "mnuArrange",
         {{1, "Add &Two New Teams", ""},
          {2, "Add New &Bowler", ""},
          {3, "Add &New Sub", ""},
          {4, "&Increment # of Bowlers on Each Team by One", ""},
          sep(10),
          {11, "&Remove Two Teams", ""},
          {12, "Re&move Bowler", ""},
          {13, "Remove &Sub", ""},
          {14, "&Decrement # of Bowlers on Each Team by One", ""},
          sep(20),
          {21, "&Hide Sub", ""},
          {22, "R&ecall Hidden Sub", ""},
          sep(30),
          {31, "Sw&ap Two Bowlers", ""},
          {32, "Swap Sub &With Bowler", ""}}},
        {"mnuUpdate",
         "",
         "mnuUpdate",
         {{1, "&Update High Scores", ""},
          {2, "Update A &Team's Score", ""},
          {3, "Update A &Bowler or Sub's Score", ""},
          {4, "&Recompute Entering Averages", ""},
          {5, "Recompute Bowler's &Handicaps", ""},
          {6, "&Set/Reset Averages to Calculate or Keep", ""}}},
        {"Awards",
         "",
         "Awards",
         {{1, "&ABC Award Forms", ""}, {2, "&WIBC Award Form", ""}, {3, "&Earned Awards", ""}}},
        {"mnuNews",
         "",
         "mnuNews",
         {{1, "&Pre Set News Paper Reports", ""},
          {2, "&Configure News Paper Report", ""},
          {3, "Configured &News Paper Report", ""}}},
        {"mnuFinance",
         "",
         "mnuFinance",
         {{1, "&Weekly Financial Report", ""}, {2, "Weekly Bowler Payment Sheets", ""}}},
    };
    return menus;
}

// Shorthands for the item names of the three arrays that MenuState switches most.
std::string file(int i) {
    return menuItemName("mnuFiles", i);
}
std::string input(int i) {
    return menuItemName("mnuInput", i);
}
std::string util(int i) {
    return menuItemName("mnuUtil", i);
}

} // namespace

std::span<const MenuDef> mainMenus() {
    return topMenus();
}
std::span<const MenuDef> subMenus() {
    return allSubMenus();
}

// Top menus are searched before submenus, and the first match wins. The pointer refers into a
// static table, so it stays valid; it is nullptr when no menu matches.
const MenuDef* findMenu(std::string_view control) {
    for (const MenuDef& m : topMenus())
        if (m.control == control) return &m;
    for (const MenuDef& m : allSubMenus())
        if (m.control == control) return &m;
    return nullptr;
}

// For example, ("mnuInput", 4) gives "mnuInput_4".
std::string menuItemName(std::string_view itemArray, int index) {
    return std::string(itemArray) + "_" + std::to_string(index);
}

// Registers every menu control and every non-separator item, then sets the state before any league
// is open. Input Weekly Scores, Import and Utilities 4 to 6 start disabled, and "Adjust Lane
// Schedule (Removed)" and "Use Windows Background" start hidden.
MenuState::MenuState() : m_inputCaption("&Input Weekly Scores") {
    auto add = [this](const MenuDef& menu) {
        m_entries[menu.control] = {};
        for (const MenuItemDef& item : menu.items)
            if (!item.separator()) m_entries[menuItemName(menu.itemArray, item.index)] = {};
    };
    for (const MenuDef& m : topMenus())
        add(m);
    for (const MenuDef& m : allSubMenus())
        add(m);
    setEnabled(input(1), false);
    setEnabled(input(4), false);
    for (int i : {4, 5, 6})
        setEnabled(util(i), false);
    setVisible("mnuEdit_4", false);
    setVisible(util(12), false);
}

// An unregistered name throws instead of adding an entry, so a misspelt item name fails at once.
MenuEntryState& MenuState::entry(std::string_view name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end()) throw std::out_of_range("no menu entry " + std::string(name));
    return it->second;
}

// Unlike entry, an unknown name here reads as false and does not throw.
bool MenuState::enabled(std::string_view name) const {
    auto it = m_entries.find(name);
    return it != m_entries.end() && it->second.enabled;
}

bool MenuState::visible(std::string_view name) const {
    auto it = m_entries.find(name);
    return it != m_entries.end() && it->second.visible;
}

// Runs when no league is open. Change and Create (File 6 and 7), Shell and Exit keep their state,
// and Delete a League follows deleteLeagueEnabled. The Utilities menu itself stays enabled while
// its league items are disabled, and Utilities 12 is not touched.
void MenuState::DisableMenus(const MenuConditions& c) {
    for (int i : {1, 2, 3, 4, 8, 11, 12, 13})
        setEnabled(file(i), false);
    setEnabled(file(9), c.deleteLeagueEnabled);
    setEnabled(input(1), false);
    setEnabled(input(4), false);
    // Hiding these items does not change their enabled flags.
    if (c.treasurerOnly) {
        setVisible(input(2), false);
        setVisible(input(3), false);
        setVisible(input(4), false);
    }
    for (const char* menu :
         {"mnuConfigMain", "mnuEditMain", "mnuPrintMain", "mnuSortsMain", "mnuGif"})
        setEnabled(menu, false);
    // The League Financial Sheet (6) needs a league as much as the prize fund does, so it is
    // disabled with the others rather than left enabled from the league closed before.
    for (int i : {4, 5, 6, 8, 10, 11})
        setEnabled(util(i), false);
}

// File 10 is also a separator, and 9 follows deleteLeagueEnabled. The Utilities menu is enabled
// here, though DisableMenus never disables it. Utilities 12 is not touched, so it stays hidden
// from construction.
void MenuState::EnableMenus(const MenuConditions& c) {
    for (int i : {1, 2, 3, 4, 6, 7, 8, 11, 12, 13})
        setEnabled(file(i), true); // 5 is a separator
    setEnabled(file(9), c.deleteLeagueEnabled);
    setEnabled(input(1), true);
    // Re Input and Makeup are shown again for a league that is not treasurer-only, so that they
    // come back after a treasurer-only league was open.
    for (int i : {2, 3, 4}) {
        // For a treasurer-only league, items 2 to 4 are hidden and their enabled flags are left as
        // they were.
        setVisible(input(i), !c.treasurerOnly);
        if (!c.treasurerOnly) setEnabled(input(i), true);
    }
    for (const char* menu : {"mnuEditMain", "mnuConfigMain", "mnuPrintMain", "mnuSortsMain",
                             "mnuUtilitiesMain", "mnuGif"})
        setEnabled(menu, true);
    for (int i : {6, 8, 10, 11})
        setEnabled(util(i), true);
    // Prize Fund and the Name and Address Database are enabled only when the bowler file exists.
    setEnabled(util(4), c.bowlerFileExists);
    setEnabled(util(5), c.bowlerFileExists);
    // Once a league has been opened, the caption set by the constructor is replaced and is never
    // restored, not even by DisableMenus.
    m_inputCaption = c.treasurerOnly ? "&Weekly Bowler Payments" : "&Weekly Scores";
}

} // namespace tolvane
