#pragma once
// "Alternate Standing Sheet": the list of sections of the alternate standing sheet ("Menu.Tvk"),
// selected with a double click, Enter or Space and ordered with the toolbar's Up, Down, Top and
// Bottom; the colour and "stop for options" switches; and the option windows of the sections.
// OK writes the list and the settings; Cancel (also Esc and Exit) keeps them as they were.

#include <QDialog>
#include <functional>

#include "altsheet/AltMenu.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "stats/windows/StatsCommands.h"
#include "store/League.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tolvane {

class frmAltStandings : public QDialog {
    Q_OBJECT
public:
    frmAltStandings(League& league, Session& session, Prompter& prompter,
                    const StatsHooks& statsHooks, QWidget* parent = nullptr);

    const AltMenu& menu() const { return m_menu; }
    // Shows the window; true when it was left with OK.
    static bool edit(League& league, Session& session, Prompter& prompter,
                     const StatsHooks& statsHooks, QWidget* parent);

public slots:
    void accept() override;
    void toggleCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showList(int current);
    void captionCount();
    void lineClicked(int row);
    void move(int (AltMenu::*step)(int));
    void clear();
    QAction* addTool(const QString& objectName, const QString& caption, const QString& status);

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    StatsHooks m_statsHooks;
    AltMenu m_menu;
    LeagueConstants m_settings; // the toolbar's switches, stored by OK
    QListWidget* m_list = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_status = nullptr;
    QCheckBox* m_bypass = nullptr;
    QPushButton* m_ok = nullptr;
    QAction *m_up = nullptr, *m_down = nullptr, *m_top = nullptr, *m_bottom = nullptr;
    QAction *m_color = nullptr, *m_noColor = nullptr, *m_go = nullptr, *m_stop = nullptr;
};

// Print, "&Alternate Standing Sheet": the list window unless the league passes it by, then the
// sheet of the selected sections in the report window. `showReport` shows the report just
// written.
void altStandingSheetCommand(League& league, Session& session, Prompter& prompter,
                             const StatsHooks& statsHooks, QWidget* parent,
                             const std::function<void()>& showReport);

} // namespace tolvane
