#pragma once
// "Edit Teams Bowlers and Subs": the teams grid (MSFlexGrid1), the bowlers-and-subs grid
// (MSFlexGrid2), the names-and-addresses grid (MSFlexGrid3) and the single-screen team page
// (SSTab2) on the tabs of SSTab1, over one editing session. "&OK" (Command1) writes the edited
// cells back; "&Cancel" (Command2) asks and discards; "Open up blank rows" (Check1) shows the empty
// roster places. Menus: Files (E&xit, asking before it discards edits), Print, Options (stored with
// the rest on OK), Helpfull Tips; a tool bar (Toolbar1) and a status line (StatusBar1) explaining
// the current column.
//
// Entry point for the main window:
//     editRoster(league, session, prompter, rosterStartFromCode(26), this);

#include <QDialog>
#include <functional>
#include <memory>

#include "rosters/RosterEditModel.h"
#include "rosters/RosterPrintouts.h"
#include "shell/Prompter.h"
#include "shell/Session.h"
#include "store/League.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QTabWidget;
class QToolBar;

namespace tolvane {

class RosterGridModel;
class RosterGridView;
class RosterTeamPage;
class RosterBowlerPage;
class RosterCardPage;

class frmEditTeams : public QDialog {
    Q_OBJECT
public:
    frmEditTeams(League& league, Session& session, Prompter& prompter, RosterStart start,
                 QWidget* parent = nullptr);
    ~frmEditTeams() override;

    RosterEditModel& model() { return *m_model; }
    // True after OK wrote the session back.
    bool committed() const { return m_committed; }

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
    void showStatus(RosterGrid grid, int column);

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
    QCheckBox* m_openBlankRows = nullptr;
    QLabel* m_status = nullptr;
    QAction* m_printMenu = nullptr;
    QAction* m_saveButton = nullptr;
    QAction* m_printButton = nullptr;
    std::function<void()> m_showReport;
    QAction* m_ascending = nullptr;
    QAction* m_descending = nullptr;
    bool m_committed = false;
};

// Shows the editor modally; true when OK wrote edits back (DataChanged is then set).
bool editRoster(League& league, Session& session, Prompter& prompter, RosterStart start,
                QWidget* parent = nullptr);

} // namespace tolvane
