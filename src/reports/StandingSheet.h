#pragma once
// The standing sheet: the league's weekly printout. The league heading, the lane assignments and
// the officers' lanes, the team standings, the season's (and last week's) high scores, the
// bowler standings of every team, the subs and the secretary's comments, each a coloured segment
// of one rich report. Building it reads the week and the league's files and changes neither.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reports/RichSheet.h"
#include "reports/SheetNames.h"
#include "reports/WeeklyHighs.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "setup/Schedule.h"
#include "store/League.h"

namespace tolvane {

// The title the report window shows it under.
inline constexpr std::string_view StandingSheetTitle = "Standing Sheet";

// What the sheet reads: the week, the constants, the names, the lane schedule (nullptr when the
// league has none) and the week's bowling order (places 1..NumTeams, index 0 unused).
struct StandingSheetInput {
    const WeekState& week;
    const LeagueConstants& constants;
    const SheetNames& names;
    const Schedule* schedule = nullptr;
    std::vector<int> teamOrder;
    std::string versionStr;
};

// The comments as printed: every trailing CR LF CR LF removed, then trailing blanks; empty when
// the comments have fewer than five characters.
std::string printedComments(const std::string& comments);

// Builds the whole sheet.
RichSheet BuildStandingSheet(const StandingSheetInput& in, bool colored);

// Sections of the sheet that other sheets and the configuration window's preview print alone.
// The high scores (the season's, and last week's when the league prints both): the last
// section written is returned.
HighsSection writeStandingHighs(RichSheet& out, const WeekState& week, const LeagueConstants& c,
                                const SheetNames& names);
// The bowler standings heading and lines, teams in `in.teamOrder`.
void writeBowlerStandings(RichSheet& out, const StandingSheetInput& in);
// The comment section (nothing for comments of fewer than five characters).
void writeComments(RichSheet& out, const WeekState& week);

// The league files a sheet reads besides the week.
struct StandingSheetFiles {
    SheetNames names;
    std::optional<Schedule> schedule;
};
StandingSheetFiles readStandingSheetFiles(const fs::path& leagueFolder,
                                          const LeagueConstants& constants, int numTeams);

// The open league's sheet in its colour setting unless `colored` says otherwise. The bowling
// order is the week's pairing in the schedule, so the sheet of a week is the same whether the
// week is open or read from its file.
RichSheet standingSheetForLeague(const League& league, std::optional<bool> colored = {});

// The sheet of a week read from a file of the league, without the open league.
RichSheet standingSheetForWeek(const fs::path& leagueFolder, const LeagueConstants& constants,
                               const WeekState& week, std::optional<bool> colored = {});

// What a position round pairs by: the teams in the order of the league's standings (first meets
// second, third meets fourth).
PairingSource standingPairingSource(const League& league);

// The Print menu's standing sheet once the comment editor has been passed: written to the
// league's "Screen.Rtf". False (after telling the user which file failed) when a write failed.
[[nodiscard]] bool PrintStandingSheet(const League& league, Prompter& prompter);

// The windows of the Print menu's standing sheet.
struct StandingSheetSteps {
    // The comment editor: false when it was cancelled.
    std::function<bool()> editComments;
    // The report (in the report window or the editor the league uses) of the sheet just written.
    std::function<void()> showReport;
};
// Print, "Standing Sheet": the comment editor first unless it is passed by for this sheet (a
// cancelled editor prints nothing), then the sheet written and shown. A bypass holds for one
// sheet: it is ended afterwards, in the league and in its constants file.
void standingSheetCommand(League& league, Session& session, Prompter& prompter,
                          const StandingSheetSteps& steps);

} // namespace tolvane
