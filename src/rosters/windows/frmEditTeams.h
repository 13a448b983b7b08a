#pragma once
// "Edit Teams Bowlers and Subs": the teams grid (MSFlexGrid1), the bowlers-and-subs grid
// (MSFlexGrid2), the names-and-addresses grid (MSFlexGrid3) and the single-screen team page
// (SSTab2) on the tabs of SSTab1, over one editing session. "&OK" (Command1) writes the edited
// cells back; "&Cancel" (Command2) asks and discards; "Open up blank rows" (Check1) shows the empty
// roster places. Menus: Files (E&xit, asking before it discards edits), Print, Options (stored with
// the rest on OK), Helpfull Tips; a tool bar (Toolbar1) and a status line (StatusBar1) explaining
// the current column. "&Save Tvl" writes the scores grids and saves the week, "&Save Tvk" the
// names grid and the options; "&Open" loads another week through the main window and reopens.
//
// Entry point for the main window:
//     editRoster(league, session, prompter, rosterStartFromCode(26), this, hooks);

#include <QDialog>
#include <functional>
#include <memory>

#include "rosters/RosterEditModel.h"
#include "rosters/RosterLayout.h"
#include "rosters/RosterPrintouts.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/League.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace tolvane {

class RosterGridModel;
class RosterGridView;
class RosterTeamPage;
class RosterBowlerPage;
class RosterCardPage;

// What the window asks of the main window.
struct RosterEditorHooks {
    // "&Open": the unsaved-week question and the load window; true when another week was
    // loaded. Without it the button is not available.
    std::function<bool()> openWeek;
    // After "&Save Tvl" saved the week: the main window shows it as saved.
    std::function<void()> savedStateChanged;
};

class frmEditTeams : public QDialog {
    Q_OBJECT
public:
    frmEditTeams(League& league, Session& session, Prompter& prompter, RosterStart start,
                 QWidget* parent = nullptr, RosterEditorHooks hooks = {});
    ~frmEditTeams() override;

    RosterEditModel& model() { return *m_model; }
    // True after OK wrote the session back.
    bool committed() const { return m_committed; }
    // True after "&Open" loaded another week: the caller opens the window again.
    bool reopenRequested() const { return m_reopen; }
    // Lays the single-screen tab out for a screen this many twips high (the window's own screen
    // on opening).
    void applyScreenHeight(int twips);

    // Tests replace the report window shown after a printout.
    void setShowReport(std::function<void()> show) { m_showReport = std::move(show); }

    inline static const char* Caption = "Edit Teams Bowlers and Subs";

public slots:
    void accept() override; // "&OK"
    void reject() override; // "&Cancel" and Escape: asks first

private:
    void buildMenus(QMenuBar* bar);
    void buildToolBar(QToolBar* bar);
    void tabChanged(int tab);
    void refreshGrids();
    void setOpenBlankRows(bool on);
    void sortNames(bool ascending);
    void filesExit();
    void printRoster(RosterPrintout item);
    void findRoutine();
    void showColumnStatus(RosterGrid grid, int column);
    void openWeek();
    void storeOpenEdits();
    void saveFromToolBar();
    void showCommandButtons();

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    std::unique_ptr<RosterEditModel> m_model;
    RosterGridModel* m_gridModels[3] = {};
    RosterGridView* m_grids[3] = {};
    QTabWidget* m_tabs = nullptr;
    RosterTeamPage* m_teamPage = nullptr;
    RosterBowlerPage* m_bowlerPage = nullptr;
    RosterCardPage* m_cardPage = nullptr;
    QTabWidget* m_single = nullptr;
    QWidget* m_singleHolder = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QCheckBox* m_openBlankRows = nullptr;
    QLabel* m_status = nullptr;
    QAction* m_printMenu = nullptr;
    QAction* m_saveButton = nullptr;
    QAction* m_printButton = nullptr;
    std::function<void()> m_showReport;
    QAction* m_ascending = nullptr;
    QAction* m_descending = nullptr;
    RosterEditorHooks m_hooks;
    SingleScreenLayout m_screenLayout;
    bool m_committed = false;
    bool m_reopen = false;
};

// Shows the editor modally, again on the first tab after "&Open" loaded another week; true when
// OK wrote edits back (DataChanged is then set).
bool editRoster(League& league, Session& session, Prompter& prompter, RosterStart start,
                QWidget* parent = nullptr, const RosterEditorHooks& hooks = {});

} // namespace tolvane
