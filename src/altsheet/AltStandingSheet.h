#pragma once
// The alternate standing sheet: the sections the secretary selected in "Menu.Tvk", in the list's
// order, as one rich report. The option windows some sections stop at (top averages, the counts
// list, the recap sheet, the comment editor) are steps the caller gives; the sheet reads the
// league's settings after each step, so what a window stored is what prints.

#include <functional>
#include <optional>
#include <string>

#include "altsheet/AltMenu.h"
#include "print/ReportRegistry.h"
#include "reports/RichSheet.h"
#include "stats/TopAverages.h"
#include "store/LeagueConstants.h"
#include "store/WeekState.h"

namespace tolvane {

inline constexpr std::string_view AltStandingSheetTitle = "Alt Standing Sheet";
inline constexpr std::string_view AltNothingToPrint =
    "Nothing to print. Select items from Alternate Standings";

// The windows a run may stop at. An empty step is passed by (the league's settings print).
struct AltSheetSteps {
    // The top averages window: the options to print with, nothing when it was cancelled (the
    // whole run then ends).
    std::function<std::optional<TopAverageOptions>()> topAverages;
    // The counts window (its Cancel keeps the settings as they were; the run goes on).
    std::function<void()> countsOptions;
    // The recap options window: false when it was cancelled (the whole run then ends).
    std::function<bool()> recapOptions;
    // The comment editor, before the comments print.
    std::function<void()> editComments;
};

// What the sheet reads. `week` and `constants` may be changed by the steps between sections.
struct AltSheetInput {
    const fs::path& folder;
    const WeekState& week;
    const LeagueConstants& constants;
    const AltMenu& menu;
    std::string versionStr;
};

enum class AltSheetOutcome { Printed, Cancelled, NothingSelected };
struct AltSheetResult {
    AltSheetOutcome outcome = AltSheetOutcome::NothingSelected;
    RichSheet sheet;
};

// Walks the list: each selected line that names an item prints its section; a line without ">"
// or with an unknown text prints nothing. The option steps are passed by when the league prints
// without stopping (BypassPrintOptions 1).
AltSheetResult PrintAltStandingSheet(const AltSheetInput& in, const AltSheetSteps& steps = {});

// The registry's rows of this folder: "alt-standings".
std::vector<ReportKind> altSheetReportKinds();

} // namespace tolvane
