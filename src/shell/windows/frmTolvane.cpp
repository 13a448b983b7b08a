#include "shell/windows/frmTolvane.h"

#include <signal.h>

#include <cerrno>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "altsheet/windows/frmAltStandings.h"
#include "awards/windows/AwardsCommands.h"
#include "awards/windows/frmABCForm.h"
#include "awards/windows/frmAwardsForm.h"
#include "awards/windows/frmEarnedAwards.h"
#include "files/windows/FileUtilityWindows.h"
#include "files/windows/frmBackup.h"
#include "finance/windows/TreasurerWeekFlow.h"
#include "finance/windows/frmCalc.h"
#include "finance/windows/frmCharges.h"
#include "finance/windows/frmFinance.h"
#include "finance/windows/frmPrizeFund2.h"
#include "league/RepairRecords.h"
#include "league/windows/frmAverageInfo.h"
#include "league/windows/frmCreateLeague.h"
#include "league/windows/frmLeagueType.h"
#include "league/windows/frmLoadData.h"
#include "league/windows/frmNewLeague.h"
#include "league/windows/frmNewLeagueOptions.h"
#include "league/windows/frmNewStart.h"
#include "reports/BuiltReports.h"
#include "reports/CommentEditor.h"
#include "reports/SeasonHighsReport.h"
#include "reports/StandingSheet.h"
#include "reports/windows/OtherPrintCommands.h"
#include "reports/windows/RecapCommands.h"
#include "reports/windows/ShowReport.h"
#include "reports/windows/frmConfigurePrintouts.h"
#include "reports/windows/frmEditor.h"
#include "reports/windows/frmNameEditor.h"
#include "rosters/RosterExplain.h"
#include "rosters/windows/RosterChanges.h"
#include "rosters/windows/frmEditTeams.h"
#include "scoring/windows/HighGames.h"
#include "scoring/windows/InputWeek.h"
#include "scoring/windows/MakeupGames.h"
#include "scoring/windows/ReInputWeek.h"
#include "scoring/windows/RecomputeScores.h"
#include "season/windows/frmSplitSeason.h"
#include "season/windows/frmStartSeason.h"
#include "session/Documents.h"
#include "session/windows/CalculatorHook.h"
#include "session/windows/Codec.h"
#include "session/windows/Desktop.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"
#include "setup/Schedule.h"
#include "setup/ScheduleReport.h"
#include "setup/windows/frmConfigtv.h"
#include "setup/windows/frmPairTeam.h"
#include "shell/LeagueChoice.h"
#include "shell/Reports.h"
#include "shell/ScreenSize.h"
#include "shell/StartUp.h"
#include "shell/windows/LeagueGlanceView.h"
#include "shell/windows/PublishWindow.h"
#include "shell/windows/frmAboutTolvane.h"
#include "shell/windows/frmGifPreview.h"
#include "shell/windows/frmSaveDadFiles.h"
#include "stats/windows/StatsCommands.h"
#include "stats/windows/frmSorts.h"

namespace tolvane {

namespace {

// Lengths on the status bar are kept in twips (1/1440 inch), as the progress strip counts them.
int twipsToPixels(const QWidget* w, int twips) {
    return twips * w->logicalDpiX() / 1440;
}

// The status bar: the status text across it, the "File Saved" box at its right end and the
// progress strip over the text while week files are read or written.
class StatusPicture : public QWidget {
public:
    StatusPicture(QWidget* text, QWidget* saved, QWidget* strip)
        : m_text(text), m_saved(saved), m_strip(strip) {
        for (QWidget* w : {text, saved, strip})
            w->setParent(this);
        setFixedHeight(std::max(twipsToPixels(this, 300), text->sizeHint().height()));
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        int savedWidth = m_saved->sizeHint().width();
        int savedLeft = width() - savedWidth - twipsToPixels(this, 200);
        m_saved->setGeometry(savedLeft, 0, savedWidth, height());
        m_text->setGeometry(0, 0, std::max(0, savedLeft - 4), height());
        m_strip->setGeometry(m_text->geometry());
    }

private:
    QWidget* m_text;
    QWidget* m_saved;
    QWidget* m_strip;
};

QString fromFileName(const std::string& name) {
    return fileNameToQString(name);
}

// When the league in `folder` was last backed up whole, kept in the user's settings.
QString lastBackupKey(const fs::path& folder) {
    return "LeagueGlance/lastBackup_" +
           QString::fromLatin1(QUrl::toPercentEncoding(pathToQString(folder)));
}

QSettings userSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
}

// What the configuration windows ask of the program around them: showing their reports.
ConfigWindowHooks configWindowHooks(Shell& shell) {
    ConfigWindowHooks hooks;
    hooks.showReport = [&shell](QWidget* over) {
        ShowReport(shell.league, shell.session, shell.prompter, ReportRequest{.plainText = true},
                   over);
    };
    return hooks;
}

// The roster changes the lineup window of score entry offers.
LineupRosterChanges lineupRosterChanges(Shell& shell) {
    return [&shell](LineupRosterChange change, QWidget* over) {
        return lineupRosterChange(shell.league, shell.prompter, change, over);
    };
}

} // namespace

