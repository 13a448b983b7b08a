#pragma once
// What several commands of tolvane-cli do with a league folder: open it on a week, take the
// program folder's lock before writing, put back a start-over left half done, read a small text
// file.

#include <iosfwd>
#include <optional>
#include <string>

#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"
#include "store/ProgramLock.h"

namespace tolvane {

// Opens a league folder on the named week (the latest when `week` is empty). Nothing is written:
// a repair of the constants stays in memory (posting saves it with the week). False, with the
// reason on `err` or through the prompter, when the league cannot be opened.
bool openLeague(const fs::path& folder, const std::string& week, League& league, Session& session,
                Prompter& prompter, std::ostream& err);

// A writing command takes the program folder's lock first, as Tolvane's window does, so that
// neither saves over a league the other has open. False (and the holder named on `err`, followed
// by `nothingDone`) when another program holds it.
bool lockProgramFolder(ProgramLock& lock, const fs::path& programDir, const char* nothingDone,
                       std::ostream& err);

// A new season that a program ending left half in place is put back, as the window does before
// it opens a league, so that a writing command never works on a league part old, part new
// season. Run with the program folder locked. What was put back is said on `err`; false when
// the league is still half in place (the reason on `err`, followed by `nothingDone`).
bool finishInterruptedStartOver(const fs::path& folder, const char* nothingDone, std::ostream& err);

// Reads a text file of at most a few megabytes; nothing when it cannot be read.
std::optional<std::string> readSmallTextFile(const fs::path& file);

} // namespace tolvane
