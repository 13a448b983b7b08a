#pragma once
// The main window's menu bar as data (menus, items, captions, separators) and the rules that
// enable, disable and hide its entries. The window builds its menus from this table and applies
// the state; tests drive the rules without a display.
//
// Names: a menu carries its control name (mnuFilesMain, mainInput, the submenu mnuArrangeMain).
// The items of a menu form one control array; an item's name is "<array>_<index>", e.g.
// "mnuFiles_6" for "&Change to Another League...". Separators are named the same way
// ("mnuFiles_5"). The arrays are named in `MenuDef::itemArray` (mnuFilesMain -> mnuFiles,
// mainInput -> mnuInput, mnuUtilitiesMain -> mnuUtil, mnuArrangeMain -> mnuArrange, ...).

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

struct MenuItemDef {
    int index = 0;
    std::string caption; // empty for a separator
    std::string submenu; // control name of the submenu this item opens, else empty
    bool separator() const { return caption.empty(); }
};

struct MenuDef {
    std::string control;   // the menu's own name
    std::string caption;   // the menu's caption (top-level menus only)
    std::string itemArray; // the name its items share
    std::vector<MenuItemDef> items;
};

// The menu bar, left to right.
std::span<const MenuDef> mainMenus();
// The submenus (opened from an item of a menu above).
std::span<const MenuDef> subMenus();
// A menu or submenu by control name; nullptr when there is none.
const MenuDef* findMenu(std::string_view control);
// "<itemArray>_<index>".
std::string menuItemName(std::string_view itemArray, int index);

// What the enabling rules need to know about the open league.
struct MenuConditions {
    bool treasurerOnly = false;      // the constants' treasurer-only setting
    bool bowlerFileExists = false;   // "BowlrRec.Tvk" is in the league folder
    bool deleteLeagueEnabled = true; // "Del&ete a League..." may be offered
};

struct MenuEntryState {
    bool enabled = true;
    bool visible = true;
};

// The enabled and visible state of every menu and item, as the rules leave it. Whether an item's
// window exists in this version is the window's business, not the rules'.
class MenuState {
public:
    // The state the menu bar starts in: Input 1 and Utilities 4, 5, 6 disabled; Edit 4 and
    // Utilities 12 hidden.
    MenuState();

    // No league loaded.
    void DisableMenus(const MenuConditions& conditions);
    // A league loaded (after every successful load and save).
    void EnableMenus(const MenuConditions& conditions);

    bool enabled(std::string_view name) const;
    bool visible(std::string_view name) const;
    // The caption of Input 1, which names the weekly command of the league.
    const std::string& inputCaption() const { return m_inputCaption; }
    // A league is loaded: the rules left "&Save" enabled.
    bool leagueLoaded() const { return enabled("mnuFiles_2"); }

    const std::map<std::string, MenuEntryState, std::less<>>& entries() const { return m_entries; }

private:
    MenuEntryState& entry(std::string_view name);
    void setEnabled(std::string_view name, bool on) { entry(name).enabled = on; }
    void setVisible(std::string_view name, bool on) { entry(name).visible = on; }

    std::map<std::string, MenuEntryState, std::less<>> m_entries;
    std::string m_inputCaption;
};

} // namespace tolvane