frmTolvane::frmTolvane(Session& session, League& league, Prompter& prompter, QWidget* parent)
    : QMainWindow(parent), m_shell(league, session, prompter, *this),
      m_tempFolder(pathFromQString(editorCopyFolder())) {
    setObjectName("frmTolvane");
    setWindowTitle("Tolvane.  Version ");
    buildMenus();
    buildStatusBar();
    registerHandlers();
    applyMenus();
    // One calculator at a time, beside the window it was opened from: a window that runs modally
    // must be its parent, or the calculator would take no input while that window is open.
    setCalculatorOpener([this](QWidget* over) {
        QWidget* owner = over ? over->window() : this;
        if (m_calculator && m_calculator->parentWidget() == owner) {
            m_calculator->raise();
            m_calculator->activateWindow();
            return;
        }
        if (m_calculator) m_calculator->close();
        m_calculator = new frmCalc(m_shell.league.constants, m_shell.prompter, owner);
        m_calculator->show();
    });
}

frmTolvane::~frmTolvane() {
    setCalculatorOpener({});
}

void frmTolvane::buildMenus() {
    auto addItems = [this](QMenu* menu, const MenuDef& def, auto& self) -> void {
        menu->setToolTipsVisible(true);
        for (const MenuItemDef& item : def.items) {
            QString name = toQString(menuItemName(def.itemArray, item.index));
            QAction* action = nullptr;
            if (item.separator()) {
                action = menu->addSeparator();
            } else if (!item.submenu.empty()) {
                const MenuDef* subDef = findMenu(item.submenu);
                auto* sub = new QMenu(toQString(item.caption), menu);
                sub->setObjectName(toQString(item.submenu));
                m_menus.insert(sub->objectName(), sub);
                if (subDef) self(sub, *subDef, self);
                action = menu->addMenu(sub);
            } else {
                action = menu->addAction(toQString(item.caption));
                connect(action, &QAction::triggered, this, [this, name] { runMenuItem(name); });
            }
            action->setObjectName(name);
            m_actions.insert(name, action);
        }
    };
    for (const MenuDef& def : mainMenus()) {
        QMenu* menu = menuBar()->addMenu(toQString(def.caption));
        menu->setObjectName(toQString(def.control));
        m_menus.insert(menu->objectName(), menu);
        addItems(menu, def, addItems);
    }
}

void frmTolvane::buildStatusBar() {
    m_statusText = new QLineEdit;
    m_statusText->setObjectName("Text1");
    m_statusText->setReadOnly(true);
    m_statusText->setFocusPolicy(Qt::NoFocus);
    QFont bold = m_statusText->font();
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    m_statusText->setFont(bold);

    m_saved = new QCheckBox("File Saved");
    m_saved->setObjectName("Check1");
    m_saved->setFont(bold);
    m_saved->setLayoutDirection(Qt::RightToLeft); // the text on the left of the box
    m_saved->setChecked(true);
    // The box shows the state; it is not a control the user sets.
    m_saved->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_saved->setFocusPolicy(Qt::NoFocus);

    m_progressStrip = new QWidget;
    m_progressStrip->setObjectName("Picture2");
    m_progressLabel = new QLabel("Test", m_progressStrip);
    m_progressLabel->setObjectName("Label1");
    m_progressLabel->setFont(bold);
    m_progressLabel->setAutoFillBackground(true);
    QPalette red = m_progressLabel->palette();
    red.setColor(QPalette::Window, Qt::red);
    m_progressLabel->setPalette(red);
    m_progressStrip->hide();

    m_statusBar = new StatusPicture(m_statusText, m_saved, m_progressStrip);
    m_statusBar->setObjectName("Picture1");

    m_background = new QMdiArea;
    m_background->setObjectName("MDIBackground");
    m_background->viewport()->setMouseTracking(true);
    m_background->viewport()->installEventFilter(this);
    m_glance = new LeagueGlanceView;
    m_glance->setStepHandler([this](const std::string& item) {
        QAction* action = m_actions.value(toQString(item));
        if (action && action->isEnabled()) action->trigger();
    });
    auto* glanceLayout = new QVBoxLayout(m_background->viewport());
    glanceLayout->setContentsMargins(0, 0, 0, 0);
    glanceLayout->addWidget(m_glance);
    m_glance->hide();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_background, 1);
    layout->addWidget(m_statusBar);
    setCentralWidget(central);
}

