#pragma once
// One opening of the configuration window, without the window: which mode it runs in, the form it
// edits, the lane schedule it shows, and what OK and Cancel do to the league. The form edits a
// copy; OK writes the constants record and hands the team counts to the open league, Cancel puts
// the lane file back exactly as it was when the window opened.

#include <array>
#include <optional>
#include <string>

#include "session/Prompter.h"
#include "session/Session.h"
#include "setup/ConfigForm.h"
#include "setup/LaneTable.h"
#include "store/League.h"

namespace tolvane {

// Where the window is opened from.
enum class ConfigStart {
    Configure,    // "&Configure League Information": the officers tab first
    Schedule,     // "Edit &Date and Schedule": the schedule tab first
    ScheduleOnly, // the weekly pairing window: only the schedule tab may be used
    NewSchedule,  // the number of teams changed: the schedule tab first, to build a new schedule
};

enum class ConfigMode {
    Existing,     // the folder holds week files: OK stores everything at once
    NewLeague,    // no week file yet: a wizard, OK steps through the tabs
    ScheduleOnly, // only the schedule tab
};

// What OK did, for the main window to follow up.
struct ConfigResult {
    // The treasurer-only setting changed: the main window's Input menu must be set up again
    // (caption of its first item, re-input and makeup items shown or hidden).
    bool treasurerOnlyChanged = false;
    bool treasurerOnly = false;
    // The week in memory now differs from its file (DataChanged was set): refresh "File Saved".
    bool dataChanged = false;
    // The lane schedule must be built (no schedule yet, or the number of teams changed).
    bool scheduleNeeded = false;
    // A new league was configured and the folder still has no week file: its start-up follows.
    bool startNewLeague = false;
};

inline constexpr const char* OldScheduleFileName = "Schedule.Tvk";

class ConfigSession {
public:
    ConfigSession(League& league, Session& session, ConfigStart start);

    ConfigMode mode() const { return m_mode; }
    bool newLeague() const { return m_mode == ConfigMode::NewLeague; }
    // The tab shown first.
    int firstTab() const;

    League& league() { return m_league; }
    Session& session() { return m_session; }
    ConfigForm& form() { return m_form; }
    const ConfigForm& form() const { return m_form; }
    // The schedule, when the league has one.
    const std::optional<LaneTable>& lanes() const { return m_lanes; }
    int weeksBowled() const;
    // Says that an old-style schedule file was set aside when the window opened; empty otherwise.
    const std::string& oldScheduleNotice() const { return m_oldScheduleNotice; }

    // The window's OK on `tab`, before anything is stored. A new league is set up tab by tab: OK
    // goes on to the next tab it shows (the teams tab's checks between boxes first), and on the
    // schedule tab, while the schedule shown (`scheduleShown`) has not been saved, first offers
    // to set holidays and position rounds; answered Yes, the window stays for them. Otherwise,
    // and for an existing league, OK goes on to store (commit).
    struct OkStep {
        enum class Kind { Stay, NextTab, Store };
        Kind kind = Kind::Store;
        int tab = -1;      // NextTab: the tab to show
        std::string focus; // Stay: the box to go back to; empty to stay where the focus is
    };
    OkStep okOnTab(int tab, bool scheduleShown, Prompter& prompter);

    // The window's OK. Runs the checks between boxes, stores the form into a copy of the record,
    // writes it and hands the counts to the league. On a refused check `focus` names the box to
    // go back to; a failed write is reported and nothing changes.
    struct Outcome {
        std::optional<ConfigResult> result;
        std::string focus;
    };
    Outcome commit(Prompter& prompter);
    // The Print menu, before either of its reports: a league without teams yet (NumTeams 0) has
    // the boxes stored first, as OK stores them (the checks between boxes included), so that the
    // league holds its counts and settings while the report runs. Refused when a check fails
    // (`focus` names the box) or the record cannot be written (reported); the print then stops.
    ConfigForm::LeaveResult storeBeforePrint(Prompter& prompter);
    // The window's Cancel (after its question) or Exit: the lane file as it was at opening, and
    // whatever the Print menu stored undone (fields another window stored meanwhile are kept).
    // A file that could not be put back is reported through `prompter` when one is given.
    void cancel(Prompter* prompter = nullptr);

    // The configuration report of what the boxes show now.
    std::string report() const;
    // Writes that report to the league folder's report text file; an empty string on success,
    // else the reason.
    std::string writeReport() const;

private:
    // Copies the boxes into the record and the counts, writes the record and hands the counts to
    // the league. False when the record cannot be written (reported; nothing changes).
    void storeScheduleGridSize(LeagueConstants& record, int numTeams) const;
    bool storeSettings(Prompter& prompter);

    League& m_league;
    Session& m_session;
    ConfigMode m_mode;
    ConfigStart m_start;
    ConfigForm m_form;
    std::optional<LaneTable> m_lanes;
    std::string m_oldScheduleNotice;
    fs::path m_lanesPath;
    std::optional<std::string> m_lanesAtOpen; // the lane file's bytes when the window opened
    // What a store before printing undoes on Cancel: the league as it was at opening, which bytes
    // of the record the stores changed and the record as the last store left it.
    LeagueConstants m_constantsAtOpen;
    LeagueConstants m_storedRecord;
    ConfigCounts m_countsAtOpen;
    bool m_dataChangedAtOpen = false;
    bool m_constantsFileAtOpen = false;
    bool m_storedForPrint = false;
    std::array<bool, LeagueConstants::Size> m_storedBytes{};
};

} // namespace tolvane
