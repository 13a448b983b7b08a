#pragma once
// The Edit menu's "&Recompute or Update Scores": its six commands. Each asks to save unsaved data
// first (Cancel stops it), works on the week files through the core's walks (the open league is
// not touched while they run), shows a progress bar over walks of more than a few files, and
// loads the newest week again once files were written.
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "scoring/HighScoreRebuild.h"
#include "scoring/SeasonWalk.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QProgressDialog;

namespace tolvane {

struct RecomputeSteps {
    // The unsaved-data question: Cancel stops the command.
    std::function<Answer()> askSaveData;
    // Loads the newest week file again: the league as the walk left it.
    std::function<void()> reloadLatestWeek;
    // Shows the season's high scores in the report window (after the highs were rebuilt).
    std::function<void()> showHighScoresReport;
};

void UpdateHighScoresCommand(League& league, Session& session, Prompter& prompter, QWidget* parent,
                             const RecomputeSteps& steps);
// The same rebuild started from another window: "Update High Games" opens on the settings of
// `settingsFrom` (a window's working copy of the league may hold settings not yet written), with
// "Re count number of 175 200's" checked when `recount` is set. The settings it was confirmed
// with once week files were written; nothing when it was cancelled, failed or wrote nothing.
std::optional<HighsUpdateForm::Confirmed>
UpdateHighScores(const League& settingsFrom, const Session& session, Prompter& prompter,
                 QWidget* parent, const RecomputeSteps& steps, bool recount);
void UpdateTeamScoresCommand(League& league, Session& session, Prompter& prompter, QWidget* parent,
                             const RecomputeSteps& steps);
void UpdateBowlerScoresCommand(League& league, Session& session, Prompter& prompter,
                               QWidget* parent, const RecomputeSteps& steps);
void EnteringAveragesCommand(League& league, Session& session, Prompter& prompter, QWidget* parent,
                             const RecomputeSteps& steps);
void RecomputeHandicapsCommand(League& league, Session& session, Prompter& prompter,
                               QWidget* parent, const RecomputeSteps& steps);
void CalcKeepCommand(League& league, Session& session, Prompter& prompter, QWidget* parent,
                     const RecomputeSteps& steps);

// How a walk started from a window runs: its dated folder named after the command, the program's
// version in every file, the copy box that offers Retry and Abort only, and a progress bar when
// the league has more than a few week files.
class WindowWalk {
public:
    WindowWalk(QWidget* parent, const QString& title, const Session& session,
               const fs::path& leagueFolder, Prompter& prompter);
    ~WindowWalk();
    const WalkOptions& options() const { return m_options; }
    // Tells the user why a walk stopped (nothing when it went through); true when it did.
    bool report(const WalkResult& result, Prompter& prompter) const;

    static constexpr std::size_t FewFiles = 4;

private:
    QString m_title;
    WalkOptions m_options;
    std::unique_ptr<QProgressDialog> m_bar;
};

} // namespace tolvane
