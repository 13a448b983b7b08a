#pragma once
// The practice league as the program installs it, opened on one of its weeks: the real-size
// fixture that golden reports, the glance and the published site are checked against.

#include <string>

#include "store/League.h"

namespace tolvane::test {

// Copies the practice league into `folder` and returns the working state of `weekFile` in it
// (folder and constants filled in). Throws when the copy or the week cannot be read, so a test
// never goes on with an empty league.
League practiceLeagueAt(const fs::path& folder, const std::string& weekFile = "06Jun24.Tvl");

} // namespace tolvane::test
