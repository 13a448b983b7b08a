/*
 * Holds the season-wide recompute commands. Each one checks for an open league and asks the
 * unsaved-data question. It then either lets its own window write the files, or walks the season's
 * week files through a WindowWalk. The walk's options carry the title, the version, the copy-error
 * question and, for larger seasons, a progress callback. WindowWalk::report closes the bar and
 * shows any failure, and a walk that changed files reloads the newest week.
 */
#include "scoring/windows/RecomputeScores.h"

#include <QApplication>
#include <QProgressDialog>

#include "scoring/AverageRecompute.h"
#include "scoring/windows/frmEnteringAvg.h"
#include "scoring/windows/frmResetCalcKeep.h"
#include "scoring/windows/frmUpdateBowlerScores.h"
#include "scoring/windows/frmUpdateHiGames.h"
#include "scoring/windows/frmUpdateTeamScores.h"
#include "session/windows/Codec.h"

namespace tolvane {

WindowWalk::WindowWalk(QWidget* parent, const QString& title, const Session& session,
                       const fs::path& leagueFolder, Prompter& prompter)
    : m_title(title) {
    m_options.what = fromQString(title);
    m_options.version = session.VersionStr;
    m_options.onError =
        copyErrorQuestion(prompter, fromQString(title), AbortRetryButtons::AbortRetry);
    // A season of FewFiles files or fewer gets no bar, and options.progress then stays empty.
    if (seasonWeekFiles(leagueFolder).size() <= FewFiles) return;
    m_bar = std::make_unique<QProgressDialog>(title, QString(), 0, 100, parent);
    m_bar->setObjectName("WalkProgress");
    m_bar->setWindowTitle(title);
    m_bar->setWindowModality(Qt::WindowModal);
    m_bar->setMinimumDuration(0);
    m_bar->setAutoClose(true);
    QProgressDialog* bar = m_bar.get();
    // The walk passes done and total; for example, 3 of 12 sets the maximum to 12 and the value to
    // 3. processEvents repaints the bar but handles no user input during the walk.
    m_options.progress = [bar](int done, int total) {
        bar->setMaximum(total);
        bar->setValue(done);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

WindowWalk::~WindowWalk() = default;

bool WindowWalk::report(const WalkResult& result, Prompter& prompter) const {
    // The bar is reset before any message, so it does not stay open over the message box.
    if (m_bar) m_bar->reset();
    if (result.ok()) return true;
    prompter.message(result.message, fromQString(m_title), Icon::Stop);
    return false;
}

namespace {

bool saved(const RecomputeSteps& steps) {
    // With no askSaveData step, the command goes on; only Cancel stops it.
    return !steps.askSaveData || steps.askSaveData() != Answer::Cancel;
}

void reload(const RecomputeSteps& steps, const WalkResult& result) {
    // Reloads only when the walk reports changed files, so a walk that wrote nothing leaves the
    // loaded week alone.
    if (!result.changed.empty() && steps.reloadLatestWeek) steps.reloadLatestWeek();
}

} // namespace

std::optional<HighsUpdateForm::Confirmed>
UpdateHighScores(const League& settingsFrom, const Session& session, Prompter& prompter,
                 QWidget* parent, const RecomputeSteps& steps, bool recount) {
    // settingsFrom supplies both the folder walked and the window's starting settings.
    if (settingsFrom.folder.empty() || !saved(steps)) return std::nullopt;
    frmUpdateHiGames window(settingsFrom, prompter, parent, recount);
    if (window.exec() != QDialog::Accepted || !window.confirmed()) return std::nullopt;
    const HighsUpdateForm::Confirmed& settings = *window.confirmed();
    WindowWalk walk(parent, "Update High Scores", session, settingsFrom.folder, prompter);
    const WalkResult result = rebuildHighScores(settingsFrom.folder, settings.constants,
                                                settings.rebuild, walk.options());
    const bool done = walk.report(result, prompter);
    // The reload depends only on result.changed, not on whether report succeeded.
    reload(steps, result);
    if (done && steps.showHighScoresReport) steps.showHighScoresReport();
    // A walk that failed put back what it had written.
    if (!done || result.changed.empty()) return std::nullopt;
    // Settings are returned only from a successful walk that changed at least one file.
    return settings;
}

// The confirmed settings are discarded, and recount is false.
void UpdateHighScoresCommand(League& league, Session& session, Prompter& prompter, QWidget* parent,
                             const RecomputeSteps& steps) {
    (void)UpdateHighScores(league, session, prompter, parent, steps, false);
}

void UpdateTeamScoresCommand(League& league, Session& session, Prompter& prompter, QWidget* parent,
                             const RecomputeSteps& steps) {
    if (league.folder.empty() || !saved(steps)) return;
    // These windows write the files themselves, so the reload depends on their written flag.
    frmUpdateTeamScores window(league, session, prompter, parent);
    window.exec();
    if (window.written() && steps.reloadLatestWeek) steps.reloadLatestWeek();
}

void UpdateBowlerScoresCommand(League& league, Session& session, Prompter& prompter,
                               QWidget* parent, const RecomputeSteps& steps) {
    if (league.folder.empty() || !saved(steps)) return;
    frmUpdateBowlerScores window(league, session, prompter, parent);
    window.exec();
    if (window.written() && steps.reloadLatestWeek) steps.reloadLatestWeek();
}

void EnteringAveragesCommand(League& league, Session& session, Prompter& prompter, QWidget* parent,
                             const RecomputeSteps& steps) {
    if (league.folder.empty() || !saved(steps)) return;
    frmEnteringAvg window(league, session, prompter, parent);
    // The averages window is given the reload step and decides itself when to reload.
    window.reloadLatestWeek = steps.reloadLatestWeek;
    window.exec();
}

void RecomputeHandicapsCommand(League& league, Session& session, Prompter& prompter,
                               QWidget* parent, const RecomputeSteps& steps) {
    if (league.folder.empty()) return;
    // The question defaults to No, and the unsaved-data question comes only after a Yes.
    if (prompter.askYesNo(RecomputeHandicapsTitle, RecomputeHandicapsQuestion, Answer::No) !=
            Answer::Yes ||
        !saved(steps))
        return;
    WindowWalk walk(parent, "Recompute Handicaps", session, league.folder, prompter);
    const WalkResult result = recomputeHandicaps(league.folder, league.constants, walk.options());
    if (walk.report(result, prompter)) prompter.message(HandicapsRecomputedMessage);
    reload(steps, result);
}

void CalcKeepCommand(League& league, Session& session, Prompter& prompter, QWidget* parent,
                     const RecomputeSteps& steps) {
    if (league.folder.empty() || !saved(steps)) return;
    frmResetCalcKeep window(parent);
    if (window.exec() != QDialog::Accepted) return;
    // Only a copy carries the window's game count, so league.constants stays unchanged. The count
    // is narrowed to int16 for the setter.
    LeagueConstants c = league.constants;
    c.setUseEnterAvgGames(static_cast<std::int16_t>(window.games()));
    WindowWalk walk(parent, "Set Calculate Keep Averages", session, league.folder, prompter);
    const WalkResult result = resetCalcKeep(league.folder, c, walk.options());
    // The success message depends on report, while the reload still follows result.changed.
    if (walk.report(result, prompter)) prompter.message(CalcKeepSetMessage);
    reload(steps, result);
}

} // namespace tolvane
