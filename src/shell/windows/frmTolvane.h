#pragma once
// The main window: the menu bar, the status bar ("Picture1": the status text "Text1", the
// "File Saved" box "Check1", the progress strip "Picture2" with "Label1") and the start-up. It
// forwards every command to the shell's core (Shell, LeagueChoice) and opens the windows the
// core asks for.
//
// Menus and items carry the names of the menu table (shell/MainMenu.h): a menu its control name
// (QMenu "mnuFilesMain"), an item or separator "<array>_<index>" (QAction "mnuFiles_6"), a
// submenu its control name with its item's action named as the item ("mnuEdit_2" opens QMenu
// "mnuArrangeMain").
//
// Hooking a window into a menu item: register a handler for the item's name with
// setMenuHandler("mnuEdit_7", [this] { ... }). An item is enabled only when the enabling rules
// allow it and it has a handler; items without one stay disabled and say that the function is
// not available in this version.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "awards/AwardsRun.h"
#include "scoring/windows/RecomputeScores.h"
#include "session/WeekFileNames.h"
#include "setup/ConfigSession.h"
#include "shell/Shell.h"
#include "stats/windows/StatsCommands.h"
#include "store/ProgramLock.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QSettings;

namespace tolvane {
class frmCalc;
}

namespace tolvane {

class frmSorts;

class frmTolvane : public QMainWindow, private ShellWindows {
    Q_OBJECT
public:
    frmTolvane(Session& session, League& league, Prompter& prompter, QWidget* parent = nullptr);
    ~frmTolvane() override;

    // The start-up: places the window, refuses a second instance on the same program folder
    // (false, after saying so), shows the window and opens a league as File item 6 does.
    bool Main();

    Shell& shell() { return m_shell; }
    QAction* menuItem(const QString& name) const { return m_actions.value(name); }
    QMenu* menu(const QString& control) const { return m_menus.value(control); }
    void setMenuHandler(const QString& item, std::function<void()> handler);
    // Applies the menu rules' state (and which items have a handler) to the menu bar.
    void applyMenus();

    void ShowStatus();
    void SetCaption();
    // The league at a glance: built again from the open week and shown (hidden while no league
    // is open). Runs after every menu command, so a week loaded, posted or saved shows at once.
    void refreshGlance();
    void ShowSavedState();
    void StepProgress();
    void HideProgress();
    int progressCounter() const { return m_progress; }
    // The converter started from the File menu while it runs, else 0.
    qint64 converterPid() const { return m_converterPid; }

    // The program ends at once, without questions.
    void endNow();
    // Where the temporary report copies are removed when the program ends.
    void setTempFolder(const fs::path& folder) { m_tempFolder = folder; }

    // The Save Data window over the open league (File Save As, and the end of a posting).
    void saveDataWindow(SaveDataPurpose purpose, bool reInput = false);

    // The sorts window while it is open.
    frmSorts* sortsWindow() const;

    inline static const char* NotAvailableTip = "This function is not available in this version.";

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ShellWindows
    std::optional<std::string> chooseLeagueFolder(const std::vector<std::string>& folders) override;
    std::optional<std::string> loadData() override;
    std::optional<NewLeagueOption> newLeagueOptions() override;
    bool optionAvailable(NewLeagueOption option) const override;
    bool configureNewLeague() override;
    bool createLeagueAvailable() const override { return true; }
    std::optional<CreateLeagueResult> createLeague() override;
    std::optional<AverageEntryMode> averageInformation() override;
    TeamEntryEnd enterTeams(NewLeagueStartup& startup) override;
    std::optional<LeagueType> leagueType() override;
    void restoreBackup() override;
    DeleteFilesResult deleteFiles() override;
    void startConverter() override;
    void configureSchedule() override;
    void stepProgressStrip() override { StepProgress(); }
    void hideProgressStrip() override { HideProgress(); }

    void buildMenus();
    void configure(ConfigStart start);
    void buildStatusBar();
    void placeWindow();
    void registerListedReports();
    void registerRecapHandlers();
    void registerRecomputeHandlers();
    RecomputeSteps walkSteps();
    StatsHooks altSheetHooks();
    void registerStatsHandlers();
    // The sorts window on its team tab (escCode 100) or bowler tab (200); one at a time.
    void openSorts(int escCode);
    void registerPrintoutHandlers();
    void registerAwardHandlers();
    // The newspaper report the awards report ends with when the league asks for it: the
    // configured one, as the program's list of reports builds it.
    NewsReportText awardsNewsReport() const;
    void registerFinanceHandlers();
    void registerHandlers();
    void runMenuItem(const QString& name);
    // Runs a File command: afterwards the start-up flag is cleared and the status refreshed.
    void fileCommand(const std::function<void()>& command);

    void fileOpen();
    void fileSave();
    void fileConvert();
    // Upvane has ended: the league it converted into is offered for loading.
    void converterFinished(const std::string& leagueFolder);
    void fileExit();
    void shrinkOrExpand();
    void startLeagueOver();
    void repairRecordsCommand();
    void editRosterAt(int escCode);
    bool mayEnd();

    Shell m_shell;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, std::function<void()>> m_handlers;

    QMdiArea* m_background = nullptr;
    class LeagueGlanceView* m_glance = nullptr;
    QWidget* m_statusBar = nullptr;
    QLineEdit* m_statusText = nullptr;
    QCheckBox* m_saved = nullptr;
    QWidget* m_progressStrip = nullptr;
    QLabel* m_progressLabel = nullptr;
    int m_progress = 0;

    std::unique_ptr<ProgramLock> m_lock; // this window's program folder, while it runs
    fs::path m_tempFolder;
    bool m_ending = false;
    qint64 m_converterPid = 0;      // Upvane while it runs (started detached, watched by a timer)
    QPointer<frmSorts> m_sorts;     // the sorts window while it is open
    QPointer<frmCalc> m_calculator; // the calculator window while it is open
};

} // namespace tolvane
