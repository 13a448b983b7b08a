#pragma once
// The configuration window as data: its eight tabs and every control on them, in the order the
// focus moves through them, with captions, maximum lengths and status-bar hints. The window builds
// its controls from this table; the form (ConfigForm) keeps their values and rules.
//
// Control names are the window's own (`Text1_3` is element 3 of the text-box array Text1) and
// become the controls' objectName.

#include <span>
#include <string_view>

namespace tolvane {

enum ConfigTab : int {
    TabOfficers = 0,
    TabTeams = 1,
    TabScoring = 2,
    TabPoints = 3,
    TabBlinds = 4,
    TabCustom1 = 5,
    TabCustom2 = 6,
    TabSchedule = 7,
};
inline constexpr int ConfigTabCount = 8;

struct ConfigTabDef {
    std::string_view caption; // "Off&icers"
    std::string_view frame;   // caption of the tab's frame; empty when the tab has none
};
std::span<const ConfigTabDef> configTabs();

enum class ControlKind {
    TextBox, // a numeric or text entry box
    DateBox, // the masked date box
    CheckBox,
    OptionButton, // one of the team handicap methods
    Label,        // a note or a display label that belongs to no box
    Button,
};

struct ConfigControlDef {
    std::string_view name; // objectName
    int tab;
    ControlKind kind;
    std::string_view caption; // the box's label, or the check box's / option's / button's caption
    int maxLength;            // text boxes; 0 otherwise
    bool numeric;             // the box holds a number (an empty or non-numeric entry reads "0")
    std::string_view hint;    // status-bar text while the control has the focus; may be empty
    std::string_view frame;   // the frame on the tab the control sits in; empty for the tab's own
};

// Every control, tab by tab, each tab's controls in focus order.
std::span<const ConfigControlDef> configControls();
const ConfigControlDef* findConfigControl(std::string_view name);

// The status-bar text while the mouse is over the tabs.
inline constexpr std::string_view ConfigTabsHint =
    "These tabs will allow you to configure Tolvane. Simply follow the prompts. For more "
    "information, click Help";

// The control whose leaving, while moving forward, selects the next tab; empty when none.
std::string_view lastControlOfTab(int tab);
// The tab selected after leaving the last control of `tab` moving forward (the officers tab skips
// the teams tab in an existing league); -1 after the last tab.
int nextTabMovingForward(int tab, bool newLeague);

// The explanation of fractional blind pins ("&More Options").
extern const std::string_view BlindPinsExplanation;

// The window's menus (the two schedule pop-up menus are filled by the schedule grid).
inline constexpr std::string_view WeeksMenuItems[] = {
    "Labor Day",
    "Thanksgiving",
    "Christmas",
    "New Years",
    "Easter",
    "Memorial Day",
    "Independence Day",
    "Snow Day",
    "Manually Pair Teams && Replace Schedule",
    "Insert Comment && Move Schedule Down ",
    "Position Round",
    "Split Season",
    "Manually Pair Teams  && Move Schedule Down",
    "Insert a Comment",
    "Clear Selected Cell",
    "Clear &All Cells",
    "Cancel",
};
inline constexpr std::string_view SwapMenuItems[] = {
    "Move Selected Schedule Up one Row",
    "Move Selected Schedule Down one Row",
};

} // namespace tolvane
