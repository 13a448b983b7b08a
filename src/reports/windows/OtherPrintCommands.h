#pragma once
// The Print menu's smaller printouts and the score sheets: each asks what its window asks, writes
// the report to "Screen.Txt" and shows it in the league's report viewer (the drawn score sheets in
// their own preview). A cancelled window shows nothing and changes nothing.

#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QWidget;

namespace tolvane {

// "&Handicap Sheets": the table for the percentage and base the window asks for. (The average
// table, lane efficiency, the captains, the nickname listing and the configured newspaper report
// ask nothing: the program's list of reports runs them.)
void HandicapSheetCommand(League& league, Session& session, Prompter& prompter, QWidget* parent);

// The newspaper submenu: "&Pre Set News Paper Reports"; "&Configure News Paper Report" (the
// options window, then the report with them).
void PresetNewsCommand(League& league, Session& session, Prompter& prompter, QWidget* parent);
void ConfigureNewsCommand(League& league, Session& session, Prompter& prompter, QWidget* parent);

// "Sc&ore Sheets": the sheets of the week after the open one. OK keeps the window's settings
// (the week's sheet settings, the constants and "Comment2.txt"); the open week's number and date
// stay as they are.
void ScoreSheetCommand(League& league, Session& session, Prompter& prompter, QWidget* parent);

} // namespace tolvane
