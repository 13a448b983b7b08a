#pragma once
// The desktop services the program relies on: opening a document with its associated program,
// the user guide, a terminal in the league folder and the converter program. Programs are
// started with an argument list, never through a shell command line.

#include <QString>

#include "session/Prompter.h"
#include "store/LeagueFolder.h"

namespace tolvane {

// Asks the desktop to open `document` with its associated program; the result code (above 32
// success; 2 file not found, 3 path not found, 5 access denied, 31 no associated program).
int StartDoc(const fs::path& document);

// Opens `document` with StartDoc and shows the failure's message; true when it opened.
bool AssociatedEditor(const fs::path& document, Prompter& prompter);

// Opens the user guide "Tolvane.pdf" of the program files folder, or says why it cannot.
void RunAcrobat(const fs::path& programFilesDir, Prompter& prompter);

// "S&hell to Dos": a terminal in `folder`, the first of the usual terminal programs found on
// the PATH; says so when there is none. True when one was started.
bool openTerminal(const fs::path& folder, Prompter& prompter);

// The converter program "upvane" installed beside this program's executable.
QString converterProgram();

} // namespace tolvane
