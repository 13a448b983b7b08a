#pragma once
// League Web Site, Publish: the league's web pages of the open week written into the folder the
// secretary chose for this league. The folder is asked the first time (and again when it is
// gone) and kept in the user's settings.

#include <QString>
#include <string>

#include "session/Prompter.h"
#include "store/League.h"

class QWidget;

namespace tolvane {

// The folder kept for the league in `leagueFolder`; empty when none was chosen yet.
QString publishFolder(const fs::path& leagueFolder);

// Publishes the open week (saved as `weekFile`, empty when not saved), asking for the folder
// when none is kept; tells the user what was written or why nothing was. False when nothing was
// written (cancelled, or a file could not be written).
bool publishLeagueSite(const League& league, const std::string& weekFile, Prompter& prompter,
                       QWidget* parent);

} // namespace tolvane