void frmTolvane::registerHandlers() {
    Session& session = m_shell.session;
    Prompter& prompter = m_shell.prompter;
    registerListedReports();
    setMenuHandler("mnuFiles_1", [this] { fileCommand([this] { fileOpen(); }); });
    setMenuHandler("mnuFiles_2", [this] { fileCommand([this] { fileSave(); }); });
    setMenuHandler("mnuFiles_3",
                   [this] { fileCommand([this] { saveDataWindow(SaveDataPurpose::SaveAs); }); });
    setMenuHandler("mnuFiles_4",
                   [this] { fileCommand([this] { deleteFilesWindow(m_shell, this); }); });
    setMenuHandler("mnuFiles_6", [this] { fileCommand([this] { ChangeLeague(m_shell); }); });
    setMenuHandler("mnuFiles_8", [this] { fileCommand([this] { startLeagueOver(); }); });
    setMenuHandler("mnuFiles_9",
                   [this] { fileCommand([this] { removeLeagueWindow(m_shell, this); }); });
    setMenuHandler("mnuFiles_11", [this] {
        fileCommand([this] {
            if (backupWindow(m_shell, this))
                userSettings().setValue(lastBackupKey(m_shell.league.folder),
                                        QDateTime::currentSecsSinceEpoch());
        });
    });
    setMenuHandler("mnuFiles_12",
                   [this] { fileCommand([this] { restoreWindow(m_shell, this, true); }); });
    setMenuHandler("mnuUtil_8", [this] { writeDelimitedWindow(m_shell, this); });
    setMenuHandler("mnuFiles_7", [this] { fileCommand([this] { CreateLeagueCommand(m_shell); }); });
    // The converter is a program of its own; the item works once it is installed beside Tolvane.
    if (QFileInfo(converterProgram()).isExecutable())
        setMenuHandler("mnuFiles_13", [this] { fileCommand([this] { fileConvert(); }); });
    setMenuHandler("mnuFiles_15", [this, &prompter] {
        fileCommand([this, &prompter] {
            fs::path folder =
                m_shell.league.folder.empty() ? m_shell.session.ProgramDir : m_shell.league.folder;
            openTerminal(folder, prompter);
        });
    });
    setMenuHandler("mnuFiles_16", [this] { fileCommand([this] { fileExit(); }); });

    setMenuHandler("mnuEdit_7", [this] {
        editHighGames(m_shell.league, m_shell.session, m_shell.prompter, this,
                      [] { ShowHelp(HelpTopicNo::HighGames); });
    });
    setMenuHandler("mnuEdit_3", [this] { configure(ConfigStart::Schedule); });
    // The week's entry, after the week's pairing has been confirmed.
    auto inputWeek = [this, &session, &prompter](bool fromFile) {
        InputWeekSteps steps;
        steps.confirmPairing = [this, &session, &prompter] {
            // A position round pairs the teams by the standings; a split-season week may be
            // split before its pairing is taken.
            auto split = [this, &session, &prompter](QWidget* over) {
                splitSeasonWindow(m_shell.league, session, prompter, over);
                ShowSavedState();
            };
            return showPairTeam(this, m_shell.league, session, prompter,
                                standingPairingSource(m_shell.league), configWindowHooks(m_shell),
                                split) == PairTeamOutcome::Ok;
        };
        steps.askSaveData = [this] { return m_shell.AskSaveData(); };
        steps.reloadLatestWeek = [this] { ReloadLatestWeek(m_shell); };
        steps.savedStateChanged = [this] { ShowSavedState(); };
        steps.savePostedWeek = [this] { saveDataWindow(SaveDataPurpose::Posting); };
        steps.showAwardsAfterPosting = [this](QWidget* over) {
            showAwardsAfterPosting(m_shell.league, m_shell.session, m_shell.prompter,
                                   awardsNewsReport(), over);
        };
        steps.showHelp = [](HelpTopicNo topic) { ShowHelp(topic); };
        steps.rosterChanges = lineupRosterChanges(m_shell);
        steps.weeklyPayments = [this, &session, &prompter] {
            return editWeeklyPayments(m_shell.league, session, prompter, this);
        };
        if (fromFile)
            steps.scoreFileText = [this, &prompter] {
                return chooseScoreFileText(m_shell.league, prompter, this);
            };
        inputWeeklyScores(m_shell.league, session, prompter, this, steps);
        ShowStatus();
    };
    // A treasurer-only league enters no scores: its week is the weekly payments.
    auto treasurerInput = [this, &session, &prompter] {
        TreasurerWeekSteps steps;
        steps.askSaveData = [this] { return m_shell.AskSaveData(); };
        steps.reloadLatestWeek = [this] { ReloadLatestWeek(m_shell); };
        steps.saveWeek = [this] { saveDataWindow(SaveDataPurpose::Posting); };
        steps.savedStateChanged = [this] { ShowSavedState(); };
        treasurerWeek(m_shell.league, session, prompter, this, steps);
        ShowStatus();
    };
    setMenuHandler("mnuInput_1", [this, inputWeek, treasurerInput] {
        if (m_shell.league.constants.isTreasurerOnly())
            treasurerInput();
        else
            inputWeek(false);
    });
    setMenuHandler("mnuInput_4", [inputWeek] { inputWeek(true); });
    // The standing sheet: the comment editor first (unless passed by for this sheet), then the
    // sheet in the report window. A bypass holds for one sheet.
    setMenuHandler("mnuPrint_1", [this, &session, &prompter] {
        League& league = m_shell.league;
        StandingSheetSteps steps;
        steps.editComments = [&] { return showCommentEditor(league, session, prompter, this); };
        steps.showReport = [&] {
            ReportRequest request;
            request.explainLine = [&league](std::string_view line, int column) {
                return explainStandingSheetLine(league, line, column);
            };
            ShowReport(league, session, prompter, request, this);
        };
        standingSheetCommand(league, session, prompter, steps);
    });
    setMenuHandler("mnuConfig_5", [this, &session, &prompter] {
        showCommentEditor(m_shell.league, session, prompter, this);
    });
    setMenuHandler("mnuInput_2", [this, &session, &prompter] {
        ReInputSteps steps;
        steps.askSaveData = [this] { return m_shell.AskSaveData(); };
        steps.confirmPairing = [this, &session, &prompter] {
            // A position round is entered again in the order it was bowled.
            PairingSource source;
            source.fromTeamLines = true;
            return showPairTeam(this, m_shell.league, session, prompter, source,
                                configWindowHooks(m_shell)) == PairTeamOutcome::Ok;
        };
        steps.loadWeek = [this](const std::string& file) {
            m_shell.openWeek(file, m_shell.session.PriorFile);
        };
        steps.savedStateChanged = [this] { ShowSavedState(); };
        steps.showAwardsAfterPosting = [this](QWidget* over) {
            showAwardsAfterPosting(m_shell.league, m_shell.session, m_shell.prompter,
                                   awardsNewsReport(), over);
        };
        steps.showHelp = [](HelpTopicNo topic) { ShowHelp(topic); };
        steps.rosterChanges = lineupRosterChanges(m_shell);
        reInputWeeklyScores(m_shell.league, session, prompter, this, steps);
        ShowStatus();
    });
    setMenuHandler("mnuInput_3", [this, &session, &prompter] {
        MakeupSteps steps;
        steps.askSaveData = [this] { return m_shell.AskSaveData(); };
        steps.chooseWeekFile = [this] {
            return frmLoadData::choose(m_shell.session, m_shell.prompter, this);
        };
        steps.reloadLatestWeek = [this] { ReloadLatestWeek(m_shell); };
        steps.showHelp = [](HelpTopicNo topic) { ShowHelp(topic); };
        makeupGames(m_shell.league, session, prompter, this, steps);
        ShowStatus();
    });
    setMenuHandler("mnuPrint_14", [this, &session, &prompter] {
        std::string error = WriteLeagueScheduleReport(m_shell.league);
        if (!error.empty())
            prompter.message(error, "", Icon::Exclamation);
        else
            ShowReport(m_shell.league, session, prompter, ReportRequest{.plainText = true}, this);
    });
    registerRecapHandlers();
    registerRecomputeHandlers();
    registerStatsHandlers();
    registerPrintoutHandlers();
    registerAwardHandlers();
    setMenuHandler("mnuEdit_1", [this] { editRosterAt(0); });
    // Adding, removing, swapping and ordering teams, bowlers and subs.
    for (const RosterMenuCommand& command : rosterChangeCommands())
        setMenuHandler(command.item, [this, run = command.run] {
            RosterChangeContext x{m_shell.league,
                                  m_shell.session,
                                  m_shell.prompter,
                                  this,
                                  [this] { return m_shell.AskSaveData(); },
                                  [this] { configure(ConfigStart::NewSchedule); }};
            run(x);
        });
    setMenuHandler("mnuUtil_5", [this] { editRosterAt(26); });
    registerFinanceHandlers();
    setMenuHandler("mnuPrint_19", [this, &session, &prompter] {
        ShowReadme(m_shell.league, session, prompter, this);
    });
    setMenuHandler("mnuUtil_11", [this] { shrinkOrExpand(); });
    setMenuHandler("mnuGif_1", [this, &session, &prompter] {
        publishLeagueSite(m_shell.league, session.LeagueFile, prompter, this);
    });
    setMenuHandler("mnuGif_2", [this, &prompter] {
        frmGifPreview preview(m_shell.league, prompter, this);
        preview.exec();
    });
    setMenuHandler("mnuConfig_1", [this] { configure(ConfigStart::Configure); });
    setMenuHandler("mnuConfig_6", [this, &prompter] {
        frmNameEditor editors(m_shell.league, prompter, this);
        editors.exec();
    });
    setMenuHandler("mnuConfig_7", [this] { repairRecordsCommand(); });

    setMenuHandler("mnuHelp_1", [] { ShowHelpContents(); });
    setMenuHandler("mnuHelp_2", [] { SearchHelp(); });
    setMenuHandler("mnuHelp_4", [this, &session, &prompter] {
        frmAboutTolvane about(session, prompter, this);
        about.exec();
    });
    setMenuHandler("mnuHelp_7", [] { ShowHelp(HelpTopicNo::TechnicalHelp); });
    setMenuHandler("mnuHelp_9",
                   [&session, &prompter] { RunAcrobat(session.ProgramFilesDir, prompter); });
}

