#pragma once
// The league at a glance: what the main window shows under its menus while a league is open.
// The league, the week and its date, the next week's pairs with their lanes, the top of the
// standings, the week's highs and the secretary's next steps in the order of the week, with what
// is already done this week ticked. Built from the week and the league's files; changes nothing.

#include <optional>
#include <string>
#include <vector>

#include "reports/SheetNames.h"
#include "setup/Schedule.h"
#include "store/League.h"

namespace tolvane {

// What is done this week, as the program can tell from the league folder and the settings.
struct WeekChecklist {
    bool posted = false;   // the week's scores are posted and saved in its week file
    bool printed = false;  // a report was printed after the week was saved
    bool backedUp = false; // the league was backed up after the week was saved
};

// The checklist from the files: the week is posted when the open week (week 1 or later) is
// saved in `leagueFile`; printed when the report file "Screen.Rtf" is not older than the week
// file; backed up when `lastBackup` (seconds since the epoch, from the user's settings) is not
// older than the week file.
WeekChecklist weekChecklist(const League& league, const std::string& leagueFile, bool dataChanged,
                            std::optional<long long> lastBackup);

// The week file's modification time in seconds since the epoch; nothing when it is missing.
std::optional<long long> fileSeconds(const fs::path& file);

struct GlancePair {
    std::string lanes; // "1-2"
    std::string top, bottom;
};

struct GlanceStanding {
    int place = 0;
    std::string team;
    float won = 0, lost = 0;
};

struct GlanceHigh {
    std::string what; // "Team high game", "Men's high series", ...
    std::string name;
    int score = 0;
};

struct GlanceStep {
    std::string caption;  // "Weekly Scores"
    std::string menuItem; // the menu item it runs ("mnuInput_1")
    bool done = false;
};

struct LeagueGlance {
    std::string leagueName;
    std::string weekLine;     // "Week 6, bowled 06-24-2024" or "No week posted yet"
    std::string nextWeekLine; // "Next: week 7, 07-01-2024" (and the schedule's note)
    std::vector<GlancePair> nextPairs;
    std::vector<GlanceStanding> standings; // the top places; empty before anything was won
    std::vector<GlanceHigh> highs;         // the week's best scratch scores
    std::vector<GlanceStep> steps;
    std::string nextStep; // a sentence naming the first step not done
};

// How many places of the standings the glance shows.
inline constexpr int GlanceStandingPlaces = 5;

// Builds the glance. `schedule` is the league's lane schedule (nullptr when it has none);
// `places` how many places of the standings it keeps.
LeagueGlance buildLeagueGlance(const League& league, const SheetNames& names,
                               const Schedule* schedule, const WeekChecklist& done,
                               int places = GlanceStandingPlaces);

// A week ahead of the open one (1 the next week): its line and its pairs with their lanes.
struct GlanceWeek {
    std::string line; // "Next: week 7, 07-01-2024", or why there are no pairs
    std::vector<GlancePair> pairs;
    bool scheduled = false; // the lane schedule has a row for the week
};
GlanceWeek weekAhead(const League& league, const SheetNames& names, const Schedule* schedule,
                     int ahead);

// The glance as plain text, one line per item (the view's accessible text and the tests' view).
std::string glanceText(const LeagueGlance& glance);

} // namespace tolvane
