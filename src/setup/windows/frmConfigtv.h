#pragma once
// The configuration window ("Configuration"): eight tabs of league rules over the configuration
// form, OK / Cancel / Help, and the Files, Print and Help menus. The window shows the form and
// forwards every entry to it; it edits a copy, so Cancel leaves the league as it was.
//
// The main window opens it through openConfiguration():
//     "&Configure League Information": openConfiguration(this, league, session, prompter,
//                                                         ConfigStart::Configure, hooks)
//     "Edit &Date and Schedule":       ... ConfigStart::Schedule ...
// and, when a result comes back, refreshes "File Saved" (result->dataChanged) and, when
// result->treasurerOnlyChanged, sets up its Input menu again from the constants' TreasurerOnly
// (MenuState::EnableMenus with MenuConditions::treasurerOnly = league.constants.isTreasurerOnly()).

#include <QDialog>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "session/HelpTopics.h"
#include "setup/ConfigSession.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableView;

namespace tolvane {

class LaneTableModel;
class ScheduleTab;

// What the window asks of the program around it.
struct ConfigWindowHooks {
    // The "&Help" button and menu: the help topic by number (ShowHelpTopic when not set).
    std::function<void(HelpTopicNo topic)> showHelp;
    // "Print &Configuration Report" and "Print &Schedule": shows the report text file just written
    // ("Screen.Txt" of the league folder) over the window `over`. The report windows sit above the
    // setup windows, so whoever opens the configuration hands them in (the main window does);
    // without it the report is written and not shown.
    std::function<void(QWidget* over)> showReport;
};

class frmConfigtv : public QDialog {
    Q_OBJECT
public:
    frmConfigtv(ConfigSession& session, Prompter& prompter, ConfigWindowHooks hooks = {},
                QWidget* parent = nullptr);
    ~frmConfigtv() override;

    // What OK did; nothing after Cancel or Exit.
    const std::optional<ConfigResult>& result() const { return m_result; }

    QWidget* control(std::string_view name) const;
    QTabWidget* tabs() const { return m_tabs; }
    bool movingForward() const { return m_movingForward; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    // Esc and the window's close box: Cancel with its question.
    void reject() override;

private:
    void buildMenus(QMenuBar* bar);
    QWidget* buildTab(int tab);
    void sync();

    void focusChanged(QWidget* old, QWidget* now);
    bool leaveBox(std::string_view name);
    bool commitFocusedBox();
    void goToBox(std::string_view name);
    void selectTab(int tab);
    void moveFocus(bool forward);
    std::string nameOf(QObject* widget) const;
    std::string boxText(QLineEdit* edit) const;

    void okClicked();
    void askCancel();
    void exitClicked();
    void helpClicked();
    void printReport();
    void moreOptions();
    void tabChanged(int index);

    ConfigSession& m_session;
    Prompter& m_prompter;
    ConfigWindowHooks m_hooks;
    std::map<std::string, QWidget*, std::less<>> m_controls;
    std::map<std::string, QLabel*, std::less<>> m_labels; // the label of each box
    QTabWidget* m_tabs = nullptr;
    QStatusBar* m_status = nullptr;
    QLabel* m_totalPoints = nullptr;
    QTableView* m_grid = nullptr;
    LaneTableModel* m_laneModel = nullptr;
    ScheduleTab* m_scheduleTab = nullptr;
    QMetaObject::Connection m_focusConnection;
    bool m_movingForward = false;
    bool m_inFocusChange = false;
    bool m_refused = false; // the last box left refused its entry and took the focus back
    bool m_closing = false;
    std::optional<ConfigResult> m_result;
};

// Opens the configuration window over `parent` and returns what OK did, or nothing when the window
// was cancelled or left with Exit (the league and its files are then exactly as they were).
std::optional<ConfigResult> openConfiguration(QWidget* parent, League& league, Session& session,
                                              Prompter& prompter, ConfigStart start,
                                              const ConfigWindowHooks& hooks = {});

} // namespace tolvane