// The reports of the program's list that name a Print menu item: each is built from the open week
// and shown in the report window. Items with steps of their own before the report (the standing
// sheet's comment editor, the recaps' options) get their handlers after these, which replace them.
void frmTolvane::registerListedReports() {
    for (const ReportKind& kind : allReports()) {
        if (kind.menuItem.empty()) continue;
        setMenuHandler(toQString(kind.menuItem), [this, &kind] {
            Session& session = m_shell.session;
            session.ReportTitle = std::string(kind.title);
            if (const auto request =
                    printReport(kind, m_shell.league, session.LeagueFile, m_shell.prompter))
                ShowReport(m_shell.league, session, m_shell.prompter, *request, this);
        });
    }
}

// The league's money: the weekly payments (saved with the week on Exit; Cancel changes nothing),
// the prize fund and the financial sheet. The Financial Printouts are reports of the program's
// list (registerListedReports).
void frmTolvane::registerFinanceHandlers() {
    Session& session = m_shell.session;
    Prompter& prompter = m_shell.prompter;
    setMenuHandler("mnuEdit_12", [this, &session, &prompter] {
        if (editWeeklyPayments(m_shell.league, session, prompter, this))
            m_shell.saveWeekAndEnableMenus();
        ShowSavedState();
    });
    setMenuHandler("mnuUtil_4", [this, &session, &prompter] {
        editPrizeFund(m_shell.league, session, prompter, this);
    });
    setMenuHandler("mnuUtil_6", [this, &session, &prompter] {
        editFinanceSheet(m_shell.league, session, prompter, this);
    });
}

