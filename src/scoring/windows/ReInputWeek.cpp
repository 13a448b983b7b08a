/*
 * Runs a re-input. planReInput picks the week and its earlier file, prepareReInput puts the league
 * back and returns the games to retype, and the score window's postWeek posts the week and saves
 * it under the plan. Every exit after planning goes through cancelled, which loads the planned
 * week file again. The lambdas capture the plan, the entry and the window by reference, and all of
 * them live for the whole call.
 */
#include "scoring/windows/ReInputWeek.h"

#include "scoring/Posting.h"
#include "scoring/ReInput.h"
#include "scoring/WeekEntry.h"
#include "scoring/WeekRewrite.h"
#include "scoring/windows/MakeupGames.h"
#include "scoring/windows/WindowPostingQuestions.h"
#include "scoring/windows/frmBowlerLineup.h"
#include "scoring/windows/frmInputScores.h"

namespace tolvane {

void reInputWeeklyScores(League& league, Session& session, Prompter& prompter, QWidget* parent,
                         const ReInputSteps& steps) {
    if (league.folder.empty()) return;
    if (steps.askSaveData && steps.askSaveData() == Answer::Cancel) return;
    const std::optional<ReInputPlan> plan = planReInput(league, session, prompter);
    // Without a plan nothing has changed yet, so nothing is reloaded.
    if (!plan) return;
    auto cancelled = [&] {
        if (steps.loadWeek) steps.loadWeek(plan->weekFile);
        if (steps.savedStateChanged) steps.savedStateChanged();
    };
    if (steps.confirmPairing && !steps.confirmPairing()) {
        cancelled();
        return;
    }
    // From this point the league may already be set back a week, so a failure reloads the planned
    // file.
    const std::optional<ReInputEntry> prepared = prepareReInput(league, session, prompter, *plan);
    if (!prepared) {
        cancelled();
        return;
    }
    if (steps.savedStateChanged) steps.savedStateChanged();
    // Rows that could not be placed are listed, but the entry still opens; those games must be
    // typed again by hand.
    if (!prepared->notPlaced.empty()) {
        std::string text = "These people bowled in " + plan->weekFile + " but are not in " +
                           plan->earlierFile + "; type their games again:";
        for (const std::string& row : prepared->notPlaced)
            text += "\n" + row;
        prompter.message(text, "Re Input Weekly Scores", Icon::Exclamation);
    }
    WeekEntry entry(league, prompter);
    // Every pair's lineup is the week's own: the lineup window shows it rather than a default.
    entry.lineupWeek().chosen.fill(true);
    enterScores(entry, prepared->games);
    entry.show(0);
    frmInputScores window(entry, prompter, parent);
    window.showHelp = steps.showHelp;
    window.reInput = true;
    window.lineupWindow = [&]() -> std::optional<std::array<bool, 2>> {
        return openBowlerLineup(entry, prompter, &window, steps.showHelp, {}, false,
                                steps.rosterChanges);
    };
    bool saved = false;
    window.postWeek = [&] {
        WindowPostingQuestions questions(prompter, &window);
        PostWeek(league, entry.sheets(), questions);
        std::string backup;
        // The name of the folder made is written into backup, and it is read only when saveReInput
        // returns true.
        saved = saveReInput(
            league, session, prompter, *plan, datedBackupFolderName("Re-input"),
            copyErrorQuestion(prompter, "Re Input Weekly Scores", AbortRetryButtons::AbortRetry),
            &backup);
        if (saved)
            prompter.message(plan->weekFile + " has been entered again and saved.\n\nThe week " +
                                 "file as it was is kept in the folder \"" + backup +
                                 "\" of the league folder.",
                             "Re Input Weekly Scores");
        // The saved-state box is refreshed whether or not the save succeeded.
        if (steps.savedStateChanged) steps.savedStateChanged();
    };
    window.activatePair();
    // Any result other than Accepted loads the planned week file again.
    if (window.exec() != QDialog::Accepted) cancelled();
}

} // namespace tolvane
