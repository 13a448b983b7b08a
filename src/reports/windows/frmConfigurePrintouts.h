#pragma once
// "Configure Standing Sheets": every option of the standing sheet, on six tabs (team standings,
// officers, highs, precedence, bowlers, subs), beside a preview of the sheet ("Preview",
// frmPreview) that is rebuilt after every change. The window works on a copy of the league
// (StandingSheetConfig): OK, Files Exit and the close box hand the settings to the league (and ask
// to save the week); Cancel and Esc drop the copy, so nothing of the league or its files changed.

#include <QDialog>
#include <array>
#include <memory>

#include "reports/StandingSheetConfig.h"
#include "reports/windows/frmPreview.h"
#include "scoring/windows/RecomputeScores.h"
#include "session/Prompter.h"
#include "session/Session.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tolvane {

class frmConfigurePrintouts : public QDialog {
    Q_OBJECT
public:
    frmConfigurePrintouts(League& league, Session& session, Prompter& prompter,
                          QWidget* parent = nullptr);

    frmPreview* preview() const { return m_preview; }
    const StandingSheetConfig& config() const { return m_config; }
    // The main window's save question and reload of the newest week, which "&Recompute High
    // Games" needs: without them the button stays disabled.
    void setRecomputeSteps(RecomputeSteps steps);
    // Shows the window with its preview; true when it was left as OK leaves it.
    static bool configure(League& league, Session& session, Prompter& prompter, QWidget* parent,
                          const RecomputeSteps& steps = {});

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* teamTab();
    QWidget* officerTab();
    QWidget* highsTab();
    QWidget* precedenceTab();
    QWidget* bowlersTab();
    QWidget* subsTab();
    QListWidget* checkList(const QString& name, const std::vector<std::string_view>& texts);
    QLineEdit* numberBox(const QString& name, ConfigBox box);
    void showAll();
    void showMessages(const std::vector<std::string>& messages);
    void refreshPreview();
    void teamItemClicked(int row);
    void listItemClicked(ConfigList list, QListWidget* widget, int row);
    void leaveBox(QLineEdit* edit, ConfigBox box);
    void recomputeHighs();

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    StandingSheetConfig m_config;
    bool m_filled = false;    // off while the controls are being filled
    bool m_done = false;      // OK has handed the settings over
    bool m_cancelled = false; // Cancel or Esc
    RecomputeSteps m_steps;
    frmPreview* m_preview = nullptr;
    QPushButton* m_recompute = nullptr;
    QTabWidget* m_tabs = nullptr;
    QListWidget *m_teamList = nullptr, *m_highsList = nullptr, *m_bowlersList = nullptr,
                *m_subsList = nullptr;
    std::array<QRadioButton*, 4> m_sort{};
    std::vector<std::pair<QLineEdit*, ConfigBox>> m_boxes;
    QCheckBox *m_officers = nullptr, *m_color = nullptr, *m_overrides = nullptr,
              *m_totalEntering = nullptr;
    QComboBox *m_teamPrecedence = nullptr, *m_bowlerPrecedence = nullptr, *m_lastColumn = nullptr;
};

} // namespace tolvane