// The recap sheets: the classic and true recaps print the week's pairing from the lane schedule
// (a position round already bowled keeps the order it was bowled in); the individual sheets read
// the chosen week files.
void frmTolvane::registerRecapHandlers() {
    auto steps = [this] {
        RecapSteps s;
        s.configureLanes = [this] { configure(ConfigStart::Schedule); };
        s.teamOrder = [this] {
            PairingSource source;
            source.fromTeamLines = true;
            LoadWeekPairing(m_shell.league, 0, source);
            return std::vector<int>(m_shell.league.TeamOrder.begin(),
                                    m_shell.league.TeamOrder.end());
        };
        s.askSaveData = [this] { return m_shell.AskSaveData() != Answer::Cancel; };
        s.chooseWeekFiles = [this](const std::vector<std::string>& files) {
            return frmBackup::choose("Individual Recaps", files, HelpTopicNo::RecapWeeks, this);
        };
        return s;
    };
    setMenuHandler("mnuPrint_2", [this, steps] {
        TrueRecapCommand(m_shell.league, m_shell.session, m_shell.prompter, steps(), this);
    });
    setMenuHandler("mnuPrint_3", [this, steps] {
        ClassicRecapCommand(m_shell.league, m_shell.session, m_shell.prompter, steps(), this);
    });
    setMenuHandler("mnuPrint_9", [this, steps] {
        IndividualRecapsCommand(m_shell.league, m_shell.session, m_shell.prompter, steps(), this);
    });
    setMenuHandler("mnuConfig_3", [this] {
        ConfigureRecapsCommand(m_shell.league, m_shell.session, m_shell.prompter, this);
    });
    setMenuHandler("mnuAccessories_2", [] { ShowHelp(HelpTopicNo::RecapSheets); });
}

// "&Recompute or Update Scores": the commands work on the week files and load the newest week
// once they wrote any; the rebuilt highs are then shown in the report window.
void frmTolvane::registerRecomputeHandlers() {
    using Command = void (*)(League&, Session&, Prompter&, QWidget*, const RecomputeSteps&);
    const std::pair<const char*, Command> commands[] = {
        {"mnuUpdate_1", UpdateHighScoresCommand},   {"mnuUpdate_2", UpdateTeamScoresCommand},
        {"mnuUpdate_3", UpdateBowlerScoresCommand}, {"mnuUpdate_4", EnteringAveragesCommand},
        {"mnuUpdate_5", RecomputeHandicapsCommand}, {"mnuUpdate_6", CalcKeepCommand},
    };
    for (const auto& [item, command] : commands)
        setMenuHandler(item, [this, command = command] {
            RecomputeSteps steps;
            steps.askSaveData = [this] { return m_shell.AskSaveData(); };
            steps.reloadLatestWeek = [this] { ReloadLatestWeek(m_shell); };
            steps.showHighScoresReport = [this] {
                League& league = m_shell.league;
                if (PrintSeasonHighsReport(league, m_shell.prompter))
                    ShowReport(league, m_shell.session, m_shell.prompter, ReportRequest{}, this);
            };
            command(m_shell.league, m_shell.session, m_shell.prompter, this, steps);
            ShowStatus();
        });
}

// What a walk over the week files started from another window needs of the main window: the
// unsaved-data question first, and the newest week loaded again once files were written.
RecomputeSteps frmTolvane::walkSteps() {
    RecomputeSteps steps;
    steps.askSaveData = [this] { return m_shell.AskSaveData(); };
    steps.reloadLatestWeek = [this] { ReloadLatestWeek(m_shell); };
    return steps;
}

StatsHooks frmTolvane::altSheetHooks() {
    StatsHooks hooks;
    hooks.recompute = walkSteps();
    return hooks;
}

// The sorts and the statistics lists. The sorts window works on its own copy of the week, so it
// may stay open beside any other work; it closes when the league it was opened on is closed.
void frmTolvane::registerStatsHandlers() {
    setMenuHandler("mnuSorts_1", [this] { openSorts(100); });
    setMenuHandler("mnuSorts_2", [this] { openSorts(200); });
    setMenuHandler("mnuPrint_7", [this] {
        FinalAveragesCommand(m_shell.league, m_shell.session, m_shell.prompter, this);
    });
    setMenuHandler("mnuPrint_8", [this] {
        MostImprovedCommand(m_shell.league, m_shell.session, m_shell.prompter, StatsHooks{}, this);
    });
    // The alternate standing sheet: its list window first (unless passed by), then the sheet of
    // the selected sections; the Configure menu opens the list window alone.
    setMenuHandler("mnuPrint_4", [this] {
        League& league = m_shell.league;
        altStandingSheetCommand(
            league, m_shell.session, m_shell.prompter, altSheetHooks(), this,
            [&] { ShowReport(league, m_shell.session, m_shell.prompter, ReportRequest{}, this); });
    });
    // The standing sheet's options beside a preview of the sheet, on a copy of the open week.
    setMenuHandler("mnuConfig_2", [this] {
        frmConfigurePrintouts::configure(m_shell.league, m_shell.session, m_shell.prompter, this,
                                         walkSteps());
        ShowStatus();
    });
    setMenuHandler("mnuConfig_4", [this] {
        frmAltStandings::edit(m_shell.league, m_shell.session, m_shell.prompter, altSheetHooks(),
                              this);
    });
}

