#pragma once
// The configuration form: the value of every control of the configuration window, loaded from the
// league constants and the team counts, the checks each box applies when it is left, the rules by
// which boxes enable, disable and zero one another, and the copy of every box back into the record
// when the window's OK is accepted. It works on its own copy; nothing reaches the league until
// store() is called.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "session/Prompter.h"
#include "setup/ConfigLayout.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

// The league values the window edits that are not in the constants record.
struct ConfigCounts {
    int NumTeams = 6;
    int BowlersBowling = 3;
    int BowlersPerTeam = 3;
    int WeekNo = 0;
    int StartLane = 1;

    static ConfigCounts from(const WeekState& week);
    // Puts the counts back into the week's globals.
    void applyTo(WeekState& week) const;
    bool operator==(const ConfigCounts&) const = default;
};

// How a refused box gets its value back.
enum class Restore {
    Stored,   // the value the record (or the counts) held when the window opened
    Fixed,    // a fixed value
    Previous, // the value the box held before this entry
};

// One check a box makes when it is left. A value is refused when it is outside [low, high], or odd
// where only even numbers are allowed. When `highBox` is set the upper bound is that box's value
// and, with `appendBound`, the bound is written after the message.
struct BoxRule {
    std::string_view box;
    double low;
    double high;
    std::string_view highBox;
    bool evenOnly;
    std::string_view message; // lines separated by "\n"
    bool appendBound;
    Restore restore;
    double fixed;
    std::string_view clampBox; // a restored value above this box's value is lowered to it
};
// Every check of every box, in the order they are applied.
std::span<const BoxRule> configBoxRules();

// What the date box says when its date is not complete or not a day of the calendar.
inline constexpr std::string_view IncompleteDateMessage =
    "Enter a complete date, month-day-year (mm-dd-yyyy)";

// The team handicap methods in the order of their option buttons Option2_0..Option2_3.
inline constexpr int OptionMethods[4] = {2, 3, 4, 1};

struct ControlState {
    std::string text;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

class ConfigForm {
public:
    ConfigForm();

    // Fills every control from the record and the counts (an existing league), or shows the
    // initial values of a new league: `record` is then the record after InitConstants.
    void load(const LeagueConstants& record, const ConfigCounts& counts, bool newLeague);
    // The league has no usable lane schedule: the starting lane is 1 and the split lanes are
    // cleared; the schedule must be built.
    void noLaneSchedule();

    bool newLeague() const { return m_newLeague; }
    const LeagueConstants& record() const { return m_record; }
    const ConfigCounts& storedCounts() const { return m_counts; }

    // --- control values
    const std::string& text(std::string_view name) const;
    // Sets a box's text as typed (cut to its maximum length); no check runs until it is left.
    void setText(std::string_view name, std::string_view text);
    // The text a Text11 box shows while it is typed: a value that reads as 0 shows "0", except a
    // lone "-", so that a minus sign can be typed first.
    static std::string typingText11(std::string_view text);
    // Auto proper case: the key as it goes into an officer box, given the text before the caret.
    static char properCaseKey(std::string_view before, char key);
    bool autoProperCase() const { return checked("Check1"); }

    bool checked(std::string_view name) const;
    // A check box changed or an option button was clicked; the rules follow.
    void setChecked(std::string_view name, bool on);
    void selectOption(std::string_view name) { setChecked(name, true); }
    int teamHdcpMethod() const;

    bool enabled(std::string_view name) const;
    bool visible(std::string_view name) const;
    const std::map<std::string, ControlState, std::less<>>& controls() const { return m_controls; }

    // --- leaving a box
    struct LeaveResult {
        bool accepted = true;
        std::string focus; // the box that gets the focus back when refused
    };
    // Runs the box's checks when the focus leaves it: an empty or non-numeric entry first becomes
    // "0", percentages above 1 are divided by 100, a positive vacant score is negated. A refused
    // entry is reported through the prompter and the box gets its restored value.
    LeaveResult leave(std::string_view name, Prompter& prompter);
    // The checks between boxes that must hold before the record is stored: the bowlers bowling
    // not above the roster size, the vacant team not above the team count and the weeks bowled not
    // above the season's weeks (each box was checked when left, but its bound may have changed).
    // Where the roster size is set in this window (a new league) the bowling box is lowered to the
    // roster size with a one-line message; in an existing league it gets its stored value back with
    // the message that points to the roster commands. A failure is reported; `focus` names the box
    // to go back to. Then the date box must hold a complete date, as when it is left: a record
    // stored without one gets no schedule dates.
    LeaveResult checkBeforeStore(Prompter& prompter);
    // The roster size box can be changed here (a new league); otherwise the roster commands of the
    // main window change it.
    bool rosterSetHere() const { return enabled("Text2_2"); }

