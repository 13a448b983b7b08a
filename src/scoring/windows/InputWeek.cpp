/*
 * Drives weekly score entry from the main window: the unsaved-data question, raising the week, the
 * pairing confirmation and reset, an optional score-file import, then the modal entry window. The
 * InputWeekSteps callbacks supply every main-window window and effect, and each empty one is
 * skipped. One WeekEntry is filled by the import and edited by the lineup and score windows.
 * Posting, saving and weekly payments all run from the entry window's postWeek callback.
 */
#include "scoring/windows/InputWeek.h"

#include "scoring/ScoreFile.h"
#include "scoring/WeekInput.h"
#include "scoring/windows/WindowPostingQuestions.h"
#include "scoring/windows/frmBowlerLineup.h"
#include "scoring/windows/frmHotKeys.h"
#include "scoring/windows/frmInputScores.h"
#include "session/WeekCycle.h"
#include "session/windows/Codec.h"
#include "session/windows/FileDialogs.h"

namespace tolvane {

std::optional<std::string> chooseScoreFileText(const League& league, Prompter& prompter,
                                               QWidget* parent) {
    const QString file = fileDialogs().openFileName(parent, "Import Weekly Scores from a File",
                                                    pathToQString(league.folder),
                                                    "Score files (*.csv *.txt);;All files (*)");
    // An empty name means the dialog was cancelled, and no message is shown, unlike a read
    // failure.
    if (file.isEmpty()) return std::nullopt;
    const fs::path path = pathFromQString(file);
    std::optional<std::string> text = readScoreFileText(path);
    if (!text)
        prompter.message(utf8ToCp1252(path.string()) + ": the score file cannot be read.", "",
                         Icon::Exclamation);
    return text;
}

void inputWeeklyScores(League& league, Session& session, Prompter& prompter, QWidget* parent,
                       const InputWeekSteps& steps) {
    if (steps.askSaveData && steps.askSaveData() == Answer::Cancel) return;
    if (league.constants.isTreasurerOnly()) {
        prompter.message("The treasurer's week is not available in this version.",
                         "Input Weekly Scores");
        return;
    }
    // The week is raised before the pairing question, so every exit from here on goes through
    // cancelled, which reloads the last saved week.
    raiseWeekForEntry(league);
    auto cancelled = [&] {
        if (steps.reloadLatestWeek) steps.reloadLatestWeek();
        if (steps.savedStateChanged) steps.savedStateChanged();
    };
    if (steps.confirmPairing && !steps.confirmPairing()) {
        cancelled();
        return;
    }
    // Reached only when the pairing was confirmed or no pairing window is supplied.
    readyWeekForEntry(league, session);
    if (steps.savedStateChanged) steps.savedStateChanged();

    // A HideHotKeys value of 0 shows the hot-key list before entry; any other value skips it.
    if (league.constants.HideHotKeys() == 0) {
        frmHotKeys keys(league, prompter, parent);
        keys.exec();
    }
    WeekEntry entry(league, prompter);
    entry.show(0);
    if (steps.scoreFileText) {
        const std::optional<std::string> text = steps.scoreFileText();
        if (!text) {
            cancelled();
            return;
        }
        const ScoreFileRead read = readScoreFile(league, *text);
        // A single problem line rejects the whole file: nothing is entered, and the raised week is
        // undone through cancelled.
        if (!read.problems.empty()) {
            std::string list = "The score file cannot be used until these lines are put right:";
            for (const std::string& p : read.problems)
                list += "\n" + p;
            prompter.message(list, "Import Weekly Scores", Icon::Exclamation);
            cancelled();
            return;
        }
        // The file's lines go into the shared entry, and show(0) redisplays the first pair with
        // the imported games.
        enterScores(entry, read.lines);
        entry.show(0);
    }
    frmInputScores window(entry, prompter, parent);
    window.showHelp = steps.showHelp;
    window.lineupWindow = [&]() -> std::optional<std::array<bool, 2>> {
        return openBowlerLineup(entry, prompter, &window, steps.showHelp, {}, false,
                                steps.rosterChanges);
    };
    window.hotKeysWindow = [&] {
        frmHotKeys keys(league, prompter, &window);
        keys.exec();
    };
    // The saved-state box is refreshed after posting and again after Save Data, so it follows each
    // step.
    window.postWeek = [&] {
        WindowPostingQuestions questions(prompter, &window);
        postEnteredWeek(league, session, entry, questions);
        if (steps.savedStateChanged) steps.savedStateChanged();
        if (steps.savePostedWeek) steps.savePostedWeek();
        if (steps.savedStateChanged) steps.savedStateChanged();
        if (league.AwardsAfterPosting == 1 && steps.showAwardsAfterPosting)
            steps.showAwardsAfterPosting(&window);
        // A week whose saving was cancelled stops here; one that was saved goes on to the
        // weekly payments when the league tracks them.
        if (session.DataChanged || league.constants.TrackFinances() != 1 || !steps.weeklyPayments)
            return;
        // Only an Exit from the payments window saves again; the box is refreshed either way.
        if (steps.weeklyPayments()) SaveWeek(league, session, prompter);
        if (steps.savedStateChanged) steps.savedStateChanged();
    };
    // Any nonzero ShowLineupFirst opens the lineup over the parent before the score window. Its
    // two flags tell the entry which side's lineup changed.
    if (league.constants.ShowLineupFirst() != 0) {
        const auto changed = openBowlerLineup(entry, prompter, parent, steps.showHelp, {}, false,
                                              steps.rosterChanges);
        entry.lineupClosed(changed[0], changed[1]);
    }
    window.activatePair();
    // Any result other than Accepted reloads the last saved week and refreshes the saved-state
    // box.
    if (window.exec() != QDialog::Accepted) cancelled();
}

} // namespace tolvane