frmSorts* frmTolvane::sortsWindow() const {
    return m_sorts;
}

void frmTolvane::openSorts(int escCode) {
    const SortsTab tab = escCode == 100 ? SortsTab::Teams : SortsTab::Bowlers;
    if (!m_sorts)
        m_sorts = new frmSorts(m_shell.league, m_shell.session, m_shell.prompter, tab, this);
    m_sorts->showTab(tab);
    m_sorts->showMaximized();
    m_sorts->raise();
    m_sorts->activateWindow();
}

// The Print menu's printouts that ask something first: the score sheets and the handicap table
// (their windows), the preset newspaper report and the newspaper window. They replace the
// handlers of the program's list of reports; the other printouts are run from that list.
void frmTolvane::registerPrintoutHandlers() {
    using Command = void (*)(League&, Session&, Prompter&, QWidget*);
    const std::pair<const char*, Command> items[] = {{"mnuPrint_5", ScoreSheetCommand},
                                                     {"mnuPrint_12", HandicapSheetCommand},
                                                     {"mnuNews_1", PresetNewsCommand},
                                                     {"mnuNews_2", ConfigureNewsCommand}};
    for (const auto& [item, command] : items)
        setMenuHandler(item, [this, command = command] {
            command(m_shell.league, m_shell.session, m_shell.prompter, this);
        });
}

// The association award forms and the Earned Awards window of the Print menu.
void frmTolvane::registerAwardHandlers() {
    setMenuHandler("Awards_1", [this] {
        frmABCForm form(m_shell.league, m_shell.session, m_shell.prompter, this);
        form.exec();
    });
    setMenuHandler("Awards_2", [this] {
        frmAwardsForm form(m_shell.league, m_shell.session, m_shell.prompter, this);
        form.exec();
    });
    setMenuHandler("Awards_3", [this] {
        frmEarnedAwards window(m_shell.league, m_shell.session, m_shell.prompter,
                               awardsNewsReport(), this);
        window.exec();
    });
}

// The earned awards end with the league's configured newspaper report when the league asks.
NewsReportText frmTolvane::awardsNewsReport() const {
    return configuredNewspaperText;
}

// The configuration window edits a copy; only OK changes the league. A change of the
// treasurer-only switch changes which Input items the menus offer.
void frmTolvane::configure(ConfigStart start) {
    auto result = openConfiguration(this, m_shell.league, m_shell.session, m_shell.prompter, start,
                                    configWindowHooks(m_shell));
    if (result && result->treasurerOnlyChanged) m_shell.EnableMenus();
}

// A league without a lane schedule is taken to the Schedule tab to build one.
void frmTolvane::configureSchedule() {
    configure(ConfigStart::Schedule);
}

void frmTolvane::setMenuHandler(const QString& item, std::function<void()> handler) {
    m_handlers.insert(item, std::move(handler));
    applyMenus();
}

void frmTolvane::applyMenus() {
    const MenuState& state = m_shell.menus;
    for (const MenuDef& def : mainMenus()) {
        QAction* menuAction = m_menus.value(toQString(def.control))->menuAction();
        menuAction->setEnabled(state.enabled(def.control));
        menuAction->setVisible(state.visible(def.control));
    }
    auto applyItems = [&](const MenuDef& def) {
        for (const MenuItemDef& item : def.items) {
            if (item.separator()) continue;
            std::string name = menuItemName(def.itemArray, item.index);
            QAction* action = m_actions.value(toQString(name));
            bool available = !item.submenu.empty() || m_handlers.contains(toQString(name));
            action->setEnabled(state.enabled(name) && available);
            action->setVisible(state.visible(name));
            action->setToolTip(available ? QString() : QString(NotAvailableTip));
        }
    };
    for (const MenuDef& def : mainMenus())
        applyItems(def);
    for (const MenuDef& def : subMenus())
        applyItems(def);
    m_actions.value("mnuInput_1")->setText(toQString(state.inputCaption()));
}

void frmTolvane::runMenuItem(const QString& name) {
    auto handler = m_handlers.value(name);
    if (!handler) return;
    handler();
    applyMenus();
    ShowSavedState();
    refreshGlance();
}

void frmTolvane::fileCommand(const std::function<void()>& command) {
    command();
    // The sorts window belongs to the league it was opened on.
    if (m_sorts && m_sorts->folder() != m_shell.league.folder) m_sorts->close();
    m_shell.startingUp = false;
    ShowSavedState();
    ShowStatus();
    applyMenus();
    refreshGlance();
}

void frmTolvane::refreshGlance() {
    const League& league = m_shell.league;
    if (!m_shell.menus.leagueLoaded() || league.folder.empty()) {
        m_glance->hide();
        return;
    }
    std::optional<long long> lastBackup;
    const QVariant backup = userSettings().value(lastBackupKey(league.folder));
    if (backup.isValid()) lastBackup = backup.toLongLong();
    const WeekChecklist done =
        weekChecklist(league, m_shell.session.LeagueFile, m_shell.session.DataChanged, lastBackup);
    const StandingSheetFiles files =
        readStandingSheetFiles(league.folder, league.constants, league.NumTeams);
    m_glance->setGlance(
        buildLeagueGlance(league, files.names, files.schedule ? &*files.schedule : nullptr, done));
    m_glance->setVisible(true);
}

