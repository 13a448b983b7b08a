#pragma once
// The Edit menu's "&High Games": a reminder, the category chooser, then the editor of the chosen
// category. The main window hooks it to the menu item "mnuEdit_7":
//     setMenuHandler("mnuEdit_7", [this] {
//         if (editHighGames(shell().league, shell().session, shell().prompter, this))
//         ShowSavedState();
//     });
// The optional help callback is what the chooser's "&Help" button does.

#include <functional>

#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QWidget;

namespace tolvane {

// Returns true when the league's high-score table changed; DataChanged is then set.
bool editHighGames(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr,
                   const std::function<void()>& help = {});

} // namespace tolvane
