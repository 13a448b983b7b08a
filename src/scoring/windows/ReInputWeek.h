#pragma once
// "&Re Input Weekly Scores": the open week is entered again. Its pairing is confirmed (the week
// number is not raised), the league goes back to the week before it, the score entry opens with
// the week's games as they were typed, and OK on the last pair posts the week and saves it under
// its own name (after copying the file as it was into a dated folder of the league folder).
// Cancelling loads the week file again, as it was.
#include <QWidget>
#include <functional>
#include <string>

#include "scoring/windows/frmBowlerLineup.h"
#include "session/HelpTopics.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

struct ReInputSteps {
    // The unsaved-data question: Cancel stops the command.
    std::function<Answer()> askSaveData;
    // The week's pairing window: true when confirmed.
    std::function<bool()> confirmPairing;
    // Loads a week file of the league (the week as it was, after a cancel).
    std::function<void(const std::string& file)> loadWeek;
    // The saved state changed (the main window's "File Saved" box).
    std::function<void()> savedStateChanged;
    std::function<void(HelpTopicNo)> showHelp;
    // The lineup window's roster changes; without them it offers none.
    LineupRosterChanges rosterChanges;
};

void reInputWeeklyScores(League& league, Session& session, Prompter& prompter, QWidget* parent,
                         const ReInputSteps& steps);

} // namespace tolvane
