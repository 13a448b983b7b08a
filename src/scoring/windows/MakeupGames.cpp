/*
 * Walks a makeup through its windows: the week file, the team pair, the lineup, then a one-pair
 * score window whose postWeek completes the makeup. The MakeupSession holds the chosen week and
 * teams and owns the WeekEntry that the windows edit. Its complete call yields a MakeupResult.
 * Only that result, which is set only from postWeek, leads to the reload of the newest week and
 * the closing summary.
 */
#include "scoring/windows/MakeupGames.h"

#include <QPushButton>

#include "scoring/Makeup.h"
#include "scoring/WeekRewrite.h"
#include "scoring/windows/WindowPostingQuestions.h"
#include "scoring/windows/frmBowlerLineup.h"
#include "scoring/windows/frmGetMakeupTeam.h"
#include "scoring/windows/frmInputScores.h"
#include "session/windows/Codec.h"

namespace tolvane {

void makeupGames(League& league, Session& session, Prompter& prompter, QWidget* parent,
                 const MakeupSteps& steps) {
    // With no league folder there is nothing to make up.
    if (league.folder.empty()) return;
    if (steps.askSaveData && steps.askSaveData() == Answer::Cancel) return;
    MakeupSession makeup(league, session.VersionStr, prompter);
    prompter.message("Enter the week of the makeup", "Makeup Games");
    const std::optional<std::string> file =
        steps.chooseWeekFile ? steps.chooseWeekFile() : std::nullopt;
    // A cancelled load-week window and a week the session refuses both end the command before any
    // team is chosen.
    if (!file || !makeup.chooseWeek(*file)) return;
    prompter.message("Select the two teams involved in the make up (Two teams only)",
                     "Makeup Games");
    frmGetMakeupTeam teams(makeup, prompter, parent);
    teams.showHelp = steps.showHelp;
    if (teams.exec() != QDialog::Accepted || !teams.chosen()) return;
    const MakeupTeams pair = *teams.chosen();
    // A refused pair is the only early exit that reloads the newest week; the exits before it
    // return without reloading.
    if (!makeup.chooseTeams(pair.top, pair.bottom, pair.excludeHighs)) {
        if (steps.reloadLatestWeek) steps.reloadLatestWeek();
        return;
    }
    WeekEntry& entry = makeup.entry();
    // Each side for which makeupSide is false is passed as locked. For example, if only the top
    // side makes up, locked is {false, true}.
    const std::array<bool, 2> locked{!makeup.makeupSide(0), !makeup.makeupSide(1)};
    auto lineup = [&](QWidget* over) {
        const auto changed = openBowlerLineup(entry, prompter, over, steps.showHelp, locked, true);
        entry.lineupClosed(changed[0], changed[1]);
        return changed;
    };
    // The lineup opens once over the parent before scoring, and again over the score window from
    // its lineup button.
    lineup(parent);

    frmInputScores window(entry, prompter, parent);
    window.showHelp = steps.showHelp;
    window.lineupWindow = [&]() -> std::optional<std::array<bool, 2>> { return lineup(&window); };
    // One pair: no stepping back or on.
    for (const char* name : {"Command3", "Command4"})
        if (auto* button = window.findChild<QPushButton*>(name)) button->hide();
    // Stays empty unless postWeek ran, so closing the score window without posting shows no
    // summary.
    std::optional<MakeupResult> result;
    window.postWeek = [&] {
        WindowPostingQuestions questions(prompter, &window);
        // The backup folder name is dated and begins with "Makeup". A failed copy offers only
        // Abort and Retry.
        result = makeup.complete(
            questions, datedBackupFolderName("Makeup"),
            copyErrorQuestion(prompter, "Makeup Games", AbortRetryButtons::AbortRetry));
    };
    window.activatePair();
    window.exec();
    if (result) {
        if (steps.reloadLatestWeek) steps.reloadLatestWeek();
        std::string text = std::string(MakeupCompleteMessage) + "\n\nThe week files as they were " +
                           "before the makeup are kept in the folder \"" + result->backupFolder +
                           "\" of the league folder.";
        // People the makeup could not place in a later week file are listed after the backup note.
        if (!result->skipped.empty()) {
            text += "\n\nThese people were not found in a week file; their makeup figures are "
                    "missing there:";
            for (const std::string& s : result->skipped)
                text += "\n" + s;
        }
        prompter.message(text, "Makeup Complete");
    }
}

} // namespace tolvane