void frmTolvane::placeWindow() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect g = screen->geometry();
    setGeometry(g.x(), g.y(), g.width(), g.height() - twipsToPixels(this, 400));
}

bool frmTolvane::Main() {
    Session& session = m_shell.session;
    session.DataChanged = false;
    placeWindow();

    // One writer per program folder: another Tolvane, or tolvane-cli posting a week, would write
    // over the week files this one saves. A folder that cannot hold a lock file is run unlocked.
    m_lock = std::make_unique<ProgramLock>();
    if (m_lock->take(session.ProgramDir) == ProgramLock::Result::Held) {
        m_lock.reset();
        QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        m_shell.prompter.message(alreadyRunningMessage(fromQString(program)), "",
                                 Icon::Exclamation);
        return false;
    }

    session.VersionStr = programVersionStr();
    SetCaption();
    InitHelp(fromFileName((session.ProgramFilesDir / "help").string()), this);
    show();

    m_shell.InitArrays();
    ShowSavedState();
    m_shell.DisableMenus();
    m_shell.deleteLeagueEnabled = true;
    m_shell.startingUp = true;
    applyMenus();
    runMenuItem("mnuFiles_6");
    return true;
}

void frmTolvane::ShowStatus() {
    HideProgress();
    m_statusText->setText(toQString(m_shell.statusText()));
    SetCaption();
}

void frmTolvane::SetCaption() {
    setWindowTitle(toQString(m_shell.caption()));
}

void frmTolvane::ShowSavedState() {
    m_saved->setChecked(!m_shell.session.DataChanged);
}

void frmTolvane::StepProgress() {
    if (m_progress == 0) m_progress = 1000;
    m_progressStrip->show();
    ++m_progress;
    int barTwips = m_statusBar->width() * 1440 / std::max(1, logicalDpiX());
    if (m_progress >= barTwips) {
        m_progress = 100;
        m_progressLabel->resize(0, m_progressStrip->height());
    }
    m_progressLabel->setGeometry(0, 0, twipsToPixels(this, m_progress), m_progressStrip->height());
    m_progressLabel->setText(fromFileName(m_shell.session.LeagueFile));
}

void frmTolvane::HideProgress() {
    m_progress = 0;
    m_progressLabel->resize(0, m_progressLabel->height());
    m_progressStrip->hide();
}

void frmTolvane::endNow() {
    m_ending = true;
    close();
}

void frmTolvane::saveDataWindow(SaveDataPurpose purpose, bool reInput) {
    frmSaveDadFiles window(m_shell, purpose, reInput, this);
    window.exec();
}

bool frmTolvane::mayEnd() {
    if (!m_shell.AskExit()) return false;
    DeleteTempScreens(m_tempFolder);
    return true;
}

void frmTolvane::closeEvent(QCloseEvent* event) {
    if (m_ending || mayEnd()) {
        m_ending = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void frmTolvane::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        ShowSavedState();
        HideProgress();
    }
    QMainWindow::changeEvent(event);
}

