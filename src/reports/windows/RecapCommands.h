#pragma once
// The recap items of the Print and Configure menus: each runs its windows, writes the report
// files and shows the report. What belongs to other parts of the program (the lanes page of the
// configuration, the week's pairing, the week-file chooser, the save question) is handed in.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QWidget;

namespace tolvane {

struct RecapSteps {
    // Opens the league configuration on its lanes page (a league without a starting lane).
    std::function<void()> configureLanes;
    // The team in each place of the week's order (index 0 unused).
    std::function<std::vector<int>()> teamOrder;
    // Offers to save unsaved data; false when the user cancelled.
    std::function<bool()> askSaveData;
    // The week files chosen from the list given, in list order; nothing when cancelled.
    std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>&)>
        chooseWeekFiles;
};

// Print, "Classic &Recap Sheet".
void ClassicRecapCommand(League& league, Session& session, Prompter& prompter,
                         const RecapSteps& steps, QWidget* parent);
// Print, "Print &True Recap Sheet".
void TrueRecapCommand(League& league, Session& session, Prompter& prompter, const RecapSteps& steps,
                      QWidget* parent);
// Print, "&Individual Recap Sheets".
void IndividualRecapsCommand(League& league, Session& session, Prompter& prompter,
                             const RecapSteps& steps, QWidget* parent);
// Configure, "Configure &Recap Sheets": the options window alone.
void ConfigureRecapsCommand(League& league, Session& session, Prompter& prompter, QWidget* parent);

} // namespace tolvane
