#pragma once
// The sorts window: the week's teams (MSFlexGrid1 on the first tab of SSTab1) and people
// (MSFlexGrid2 on the second) in grids that sort on screen by their current column, print as
// they stand, and the ranked lists of "Print && Sort &Teams" and "Print && Sort &Bowlers".
//
// The window works on a copy of the week it was opened on; "&Open" reads another week file into
// that copy. The open league is never reloaded or changed, so unsaved work in the main window
// stays as it is. Settings the window changes (the gender choice, the sort direction, subs in
// sorts) are written to the league's constants record.
//
// Toolbar (Toolbar1): "E&xit", "&Open", "&Print...", "&D Sorts", "&A Sorts", "&Clear" (empties
// the bowler grid), "&Gender" (its menu chooses who the bowler grid shows). Menus: "&Files",
// "Print as Configured Be&low", "Print && Sort &Teams", "Print && Sort &Bowlers". The status bar
// (StatusBar1) explains the current column and names the week shown.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "reports/RecapCommon.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "stats/SortGrids.h"
#include "stats/SortOptions.h"
#include "store/League.h"

class QActionGroup;
class QLabel;
class QTabWidget;

namespace tolvane {

class SortGridView;

enum class SortsTab { Teams, Bowlers };

class frmSorts : public QMainWindow {
    Q_OBJECT
public:
    // `chooseWeek` picks the week file "&Open" reads (the Load Data window when not given).
    frmSorts(League& league, Session& session, Prompter& prompter, SortsTab tab,
             QWidget* parent = nullptr,
             std::function<std::optional<std::string>(QWidget*)> chooseWeek = {});

    void showTab(SortsTab tab);
    // The league folder the window was opened on (the main window closes it when that changes).
    const fs::path& folder() const { return m_folder; }
    // The week the window shows: its own copy.
    const WeekState& week() const { return m_week; }
    const std::string& weekFile() const { return m_weekFile; }
    const SortGrid& teamGrid() const { return m_teams; }
    const SortGrid& bowlerGrid() const { return m_people; }

    // The window's commands, as the toolbar and menus run them.
    void openWeek();
    // Reads the week file into the window's copy; false (after saying why) when it cannot.
    bool readWeek(const std::string& file);
    void sortCurrentColumn(bool descending);
    void setGenderFilter(int filter);
    void clearBowlerGrid();
    void printGrid();
    void printTeamGrid();
    void printBowlerGrid();
    void sortAndPrintTeams(int item);
    void sortAndPrintBowlers(int item);

private:
    void buildMenus();
    void buildToolbar();
    void fillTeamGrid();
    void fillBowlerGrid();
    void showStatus(int column);
    bool onBowlerTab() const;
    void showReport(bool underline);
    // Writes changed settings to the league's constants record.
    void keepSettings(const LeagueConstants& c);
    SortGridView* currentView() const;

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    std::function<std::optional<std::string>(QWidget*)> m_chooseWeek;
    fs::path m_folder;
    WeekState m_week;
    std::string m_weekFile;
    RecapNames m_names;
    SortGrid m_teams;
    SortGrid m_people;
    int m_genderFilter = 7;
    // The sort options window keeps what was set for the next sort; Cancel forgets it.
    std::optional<SortOptions> m_sortOptions;

    QTabWidget* m_tabs = nullptr;
    SortGridView* m_teamView = nullptr;
    SortGridView* m_peopleView = nullptr;
    QActionGroup* m_gender = nullptr;
    QWidget* m_genderButton = nullptr;
    QWidget* m_clearButton = nullptr;
    QLabel* m_weekLabel = nullptr;
};

} // namespace tolvane