    // --- the window around the boxes
    // The total points label of the points tab.
    std::string totalPointsText() const;
    bool treasurerOnly() const { return checked("Check9"); }
    // Treasurer-only leagues do not show the scoring, points, blinds and custom 1 tabs.
    bool tabVisible(int tab) const;
    // The first tab from `from` on that shows; -1 when none does.
    int nextVisibleTab(int from) const;
    // The control whose leaving moving forward selects the next tab (the last one that can take
    // the focus).
    std::string_view lastActiveControl(int tab) const;
    // The number of teams changed, or the league has no schedule: the schedule must be built.
    bool scheduleNeeded() const { return m_scheduleNeeded; }
    int startLane() const { return m_startLane; }
    int splitEndLane() const { return m_splitEndLane; }
    int splitNextLane() const { return m_splitNextLane; }
    // The schedule tab set the lanes (a new schedule, the starting-lanes window).
    void setStartingLanes(int startLane, int splitEndLane, int splitNextLane) {
        m_startLane = startLane;
        m_splitEndLane = splitEndLane;
        m_splitNextLane = splitNextLane;
    }
    // A schedule was built for the team count the boxes show.
    void scheduleBuilt() { m_scheduleNeeded = false; }
    // The number of teams changed elsewhere: the schedule must be built again.
    void needSchedule() { m_scheduleNeeded = true; }
    // No rotation table for the team count: with no schedule to follow, the standing sheet's
    // coming weeks are turned off when the settings are stored.
    void rotationTableMissing() { m_rotationTableMissing = true; }

    // --- storing (the window's OK)
    // Copies every box into the record and the counts, as the boxes show them: a box the rules
    // zeroed or disabled stores its zero. A box showing just what its field's value reads as leaves
    // the field untouched, so that an untouched field keeps its exact bytes.
    void store(LeagueConstants& c, ConfigCounts& counts) const;
    // True when the counts or the four bowler categories differ from what was loaded: the week in
    // memory then differs from the saved week file.
    bool weekDataChanged() const;

private:
    ControlState& state(std::string_view name);
    const ControlState& state(std::string_view name) const;
    void fill(std::string_view name, std::string text);
    void setBox(std::string_view name, std::string text);
    void setEnabled(std::string_view name, bool on) { state(name).enabled = on; }
    double value(std::string_view name) const;
    double bound(const BoxRule& rule) const;
    std::string restoredText(const BoxRule& rule) const;
    bool passes(const BoxRule& rule, double v) const;
    bool refuse(const BoxRule& rule, Prompter& prompter);
    // The date box takes only a complete date of the calendar.
    bool refuseDate(std::string_view name, Prompter& prompter);
    LeaveResult checkBetweenBoxes(Prompter& prompter);
    LeaveResult checkAgainstOtherBoxes(Prompter& prompter);
    LeaveResult checkDates(Prompter& prompter);
    // The check of the bowlers bowling against the roster size.
    static bool isRosterRule(const BoxRule& rule);
    void normalise(std::string_view name);

    void applyMethodRules();
    void applyBowlerHandicapRules();
    void applyMatchPointRules();
    void applyVacantRules();
    void applyAll();
    // Enables or disables a box; a box that comes back gets the record's value again (when
    // `refill`), a box that goes is set to 0.
    void enableBox(std::string_view name, bool on, bool refill);

    std::map<std::string, ControlState, std::less<>> m_controls;
    std::map<std::string, std::string, std::less<>>
        m_recordText; // the text each box was filled with
    std::map<std::string, std::string, std::less<>>
        m_lastGood; // the last accepted text of each box
    LeagueConstants m_record;
    ConfigCounts m_counts;
    bool m_newLeague = false;
    bool m_scheduleNeeded = false;
    bool m_rotationTableMissing = false;
    int m_startLane = 1;
    int m_splitEndLane = 0;
    int m_splitNextLane = 0;
};

} // namespace tolvane
