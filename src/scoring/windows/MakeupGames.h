#pragma once
// "&Makeup Games": the week the games belong to, the pair, its lineup and its games; OK posts the
// pair into that week and every later week file (after copying them into a dated folder of the
// league folder). Cancel at any step changes no file; the newest week is loaded again at the end.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "session/Backup.h"
#include "session/HelpTopics.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

struct MakeupSteps {
    // The unsaved-data question: Cancel stops the command.
    std::function<Answer()> askSaveData;
    // The load-week window: the week file chosen, or nothing when cancelled.
    std::function<std::optional<std::string>()> chooseWeekFile;
    // Loads the newest week file again (the league's state after the makeup, or as it was).
    std::function<void()> reloadLatestWeek;
    std::function<void(HelpTopicNo)> showHelp;
};

void makeupGames(League& league, Session& session, Prompter& prompter, QWidget* parent,
                 const MakeupSteps& steps);

} // namespace tolvane
