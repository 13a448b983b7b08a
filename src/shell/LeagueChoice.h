#pragma once
// Choosing, changing and creating the open league, and loading a chosen week: the flows behind
// File items 1, 6 and 7 and the start-up. They open windows only through ShellWindows.

#include <string>

#include "shell/Shell.h"
#include "store/LeagueFolder.h"

namespace tolvane {

// File item 6 "&Change to Another League...": the save question, then the league closed and
// another chosen (or the first one made). Also the last step of the start-up.
void ChangeLeague(Shell& shell);

// Picks a league folder of the program folder (one: taken; several: Choose League; none: the
// league is made) and loads its newest week; a folder without a week file offers to resume a
// suspended configuration or New League Options. A newest week that cannot be loaded leads to
// Load Data for an earlier one; cancelled, no league is left open.
void ChooseLeague(Shell& shell);

// File item 7 "Create a & New League...".
void CreateLeagueCommand(Shell& shell);

// Carries out a choice of New League Options. False when a new league's configuration was
// cancelled (nothing of it was stored).
bool ApplyNewLeagueOption(Shell& shell, NewLeagueOption option);

// A new league's start-up after its configuration (or on resuming "00Start.$$$", loaded): the
// records, the Average information window and the Teams and Bowlers window, then "00Start.Tvl"
// saved and the league open. Cancelled, abandoned or suspended, no league is left open. True when
// the league was saved.
bool RunNewLeagueStartup(Shell& shell);

// The message shown when the practice league has been made.
std::string practiceLeagueMessage();
inline constexpr const char* PracticeWeekFile = "06Jun24.Tvl";

// Load Data on the open league and the chosen week loaded; false when cancelled or not loaded.
bool LoadDataCommand(Shell& shell);

// Discards the week in memory by loading the newest week file of the open league folder (the
// league's current state) with its constants. False when the folder has no week file or the
// newest cannot be loaded (said through the prompter); memory is then left as it was.
bool ReloadLatestWeek(Shell& shell);

// A program folder without any league: the practice league is made in the subfolder
// "Practice League" and opened.
bool makePracticeLeague(Shell& shell);

// The warning for two week files that carry the same week number.
std::string duplicateWeekMessage(const DuplicateWeek& duplicate);

} // namespace tolvane
