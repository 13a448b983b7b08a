#pragma once
// The earned-awards report shown in the report window: from the Earned Awards window (weekly or
// yearly, nicknames off for the run) and after posting when the league asks for it.

#include <QWidget>

#include "awards/AwardsRun.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

// Checks the open week (or, yearly, every saved week of the season on private copies; the open
// week and its unsaved edits are not touched), writes the report to "Screen.Txt" and shows it.
// With no award at all the user is told so first, and the report is still shown. Ages counted
// from the birthdays are written back into the person records. `newsReport` (filled in by the main
// window; empty while this version has no newspaper report) follows the awards when the league
// asks for it. Returns false when the report could not be written.
bool showEarnedAwards(League& league, Session& session, Prompter& prompter, bool yearly,
                      bool useNicknames, const NewsReportText& newsReport, QWidget* parent);

// The step after posting: the week's awards with the league's own choice of names.
void showAwardsAfterPosting(League& league, Session& session, Prompter& prompter,
                            const NewsReportText& newsReport, QWidget* parent);

} // namespace tolvane
