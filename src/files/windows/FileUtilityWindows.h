#pragma once
// The file utilities as the main window runs them: each opens its windows over the shell's core
// flows (files/FileCommands.h).

#include <QWidget>

#include "league/windows/frmLoadData.h"
#include "shell/Shell.h"

namespace tolvane {

// File item 11.
bool backupWindow(Shell& shell, QWidget* parent);
// File item 12 and New League Options; see RestoreCommand for `openLoadData`.
void restoreWindow(Shell& shell, QWidget* parent, bool openLoadData);
// File item 4 and the duplicate-week check: the save question, then Delete Files.
ShellWindows::DeleteFilesResult deleteFilesWindow(Shell& shell, QWidget* parent);
// File item 9.
void removeLeagueWindow(Shell& shell, QWidget* parent);
// Rename File and the week preview for the Load Data window of the open league.
frmLoadData::WeekTools loadDataWeekTools(Shell& shell);
// Utilities item 8.
void writeDelimitedWindow(Shell& shell, QWidget* parent);

} // namespace tolvane
