#pragma once
// Storing the league's constants record after the secretary changed a setting: the record is
// written whole; when that fails the open league keeps the record it had, so that what the
// program uses never differs from the file, and the secretary is told once, naming the file.

#include <string>

#include "session/Prompter.h"
#include "store/League.h"

namespace tolvane {

// Writes `changed` as the league's constants record. True when it was written: the league then
// holds it. Otherwise the league's record stays as it was and the failure is told (false).
bool storeConstants(League& league, const LeagueConstants& changed, Prompter& prompter);

// What the secretary is told when the record at `file` could not be written for `reason`.
std::string storeConstantsFailure(const fs::path& file, const std::string& reason);

} // namespace tolvane
