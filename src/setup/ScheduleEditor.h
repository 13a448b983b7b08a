#pragma once
// The Schedule tab's rules without the window: the schedule being edited, building it from the
// program's rotation tables, the description menu, the lane moves, the position-round starting
// lane, new dates when the start date or the days between change, the lane headings, and saving.

#include <optional>
#include <string>

#include "session/Prompter.h"
#include "setup/Schedule.h"

namespace tolvane {

// The boxes of the tab a schedule is built from, as they read now.
struct ScheduleBoxes {
    int numTeams = 0;
    int weeks = 32;
    int weeksBowled = 0;
    int daysBetween = 7;
    std::string startDate; // in the league's date form
    bool euroDates = false;
};

// The description menu's items, in menu order.
enum class WeeksItem {
    LaborDay,
    Thanksgiving,
    Christmas,
    NewYears,
    Easter,
    MemorialDay,
    IndependenceDay,
    SnowDay,
    ManualReplace,
    CommentMoveDown,
    PositionRound,
    SplitSeason,
    ManualMoveDown,
    InsertComment,
    ClearCell,
    ClearAll,
    Cancel,
};

inline constexpr const char* LanesWebAddress = "https://tolvane.example.org/lanes";
inline constexpr const char* SeasonStartFile = "00Start.Tvl";

class ScheduleEditor {
public:
    // `programFiles` holds the rotation tables "<N>Lanes.asn".
    ScheduleEditor(fs::path leagueFolder, fs::path programFiles);

    // Reads the league's "Lanes.Tvk" for `positions` lane positions. A file that cannot be read is
    // renamed aside ("Lanes.bad", numbered when taken) and reported; it is never deleted.
    void open(int positions, Prompter& prompter);
    bool hasSchedule() const { return m_schedule.has_value(); }
    const Schedule& schedule() const { return *m_schedule; }
    Schedule& schedule() { return *m_schedule; }

    // The lanes of the week: the league's normal starting lane and its split lanes.
    int startLane() const { return m_startLane; }
    int splitEndLane() const { return m_splitEndLane; }
    int splitNextLane() const { return m_splitNextLane; }
    // Sets them, renumbers the lane headings and gives every week row the starting lane.
    void setLanes(int startLane, int splitEndLane, int splitNextLane);
    void setLanesQuietly(int startLane, int splitEndLane, int splitNextLane);

    // The starting-lanes window's choices. A starting lane also moves the next starting lane to
    // it and ends the first set of lanes numTeams - 1 lanes later.
    void chooseStartLane(int lane, int numTeams) { setLanes(lane, lane + numTeams - 1, lane); }
    void chooseEndLane(int lane) { setLanes(m_startLane, lane, m_splitNextLane); }
    void chooseNextLane(int lane) { setLanes(m_startLane, m_splitEndLane, lane); }
    void defaultLanes(int numTeams) { setLanes(1, numTeams, 1); }
    bool hasPositionRound() const;
    // The list items "Lane = " + the lane right-aligned in two, for every second lane from
    // `first` to `last`.
    static std::vector<std::string> laneItems(int first, int last);

    // A new schedule from the rotation table for boxes.numTeams, saved at once. With
    // `firstSchedule` the lanes go back to the defaults (start 1, no split). A missing table is
    // reported (with a beep) and nothing changes.
    bool build(const ScheduleBoxes& boxes, bool firstSchedule, Prompter& prompter);
    // The last build found no rotation table for its team count.
    bool rotationMissing() const { return m_rotationMissing; }
    // "&Redo Schedule": asks first; Yes builds anew.
    bool redo(const ScheduleBoxes& boxes, Prompter& prompter);

    // The start date or the days between changed: new dates, everything else stays.
    void refillDates(const ScheduleBoxes& boxes);

    // Which items of the description menu can be chosen for `row` ("Manually Pair Teams  && Move
    // Schedule Down" only when the season has started, that is the season-start file exists).
    bool itemEnabled(WeeksItem item, int row) const;
    // Runs a description-menu item on `row`. Returns the row that then needs the manual pairing
    // window (the window calls setManualPairing with its result), or nothing.
    struct ItemResult {
        bool changed = false;
        int manualPairingRow = -1;
        bool askStartingLane = false; // a position round was placed: ask for its starting lane
    };
    ItemResult chooseItem(WeeksItem item, int row, const ScheduleBoxes& boxes, Prompter& prompter);
    // The starting lane of a position round row, asked until it is an odd lane in range (an
    // empty answer keeps an odd value; Cancel keeps the cell).
    void askPositionRoundLane(int row, int numTeams, Prompter& prompter);
    void setManualPairing(int row, const std::vector<int>& teams, std::string_view comment);

    // Saves the schedule to "Lanes.Tvk"; an empty string on success, else the reason.
    [[nodiscard]] std::string save() const;
    const fs::path& lanesFile() const { return m_lanesFile; }

private:
    fs::path m_folder, m_programFiles, m_lanesFile;
    std::optional<Schedule> m_schedule;
    int m_startLane = 1, m_splitEndLane = 0, m_splitNextLane = 0;
    bool m_rotationMissing = false;
};

// A free name beside `file` for setting it aside: "<stem>.bad", else "<stem>.bad2", ...
fs::path setAsideName(const fs::path& file);

} // namespace tolvane