bool frmTolvane::eventFilter(QObject* watched, QEvent* event) {
    // Moving over the background refreshes the status bar unless it already names a week file.
    if (watched == m_background->viewport() && event->type() == QEvent::MouseMove &&
        !m_statusText->text().contains("tvl", Qt::CaseInsensitive)) {
        ShowStatus();
        ShowSavedState();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmTolvane::fileOpen() {
    if (m_shell.AskSaveData() == Answer::Cancel) return;
    LoadDataCommand(m_shell);
    ShowStatus();
}

void frmTolvane::fileSave() {
    if (m_shell.saveWeekAndEnableMenus()) m_shell.prompter.message("    File Saved");
}

void frmTolvane::fileConvert() {
    // The converted files replace the league's week in memory, so unsaved changes are offered
    // for saving first; the load is offered when Upvane has ended.
    if (m_shell.AskSaveData() == Answer::Cancel) return;
    startConverter();
}

void frmTolvane::converterFinished(const std::string& leagueFolder) {
    // A league opened while Upvane ran stays open.
    if (!m_shell.session.LeagueFolder.empty()) return;
    m_shell.enterLeagueFolder(leagueFolder);
    m_shell.prompter.message("Click load to load in the last week");
    LoadDataCommand(m_shell);
}

void frmTolvane::fileExit() {
    if (!mayEnd()) return;
    m_ending = true;
    close();
}

void frmTolvane::shrinkOrExpand() {
    std::optional<int> percent = askShrinkValue(m_shell.league, m_shell.prompter);
    if (!percent) return;
    if (isMinimized() || isMaximized()) {
        m_shell.prompter.message(ShrinkCannotResize);
        return;
    }
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) resize(width(), screen->geometry().height() * *percent / 100);
}

// The roster editor's "&Open" goes through the main window's open command; its "&Save Tvl"
// refreshes the saved indicator.
void frmTolvane::editRosterAt(int escCode) {
    RosterEditorHooks hooks;
    hooks.openWeek = [this] {
        if (m_shell.AskSaveData() == Answer::Cancel) return false;
        const bool loaded = LoadDataCommand(m_shell);
        ShowStatus();
        ShowSavedState();
        applyMenus();
        return loaded;
    };
    hooks.savedStateChanged = [this] { ShowSavedState(); };
    editRoster(m_shell.league, m_shell.session, m_shell.prompter, rosterStartFromCode(escCode),
               this, hooks);
    ShowSavedState();
}

// File item 8: the new season replaces the week in memory, so unsaved changes are offered for
// saving first; once it stands, the schedule of the new season is set on the Schedule tab.
void frmTolvane::startLeagueOver() {
    if (m_shell.AskSaveData() == Answer::Cancel) return;
    const std::optional<StartOverResult> result =
        startSeasonOverWindow(m_shell.league, m_shell.session, m_shell.prompter, this);
    DeleteTempScreens(m_tempFolder);
    if (!result) return;
    m_shell.EnableMenus();
    m_shell.prompter.message(startOverDoneMessage(*result), StartSeasonTitle);
    ShowStatus();
    configure(ConfigStart::Schedule);
    ShowSavedState();
}

void frmTolvane::repairRecordsCommand() {
    RepairResult result = RepairRecords(m_shell.league, m_shell.session, m_shell.prompter);
    // A renumbered team or person got a placeholder name: the roster editor lets it be typed.
    if (result.openRosterEditor) editRosterAt(0);
    ShowSavedState();
}

// The windows the league flows open.

std::optional<std::string> frmTolvane::chooseLeagueFolder(const std::vector<std::string>& folders) {
    return frmNewLeague::choose(folders, this);
}

std::optional<std::string> frmTolvane::loadData() {
    return frmLoadData::choose(m_shell.session, m_shell.prompter, this, loadDataWeekTools(m_shell));
}

std::optional<NewLeagueOption> frmTolvane::newLeagueOptions() {
    return frmNewLeagueOptions::choose([this](NewLeagueOption o) { return optionAvailable(o); },
                                       this);
}

bool frmTolvane::optionAvailable(NewLeagueOption option) const {
    if (option == NewLeagueOption::RestoreBackup || option == NewLeagueOption::StartNewLeague)
        return true;
    return option == NewLeagueOption::ConvertFiles && QFileInfo(converterProgram()).isExecutable();
}

bool frmTolvane::configureNewLeague() {
    auto result = openConfiguration(this, m_shell.league, m_shell.session, m_shell.prompter,
                                    ConfigStart::Configure, configWindowHooks(m_shell));
    ShowStatus();
    return result && result->startNewLeague;
}

std::optional<CreateLeagueResult> frmTolvane::createLeague() {
    return frmCreateLeague::create(m_shell.session, m_shell.prompter, this);
}

std::optional<AverageEntryMode> frmTolvane::averageInformation() {
    return frmAverageInfo::choose(m_shell.prompter, this);
}

TeamEntryEnd frmTolvane::enterTeams(NewLeagueStartup& startup) {
    return frmNewStart::enter(startup, m_shell.league, m_shell.prompter, this);
}

std::optional<LeagueType> frmTolvane::leagueType() {
    return frmLeagueType::choose(this);
}

void frmTolvane::restoreBackup() {
    // A new league's flow opens Load Data itself once the choice is carried out.
    restoreWindow(m_shell, this, !m_shell.session.NewLeague);
}

ShellWindows::DeleteFilesResult frmTolvane::deleteFiles() {
    return deleteFilesWindow(m_shell, this);
}

void frmTolvane::startConverter() {
    if (m_converterPid != 0) {
        m_shell.prompter.message("The converter is already running.");
        return;
    }
    // Upvane converts into the open league's folder, named to it explicitly; it asks before
    // it replaces league files that are already there.
    const std::string leagueFolder = m_shell.session.LeagueFolder;
    if (leagueFolder.empty() || m_shell.league.folder.empty()) {
        m_shell.prompter.message("Choose or create the league to convert the files into first.");
        return;
    }
    // The program folder's lock is handed to this Upvane: it may write into the league this
    // window has closed, while tolvane-cli and other programs are still kept out.
    QProcess converter;
    converter.setProgram(converterProgram());
    converter.setArguments({"--to", fromFileName(m_shell.league.folder.string())});
    converter.setWorkingDirectory(QCoreApplication::applicationDirPath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (m_lock && m_lock->held())
        environment.insert(LockHandoverVariable,
                           QString::number(QCoreApplication::applicationPid()));
    converter.setProcessEnvironment(environment);
    qint64 pid = 0;
    if (!converter.startDetached(&pid) || pid <= 0) {
        m_shell.prompter.message("The converter program " + fromQString(converterProgram()) +
                                     " could not be started.",
                                 "", Icon::Stop);
        return;
    }
    m_converterPid = pid;
    // Nothing of the league stays open while its files are replaced; the load is offered when
    // Upvane has ended (a new league's start-up is then done by the converted files).
    m_shell.ResetToProgramDir();
    m_shell.InitArrays();
    m_shell.DisableMenus();
    m_shell.session.NewLeague = false;
    // Upvane runs on its own (it outlives Tolvane); its end is noticed by looking for it.
    auto* watch = new QTimer(this);
    watch->setInterval(500);
    connect(watch, &QTimer::timeout, this, [this, watch, leagueFolder] {
        if (::kill(static_cast<pid_t>(m_converterPid), 0) == 0 || errno == EPERM) return;
        watch->deleteLater();
        m_converterPid = 0;
        fileCommand([this, leagueFolder] { converterFinished(leagueFolder); });
    });
    watch->start();
}

} // namespace tolvane
