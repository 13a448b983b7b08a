#pragma once
// The statistics lists as the Print menu (and later the alternate standing sheet) runs them:
// each shows its options window, keeps the settings the league keeps, writes the report files
// and shows the report. What belongs to other parts of the program comes in as a hook.

#include <functional>
#include <optional>

#include "scoring/windows/RecomputeScores.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "stats/MostImproved.h"
#include "stats/TopAverages.h"
#include "store/League.h"

class QWidget;

namespace tolvane {

struct StatsHooks {
    // The entering-average window of the score corrections, opened over `parent`; without it
    // the most improved window does not offer to recompute the entering averages.
    std::function<void(QWidget* parent)> recomputeEnteringAverages;
    // The main window's save question and reload of the newest week, for the highs rebuild the
    // counts options start ("&Re Count 175, 200 Games"); without the reload it is not offered.
    RecomputeSteps recompute;
};

// The top averages' options: the window unless the league passes the print options by; the
// values are kept in the league's constants. Nothing when cancelled.
std::optional<TopAverageOptions> chooseTopAverages(League& league, Prompter& prompter,
                                                   QWidget* parent);
// The most improved options as the window leaves them (the class, decimals and nicknames kept in
// the league's constants). Nothing when cancelled.
std::optional<MostImprovedOptions> chooseMostImproved(League& league, Prompter& prompter,
                                                      const StatsHooks& hooks, QWidget* parent);

// Print, "&Most Improved Bowler".
void MostImprovedCommand(League& league, Session& session, Prompter& prompter,
                         const StatsHooks& hooks, QWidget* parent);
// Print, "&Final Averages".
void FinalAveragesCommand(League& league, Session& session, Prompter& prompter, QWidget* parent);
// The top averages as a report of their own.
void TopAveragesCommand(League& league, Session& session, Prompter& prompter, QWidget* parent);

} // namespace tolvane
