#pragma once
// "&Input Weekly Scores": the week is raised, its pairing confirmed, reset and entered pair by
// pair. OK on the last pair posts the week and opens Save Data. Cancelling the entry reloads the
// last saved week, which also undoes the raised week.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "scoring/windows/frmBowlerLineup.h"
#include "session/HelpTopics.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

namespace tolvane {

struct InputWeekSteps {
    // The unsaved-data question: Cancel stops the command.
    std::function<Answer()> askSaveData;
    // The week's pairing window: true when the secretary confirmed this week's pairs (and set
    // TeamOrder). Without it the week's current TeamOrder is used.
    std::function<bool()> confirmPairing;
    // Reloads the last saved week file (after a cancelled entry).
    std::function<void()> reloadLatestWeek;
    // "Import Weekly Scores from a File...": the text of the score file the secretary chose, or
    // nothing when cancelled. When set, the entry windows open filled from the file.
    std::function<std::optional<std::string>()> scoreFileText;
    // The Save Data window for the week just posted.
    std::function<void()> savePostedWeek;
    // The earned-awards report of the week just posted, over the given window; run after Save Data
    // when the league shows its awards after posting (AwardsAfterPosting = 1).
    std::function<void(QWidget*)> showAwardsAfterPosting;
    // The saved state changed (the main window's "File Saved" box).
    std::function<void()> savedStateChanged;
    std::function<void(HelpTopicNo)> showHelp;
    // The lineup window's roster changes; without them it offers none.
    LineupRosterChanges rosterChanges;
    // The weekly payments window after a posted week has been saved, for a league that tracks
    // its finances: true when it was left with Exit (the week is then saved again). Cancel
    // changes nothing of the week just saved.
    std::function<bool()> weeklyPayments;
};

// "Import Weekly Scores from a File...": the score file chosen in the file dialog (the league
// folder shown first), read whole. Nothing when the dialog was cancelled or the file cannot be
// read or is too large to be a score file (which is said, naming the file).
std::optional<std::string> chooseScoreFileText(const League& league, Prompter& prompter,
                                               QWidget* parent);

void inputWeeklyScores(League& league, Session& session, Prompter& prompter, QWidget* parent,
                       const InputWeekSteps& steps);

} // namespace tolvane
